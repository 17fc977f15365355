/*
 * Plays a fighter by writing to the same stick fields a player's input would fill. A repeating
 * scan probes the ground on both sides, picks an enemy, chooses a direction from ordered rules and
 * may schedule an ability, which fires when the stick is let go. Terrain flags, the time without
 * sight and the wander angle persist between scans, so a decision depends on earlier ones. The
 * scan cancels itself when the fighter dies, or when no enemy is left outside survival.
 */
#include "fighter/bot_ai.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/bot_math.h"
#include "fighter/char_hp.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"

namespace hf {

namespace {

constexpr unsigned kTerrainMask = layers::mask(layers::kTerrain) | layers::mask(layers::kLava);

// Jump directions: a steep hop and the rungs of the jump ladder (longer jumps for farther
// enemies). The first rung is the steep hop shortened by 1.3.
constexpr Vec2 kHopRight{0.17f, 0.98f}, kHopLeft{-0.17f, 0.98f};
// The shortened hop still has y = 0.98 / 1.3 = 0.754, above the 0.7 that AbilityCharge::step needs
// to charge a jump. Shortening it much more would turn the hop into a walk.
constexpr Vec2 kShortHopRight{0.17f / 1.3f, 0.98f / 1.3f}, kShortHopLeft{-0.17f / 1.3f, 0.98f / 1.3f};
constexpr Vec2 kRight{1, 0}, kLeft{-1, 0};

// A fighter without CharData counts as alive.
bool dead(const PlayerDirection* p) { return p->CharData && p->CharData->Hp <= 0; }
bool grounded(const PlayerDirection* p) { return p->DirectionHaut == 1; }

// Whether the fighter's weapon kit shoots against its aim.
bool fires_against_aim(const PlayerDirection* p) {
  auto* kit = p->game_object()->get_component_in_children<WeaponControllerMark>(false);
  return kit && kit->firesAgainstAim;
}

// The rung for an enemy at squared distance d2 on the right; mirrored for the left.
Vec2 ladder_rung(float d2, bool right) {
  // The limits are squared distances: an enemy 30 m away gives 900 and gets the plain hop, one 50
  // m away gives 2500 and gets the flattest rung. Each rung keeps y above the 0.7 needed to charge
  // a jump.
  Vec2 v = d2 < 600 ? kShortHopRight
           : d2 < 1300 ? kHopRight
           : d2 < 1900 ? Vec2{0.34f, 0.94f}
           : d2 < 2400 ? Vec2{0.5f, 0.87f}
                       : Vec2{0.64f, 0.77f};
  return right ? v : Vec2{-v.x, v.y};
}

Vec2 walk_left(const char* why) {
  log::debug("bot: walks left (", why, ")");
  return kLeft;
}
Vec2 walk_right(const char* why) {
  log::debug("bot: walks right (", why, ")");
  return kRight;
}

}  // namespace

BotAi* enable_bot(PlayerDirection* fighter, int level) {
  if (!fighter) return nullptr;
  BotAi* bot = fighter->get_component<BotAi>();
  if (!bot) bot = fighter->game_object()->add_component<BotAi>();
  // The level takes effect through apply_difficulty, which start calls, so it has to be set before
  // start runs. Changing it later does not alter the scan rate already scheduled.
  bot->level = level;
  bot->set_enabled(true);
  return bot;
}

void BotAi::apply_difficulty() {
  // A level outside the table leaves the three settings as they were.
  if (level < 0 || level > 3) return;
  ScanRate = kDifficulty[level].ScanRate;
  angleAbilityLimit = kDifficulty[level].angleAbilityLimit;
  chanceAbility = kDifficulty[level].chanceAbility;
}

void BotAi::start() {
  if (!stickManag) stickManag = MatchList::find();
  if (!playDirOwn) playDirOwn = get_component<PlayerDirection>();
  // This must come before the scan is scheduled, because ScanRate is its period. The random first
  // delay keeps several bots from all scanning in the same step.
  apply_difficulty();
  invoke_repeating("bots", rng().range(0.1f, 1.0f), ScanRate, [this] { bots(); });
  decallage = {5, 0};
  angleDirVar = static_cast<float>(rng().range(-90, 90));
}

void BotAi::release_stick() {
  if (PlayerDirection* own = playDirOwn.get()) {
    // dirPower is left alone, so the ability set off by this release still has an aim.
    own->direction = {};
    own->directionJoy = {};
    own->JoystickTouch = false;
  }
}

bool BotAi::traceRayTerrain(Vec2 source, Vec2 direction, bool Droite) {
  RaycastHit2D hit = Physics2D::raycast(source, direction, kProbeLength, kTerrainMask);
  // With nothing below, this side's flags and distance keep the values of an earlier probe.
  if (!hit) return true;
  GameObject* o = hit.collider->game_object();
  bool& lava = Droite ? LavaDroite : LavaGauche;
  bool& ground = Droite ? SolDroite : SolGauche;
  float& dist = Droite ? DistSolDroite : DistSolGauche;
  // Lava is recognised by its layer or, on the terrain layer, by its tag. This test comes before
  // the ground test, and a distance of -1 marks that there is no ground to measure.
  if (o->layer() == layers::kLava || (o->compare_tag(strings::kTagLava) && o->layer() == layers::kTerrain)) {
    lava = true;
    ground = false;
    dist = -1;
  } else if (o->compare_tag(strings::kTagGround)) {
    lava = false;
    ground = true;
    dist = hit.distance;
  }
  return false;
}

bool BotAi::traceRayStick(Vec2 source, Vec2 direction) {
  PlayerDirection* own = playDirOwn.get();
  // Teammates are left out of the mask, so they never block the view. The first thing hit decides,
  // so another enemy standing in front of the target also counts as sight.
  unsigned mask = kTerrainMask;
  for (int t = 0; t < 4; ++t)
    if (!own || t != own->Team) mask |= layers::mask(layers::kTeamBody[t]);
  RaycastHit2D hit = Physics2D::raycast(source, direction, kSightLength, mask);
  bool in_sight = false;
  if (hit) {
    GameObject* o = hit.collider->game_object();
    if (o->layer() == layers::kLava) {
      SeeLava = true;
      DistLava = hit.distance;
    } else if (o->compare_tag(strings::kTagGround)) {
      SeeSol = true;
    } else {
      in_sight = true;
    }
  }
  if (in_sight) {
    TimeNoSee = 0;
    return true;
  }
  // Time is added per failed ray, not per scan: three hidden enemies tried in one scan add three
  // times ScanRate. One clear ray sets it back to 0.
  TimeNoSee += ScanRate;
  return false;
}

void BotAi::remember_terrain() {
  // These flags outlive the scan; ground_rules reads the lava and wall ones as danger on that
  // side.
  if (SolDroite) {
    LastSolDroite = true;
    if (wall_right()) LastMurDroite = true;
    LastLavaDroite = false;
  } else {
    LastLavaDroite = true;
    LastSolGauche = false;
  }
  if (SolGauche) {
    LastSolGauche = true;
    if (wall_left()) LastMurGauche = true;
    LastLavaGauche = false;
  } else {
    LastLavaDroite = false;
    LastLavaGauche = true;
    if (LastSolDroite) {
      LastSolGauche = false;
      LastMurGauche = false;
    }
  }
}

void BotAi::bots() {
  PlayerDirection* own = playDirOwn.get();
  if (!own || !own->rb2) return;
  // A dead fighter's bot lets go of the stick and stops for good.
  if (dead(own)) {
    // Letting go comes first, since no later scan will run to clear a stick still held.
    release_stick();
    cancel_invoke();
    return;
  }
  // 1. The stick is held from now until a release.
  own->JoystickTouch = true;
  // 2. Ground probes on both sides, straight down.
  const Vec2 pos = own->rb2->position();
  traceRayTerrain(pos + decallage, {0, -1}, true);
  traceRayTerrain(pos - decallage, {0, -1}, false);
  // 3. What the probes leave in memory.
  SeeSol = false;
  // Both flags are cleared once per scan, then gathered over every enemy ray tried below, so they
  // may describe a ray to an enemy that was not chosen.
  SeeLava = false;
  remember_terrain();
  // 4. Enemies: living fighters of other teams, with their squared distances.
  NearIndex.clear();
  NearDist.clear();
  MatchList* list = stickManag.get();
  if (list) {
    for (int i = 0; i < static_cast<int>(list->targets.size()); ++i) {
      PlayerDirection* t = list->targets[i].get();
      // The team test also drops the bot itself from the list.
      if (!t || !t->rb2 || t->Team == own->Team || dead(t)) continue;
      NearIndex.push_back(i);
      // NearIndex and NearDist are parallel: entry k of both belongs to the same enemy, so they
      // must be filled and erased together.
      NearDist.push_back((t->rb2->position() - pos).sqr_length());
    }
  }
  // 5. No enemy left: outside survival the bot is done for the match.
  if (NearIndex.empty()) {
    own->direction = {};
    GameManager* gm = GameManager::get();
    // In survival the scan keeps running, so enemies that appear later are still noticed.
    if (!(gm && gm->Survival)) cancel_invoke();
    return;
  }
  // 6. The nearest enemy in sight; failing that, the farthest one tried.
  PlayerDirection* enemy = nullptr;
  See = false;
  while (!NearIndex.empty()) {
    // Each round takes the nearest enemy not yet tried. The list is not empty on entry, so at
    // least one round runs and enemy is set when the loop ends.
    size_t best = 0;
    for (size_t i = 1; i < NearDist.size(); ++i)
      if (NearDist[i] < NearDist[best]) best = i;
    target = NearIndex[best];
    NearIndex.erase(NearIndex.begin() + static_cast<long>(best));
    NearDist.erase(NearDist.begin() + static_cast<long>(best));
    enemy = list->targets[target].get();
    if (traceRayStick(pos, enemy->rb2->position() - pos)) {
      See = true;
      break;
    }
  }
  // 7.
  dir = enemy->rb2->position() - pos;
  // 8. Where to go.
  Situation s;
  s.d = dir;
  s.own_grounded = grounded(own);
  s.enemy_grounded = grounded(enemy);
  s.head_vx = own->tete ? own->tete->velocity().x : 0;
  Vec2 direction = choose_direction(own->direction, s);
  // 9. Whether to fire, from where the enemy is now.
  consider_ability(enemy->rb2->position() - own->rb2->position(), direction);
  // Written only now because choose_direction needs the previous direction as its fallback, and
  // consider_ability may still replace the new one.
  own->direction = direction;
  // 10. The stick follows; an ability fired at the next release aims along the last move, the
  // other way round for a kit that shoots against its aim.
  own->directionJoy = direction;
  // A zero direction leaves the last aim in place, so a release while standing still has somewhere
  // to point.
  if (direction != Vec2{}) own->dirPower = fires_against_aim(own) ? direction * -1.0f : direction;
}

Vec2 BotAi::choose_direction(Vec2 current, const Situation& s) {
  const Vec2 d = s.d;
  const float d2 = d.sqr_length();
  const Vec2 n = d.normalized();
  // The rules run from strongest to weakest and the first match returns, so their order is their
  // priority.
  if (TimeNoSee > 15) {
    // Lost for long: jump toward where the enemy was.
    if (d.x > 0) return {0.5f, 0.87f};
    if (d.x < 0) return {-0.5f, 0.87f};
    return current;
  }
  // These are squared distances too: the bot backs off within about 2.2 m and charges straight in
  // up to about 5.3 m, even next to lava.
  if (d2 < 5) return -n;  // too close: back off
  if (d2 < 28) return n;  // close: go for it
  if (LavaDroite) {
    State = 1;
    Vec2 v = lava_right(s);
    // These two lines override the cautious answer. With both fighters grounded and the enemy
    // across the lava, the bot jumps by distance; once airborne, it steers straight at a grounded
    // enemy.
    if (See && s.own_grounded && s.enemy_grounded && d.x > 0) v = ladder_rung(d2, true);
    if (See && s.enemy_grounded && !s.own_grounded) v = n;
    return v;
  }
  if (LavaGauche) {
    State = 2;
    Vec2 v = lava_left(s);
    if (See && s.own_grounded && s.enemy_grounded && d.x < 0) v = ladder_rung(d2, false);
    if (See && s.enemy_grounded && !s.own_grounded) v = n;
    return v;
  }
  if (See) {
    State = 3;
    return wander(d);
  }
  if (wall_right() && wall_left()) {
    State = 4;
    return rng().range(0, 2) == 1 ? kHopRight : kHopLeft;
  }
  State = 6;
  return no_sight(current, s);
}

Vec2 BotAi::lava_right(const Situation& s) const {
  const Vec2 d = s.d;
  if (wall_left()) return kHopLeft;
  if (See && d.x >= 0) return kLeft;
  if (See && d.sqr_length() < 300) return d.normalized();
  if (See) return kLeft;
  // Reached only without sight. An enemy almost straight below, over 10 m down, gets a slight
  // drift toward the edge; y = 0.4 is too low to charge a jump.
  if (std::fabs(d.x) < 5 && s.enemy_grounded && d.y < -10) return {0.2f, 0.4f};
  // Lava on both sides is handled here, because choose_direction tests the right side first and
  // never reaches lava_left in that case.
  if (LavaGauche) return d.normalized();
  return kLeft;
}

Vec2 BotAi::lava_left(const Situation& s) const {
  const Vec2 d = s.d;
  if (wall_right()) return kHopRight;
  if (See && d.x <= 0) return walk_right("lava left, enemy behind");
  if (See && d.sqr_length() < 300) return d.normalized();
  if (See) return walk_right("lava left, enemy far");
  if (std::fabs(d.x) < 5 && s.enemy_grounded && d.y < -10) return {-0.2f, 0.4f};
  return walk_right("lava left");
}

Vec2 BotAi::wander(Vec2 d) {
  // The draw runs from minus the last angle's size to 0, and the next line shifts it by up to 60
  // either way. From 40, the new angle falls between -90 (clamped from -100) and 60.
  const float r = rng().range(-std::fabs(angleDirVar), 0.0f);
  angleDirVar = clamp(r + static_cast<float>(rng().range(-60, 60)), -90, 90);
  // Rotation keeps the length, so ActiveAb can still read the enemy's distance from dir.
  dir = rotate(d, angleDirVar);
  return dir.normalized();
}

Vec2 BotAi::no_sight(Vec2 current, const Situation& s) {
  const Vec2 d = s.d;
  // Lava within 15 m on the line to the enemy makes the bot turn away; farther lava makes it hop
  // toward the enemy.
  if (SeeLava && DistLava < 15) return -d.normalized();
  if (SeeLava) return d.x > 0 ? kHopRight : kHopLeft;
  // With neither lava nor ground seen, the bot keeps its course.
  if (!SeeSol) return current;
  if (s.own_grounded && (wall_right() || wall_left())) return d.x > 0 ? kShortHopRight : kShortHopLeft;
  return ground_rules(current, s);
}

Vec2 BotAi::ground_rules(Vec2 current, const Situation& s) {
  const Vec2 d = s.d;
  const float ax = std::fabs(d.x), ay = std::fabs(d.y);
  const bool danger_right = LastLavaDroite || LastMurDroite;
  const bool danger_left = LastLavaGauche || LastMurGauche;
  const float vx = s.head_vx;
  const bool close = d.sqr_length() < 1000;
  if (d.y > 0 && ax != ay) {
    // Enemy above: mostly hop when it is more to the side, rarely when it is more overhead.
    const bool side = ax > ay;
    auto hop = [&](Vec2 jump, Vec2 walk, const char* why) {
      const int k = rng().range(0, 9);
      // Beyond about 31.6 m (squared, 1000) the bot never hops here and only walks.
      if ((side ? k != 0 : k == 0) && close) return jump;
      return walk.x < 0 ? walk_left(why) : walk;
    };
    if (danger_right) return hop(kHopLeft, kLeft, "danger right");
    if (danger_left || vx > 3) return hop(kHopRight, kRight, "danger left");
    if (vx < -3) return hop(kHopLeft, kLeft, "moving left");
    return current;
  }
  if (d.y < 0) {
    // Toward an enemy below there is no hopping: the bot walks away from the remembered danger, or
    // keeps its course when there is none.
    if (danger_right) return walk_left("enemy below, danger right");
    if (danger_left) return kRight;
    return current;
  }
  // Reached when the enemy is level, or above at exactly 45 degrees. The bot then follows the
  // head's own motion once it exceeds 3 m/s.
  if (vx > 3) return kRight;
  if (vx < -3) return walk_left("moving left");
  return current;
}

void BotAi::consider_ability(Vec2 d, Vec2& direction) {
  if (!(bot::angle_degrees(d, direction) < angleAbilityLimit)) return;
  const int draw = rng().range(0, 50);
  // A chanceAbility of 25 passes about half the draws. The cooldown flag then blocks further shots
  // for 0.7 s.
  if (chanceAbility >= static_cast<float>(draw) && cooldown) {
    // The release comes half a scan later, before the next scan takes hold of the stick again.
    invoke("ActiveAb", ScanRate * 0.5f, [this] { ActiveAb(); });
    invoke("cooldownAct", 0.7f, [this] { cooldownAct(); });
    cooldown = false;
  }
  // This happens whether or not an ability was scheduled. The caller derives dirPower from the
  // result, so a random direction also changes the aim.
  if (rng().range(0, 10) == 0) direction = bot::random_inside_unit_circle();
}

void BotAi::ActiveAb() {
  // The ability is let go only if the enemy was within about 17.3 m at the last scan; otherwise
  // the stick stays held.
  if (dir.sqr_length() < 300) release_stick();
}

void BotAi::cooldownAct() { cooldown = true; }

}  // namespace hf
