/*
 * Drives a fighter's stick from a repeating weighted draw: each draw refreshes the weights and,
 * unless the bot is dodging, picks one action. A delayed step may then let go of the stick to fire
 * the kit, after which the stored chase direction is put back. Danger directions come in through
 * OnAvoidDanger, which overwrites the stick and holds new actions off until AvoidEnd. IsFollowing,
 * IsAvoiding and near tie these timers together.
 */
#include "fighter/bot_direction.h"

#include <algorithm>

#include "core/game_manager.h"
#include "fighter/bot_math.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace hf {

namespace {

// Weapon numbers by class; every number from 1 to 40 is in exactly one row.
constexpr int kRangeOnly[] = {4, 8, 15, 16, 20, 21, 23, 25, 26, 28, 30, 32, 34, 35, 36, 38, 39, 40};
constexpr int kRangeEscape[] = {3, 5, 7, 9, 12, 29, 31};
constexpr int kCloseOnly[] = {2, 10, 17, 18, 22, 24, 27, 33};
constexpr int kCloseEscape[] = {1, 6, 11, 13, 14, 19, 37};

template <size_t N>
bool listed(const int (&row)[N], int w) {
  return std::find(std::begin(row), std::end(row), w) != std::end(row);
}

// Compared with a squared distance, so near means closer than about 14.1 m.
constexpr float kNearSquared = 200;  // square metres
constexpr float kChooseEvery = 0.8f;  // seconds
constexpr float kAvoidFor = 1.2f;     // seconds

// Where a fighter (or any object) is: its reference body when it has one.
Vec2 position_of(const GameObject* o) {
  if (auto* pd = o->get_component<PlayerDirection>(); pd && pd->rb2) return pd->rb2->position();
  return o->transform().position2();
}

}  // namespace

BotWeaponClass bot_weapon_class(int w) {
  BotWeaponClass c;
  if (listed(kRangeOnly, w)) c.Range = true;
  if (listed(kRangeEscape, w)) c.Range = c.Escape = true;
  if (listed(kCloseOnly, w)) c.Close = true;
  if (listed(kCloseEscape, w)) c.Close = c.Escape = true;
  return c;
}

// The total does not depend on distance: 100 with the energy shield, 90 without. At L = 5, shield
// on and near, the weights are 55, 25, 10 and 10; survival drops the last two and leaves 80.
AiDirection::Weights AiDirection::action_weights(int L, bool energy_shield, bool near, bool survival_mode) {
  Weights w;
  if (energy_shield) {
    w.R_Cherche = 5 * L + 30;
    w.R_Random = 50 - 5 * L;
    w.R_Shield = near ? 2 * L : L;
  } else {
    w.R_Cherche = 6 * L + 20;
    w.R_Random = 30 - 3 * L;
    w.R_Shield = near ? 20 - L : 20 - 2 * L;
  }
  w.R_Jump = near ? 20 - 2 * L : 20 - L;
  if (survival_mode) w.R_Shield = w.R_Jump = 0;
  return w;
}

void AiDirection::start() {
  // The delays set the order: InitAi decides OnePlayerOrSurvival, which WeaponType reads, and both
  // are due before the first draw.
  if (!Playdir) Playdir = get_component<PlayerDirection>();
  invoke("InitAi", 0.02f, [this] { InitAi(); });
  invoke("WeaponType", 0.05f, [this] { WeaponType(); });
  invoke_repeating("chooseAction", 0.06f, kChooseEvery, [this] { chooseAction(); });
}

Vec2 AiDirection::own_position() const {
  if (Playdir && Playdir->rb2) return Playdir->rb2->position();
  return transform().position2();
}

void AiDirection::set_direction(Vec2 d) {
  PlayerDirection* pd = Playdir.get();
  if (!pd) return;
  pd->direction = d;
  // A zero direction leaves dirPower at the last real one.
  if (d != Vec2{}) pd->dirPower = d;
}

void AiDirection::InitAi() {
  PlayerDirection* pd = Playdir.get();
  GameManager* gm = GameManager::get();
  // Follows the fighter's AI flag alone. Without that flag, or in survival, the level given at
  // attachment is replaced by 5.
  OnePlayerOrSurvival = pd && pd->AI;
  if (!OnePlayerOrSurvival || (gm && gm->Survival)) {
    OtherStickman.clear();
    for (Human* h : engine().find_objects_of_type<Human>()) OtherStickman.emplace_back(h);
    Level = 5;
    AI_SurvivalMode = true;
  }
}

void AiDirection::WeaponType() {
  GameManager* gm = GameManager::get();
  if (!OnePlayerOrSurvival || !gm || gm->Survival) return;
  int w = gm->weaponR;
  // Choose2 counts from 0 and weapons from 1: pick 4 is weapon 5, and no pick (-1) gives 0, which
  // has no class.
  if (w == 0) w = Choose2 + 1;
  const BotWeaponClass c = bot_weapon_class(w);
  if (c.Range) Range = true;
  if (c.Close) Close = true;
  if (c.Escape) Escape = true;
}

void AiDirection::chooseAction() {
  GameManager* gm = GameManager::get();
  const bool survival = gm && gm->Survival;
  const int L = Level;
  // 1.
  if (!AI_SurvivalMode && PlayerOne)
    near = (position_of(PlayerOne.get()) - own_position()).sqr_length() < kNearSquared;
  // 2.
  const Weights w = action_weights(L, gm ? gm->EnergyShield : true, near, AI_SurvivalMode);
  R_Cherche = w.R_Cherche;
  R_Random = w.R_Random;
  R_Shield = w.R_Shield;
  R_Jump = w.R_Jump;
  // 3 and 4: a new action unless it is giving way to a danger.
  if (!IsAvoiding) {
    // The weights lie end to end: with 55, 25, 10 and 10, a draw up to 55 chases, 56 to 80
    // wanders, 81 to 90 pushes down and the rest push up.
    const int r = rng().range(0, R_Cherche + R_Random + R_Shield + R_Jump);
    if (r <= R_Cherche) {
      IsFollowing = true;
      if (OnePlayerOrSurvival && !survival) {
        if (PlayerOne) {
          // Aim near the player, more precisely at higher levels.
          const float a = rng().range(-30.0f, 30.0f), b = rng().range(-30.0f, 30.0f);
          // The scatter per axis is at most 30 / 50 = 0.6 m at level 0 and 30 / 170, about 0.18 m,
          // at level 5.
          const Vec2 aim = position_of(PlayerOne.get()) + Vec2{a, b} / static_cast<float>(24 * L + 50);
          set_direction((aim - own_position()).normalized());
          DirPlayer = Playdir ? Playdir->direction : Vec2{};
        }
      } else if (!OtherStickman.empty()) {
        const int k = rng().range(0, static_cast<int>(OtherStickman.size()));
        Human* h = OtherStickman[k == 0 || OtherStickman.size() < 2 ? 0 : 1].get();
        if (h) set_direction((position_of(h->game_object()) - own_position()).normalized());
      }
    } else if (r <= R_Cherche + R_Random) {
      IsFollowing = false;
      set_direction(bot::random_inside_unit_circle());
    } else if (r <= R_Cherche + R_Random + R_Shield) {
      IsFollowing = false;
      set_direction({0, -1});
    } else {
      IsFollowing = false;
      set_direction({0, 1});
    }
  }
  // 5.
  invoke("WeaponAbility", 0.1f, [this] { WeaponAbility(); });
}

void AiDirection::WeaponAbility() {
  if (!IsFollowing) return;
  // At Level 3, draws 1 to 3 go on and 4 to 10 stop here.
  if (rng().range(1, 11) > Level) return;
  if (Range || (Close && near) || (Escape && IsAvoiding)) {
    // The stick is back about 0.2 s after the draw, well before the next one at 0.8 s.
    IsFollowing = false;
    if (Playdir) Playdir->direction = {};
    invoke("afterAbility", 0.1f, [this] { afterAbility(); });
  }
}

void AiDirection::afterAbility() { set_direction(DirPlayer); }

void AiDirection::WaitForAvoid() {
  invoke("AvoidEnd", kAvoidFor, [this] { AvoidEnd(); });
  IsAvoiding = true;
  // An Escape weapon keeps a running chase flagged, since WeaponAbility returns early without it
  // and could not fire during the dodge.
  if (!Escape) IsFollowing = false;
}

void AiDirection::AvoidEnd() { IsAvoiding = false; }

// ---- AiManaj -----------------------------------------------------------------------

void AiManaj::start() {
  invoke("launcht", 0.5f, [this] { launcht(); });
}

void AiManaj::OnAvoidDanger(Vec2 avoidDir) {
  if (!launch) return;
  AiDirection* bot = playerJaune.get();
  if (!bot) return;
  // Bypasses set_direction, so dirPower keeps its earlier value.
  if (bot->Playdir) bot->Playdir->direction = avoidDir;
  bot->WaitForAvoid();
}

AiDirection* attach_direction_bot(PlayerDirection* fighter, int level, GameObject* player_one) {
  if (!fighter) return nullptr;
  GameObject* o = fighter->game_object();
  auto* bot = o->get_component<AiDirection>();
  if (!bot) bot = o->add_component<AiDirection>();
  bot->Playdir = fighter;
  bot->Level = level;
  // Null clears an earlier target; outside survival, chase draws then leave the stick as it was.
  bot->PlayerOne = player_one;
  auto* manaj = o->get_component<AiManaj>();
  if (!manaj) manaj = o->add_component<AiManaj>();
  manaj->playerJaune = bot;
  return bot;
}

}  // namespace hf
