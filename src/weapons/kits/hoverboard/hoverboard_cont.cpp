/*
 * Runs the hoverboard step by step: it reads the aim, fires, draws the energy bar, and then either
 * holds or rides the board. A release arrives in activePower, which starts the stance switch; that
 * flips stance at once and takes over the board until it disables itself. Energy links the two
 * modes, since hold() refills what ride() spends. obTurbo creates the jet on first use and hands
 * it to the controller, whose ride() then sets its look.
 */
#include "weapons/kits/hoverboard/hoverboard_cont.h"

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/foot_pair.h"
#include "weapons/kits/hoverboard/hoverboard_stance.h"

namespace hf {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr float kBarHeight = 1.612903f, kBarTravel = 1.445f, kBarWidth = 0.19f;  // board units
constexpr float kJetLife = 1.3f, kIdleLife = 0.2f;  // seconds
constexpr Color kJetColour{0, 1, 1, 1}, kIdleColour{0.5f, 0.5f, 0.5f, 1};

// A quarter turn: (1, 0) becomes (0, -1) with left set and (0, 1) without.
Vec2 turned(Vec2 v, bool left) { return left ? Vec2{v.y, -v.x} : Vec2{-v.y, v.x}; }

bool body_part(const GameObject& o) {
  return o.compare_tag(strings::kTagLimb) || o.compare_tag(strings::kTagHead) ||
         o.compare_tag(strings::kTagSmallLimb) || o.layer() == layers::kProp;
}
CollisionWeapon* first_contact(const std::vector<Ref<CollisionWeapon>>& c) { return c.empty() ? nullptr : c[0].get(); }
}  // namespace

overBoardCont::overBoardCont() {
  initShape.claim = SlotClaim::EitherHandFirst;
  handling = Handling::None;  // it steers itself
  tintsReady = false;
}

void overBoardCont::awake() {
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
}

void overBoardCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                               int equipedPart) {
  limbJoints = {{Ref<Joint2D>(hj[0].get()), OwnerLimb::Hand1}, {Ref<Joint2D>(hj[1].get()), OwnerLimb::Hand2}};
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // Saves the first contact's values at set-up, before a mount replaces them; catchBoard puts them
  // back through unCrask.
  crask();
}

void overBoardCont::start() {
  KitController::start();
  droite = true;
}

void overBoardCont::crask() {
  if (CollisionWeapon* cw = first_contact(colWeap)) data = hit_values_of(*cw);
}

void overBoardCont::unCrask() {
  if (CollisionWeapon* cw = first_contact(colWeap)) set_hit_values(*cw, data);
}

void overBoardCont::reactiveCC() {
  if (cc) cc->set_enabled(true);
}

// The component's enabled flag is the progress mark: complete_mount and catchBoard clear it when
// the change is done.
bool overBoardCont::switching() const { return StanceSwitch && StanceSwitch->enabled(); }

// An index outside the clip list is ignored, so a shorter list just leaves that moment silent.
void overBoardCont::play(int clip, float volume) const {
  if (clip >= 0 && clip < static_cast<int>(application.size()))
    play_clip(source.get(), application[static_cast<size_t>(clip)], volume);
}

void overBoardCont::fixed_update() {
  count_down();
  take_direction();
  arm_and_fire(0);
  draw_bar();
  bound_energy();
  // While the board changes stance neither hold() nor ride() runs, so refill and drain pause and
  // their forces don't fight the switch's pull.
  if (switching()) return;
  if (!stance)
    hold();
  else
    ride();
}

void overBoardCont::draw_bar() {
  if (sp.empty() || !sp[0]) return;
  Transform& t = sp[0]->game_object()->transform();
  t.set_local_scale(Vec3{kBarWidth, energy * kBarHeight, 1});
  // Shifting the bar as it shrinks keeps it against one end: at energy 0.5 it is 0.806 high and
  // moved by 0.7225. The sign follows the facing because the ridden board is turned half round for
  // a rider facing left.
  const float y = (1 - energy) * kBarTravel;
  t.set_local_position(Vec3{0, droite ? y : -y, 0});
}

void overBoardCont::bound_energy() {
  if (energy < 0) energy = 0;
  if (energy > 1) energy = 1;
  if (energy <= 0.99f && !mega) {
    tint(weapData ? weapData->colour(0) : Color::white());
    // tr is a latch: it is cleared the first time the energy runs out, so the sound cannot repeat
    // each step, and activePower sets it again.
    if (energy < kEmpty && tr) {
      tr = false;
      if (stance) play(0, 0.05f);
    }
  }
}

void overBoardCont::hold() {
  if (rbBoard) rbBoard->add_force(direction * speedMain);
  tG = false;
  // May pass 1 for a moment; bound_energy trims it on the next step.
  energy += kHeldRefill;
  if (spOverboard) {
    spOverboard->flip_y = false;
    spOverboard->flip_x = direction.x < 0;
  }
}

void overBoardCont::ride() {
  PlayerDirection* o = playDir.get();
  if (!o) return;
  const Vec2 D = o->dirPower;
  const float A = std::atan2(D.y, D.x) * kDegrees;
  if (energy > kEmpty) {
    // The beat counter stands still while the energy is at or below kEmpty and goes on from the
    // same count afterwards.
    ++time;
    if (time % kBeatSteps == 0) {
      if (mega) {
        if (ability(1)) ability(1)->activated(10, o, TypeWeapon, numTeam);
        energy -= kMegaShotCost;
      }
      play(3, 0.4f);
      time = 0;
    }
  }
  o->GravityForce = kRiderGravity;
  // Points from the feet to the head whichever way the rider faces: aim (1, 0) facing right and
  // aim (-1, 0) facing left both give (0, 1). The negative kFeetPull then draws the feet the other
  // way and stretches the body.
  const Vec2 side = turned(D, !droite);
  if (o->tete) o->tete->add_force(side * kHeadPull);
  for (auto& f : o->PiedsR)
    if (f) f->add_force(side * kFeetPull);
  // Facing left adds half a turn, so an aim of 180 degrees gives a body angle of 360, upright
  // again. The arms come out at the aim plus and minus 90 degrees in both cases.
  const float body = droite ? A : A + 180;
  const float arm1 = droite ? body + 90 : body - 90;
  const float arm2 = droite ? body - 90 : body + 90;
  for (Rigidbody2D* b : {o->rb.get(), o->AvanceCorps.get(), o->PiedsR[0].get(), o->PiedsR[1].get(), o->JambesR[0].get(),
                         o->JambesR[1].get()})
    if (b) b->move_rotation(body);
  for (Rigidbody2D* b : {o->BrasR[0].get(), o->mainsR[0].get()})
    if (b) b->move_rotation(arm1);
  for (Rigidbody2D* b : {o->BrasR[1].get(), o->mainsR[1].get()})
    if (b) b->move_rotation(arm2);
  if (o->mainsR[1]) o->mainsR[1]->add_force(D * -kHandPull);
  if (o->mainsR[0]) o->mainsR[0]->add_force(D * kHandPull);
  if (rbBoard && o->AvanceCorps) rbBoard->move_rotation(o->AvanceCorps->rotation() + 90);
  energy -= kRideDrain;
  // Tested after the drain: from full energy, with no shots or weapon hits, the jet pushes for 316
  // steps.
  if (energy > kJetLeast) {
    const float push = static_cast<float>(speedHoverboard);
    // The factor scales the vertical part: a full upward aim gives 28 newtons per push against 20
    // sideways.
    const Vec2 f{D.x * push, D.y * push * kJetRise};
    // The forward body takes the jet twice.
    for (Rigidbody2D* b : {rbBoard.get(), o->AvanceCorps.get(), o->PiedsR[0].get(), o->PiedsR[1].get(),
                           o->AvanceCorps.get(), o->rb.get(), o->tete.get()})
      if (b) b->add_force(f);
    jet_look(kJetLife, kJetColour);
  } else {
    jet_look(kIdleLife, kIdleColour);
  }
  if (tG && rbGrab && rbBoard) {
    // Compared as squares, so the reach is about 2.24 metres. Moving beyond it only suspends the
    // carry, as tG stays set.
    if ((rbBoard->position() - rbGrab->position()).sqr_length() < kCarrySquared)
      rbGrab->set_velocity(rbGrab->velocity() + rbBoard->velocity() * kCarry);
    if (energy < kEmpty) tG = false;
  }
}

void overBoardCont::jet_look(float lifetime, Color c) {
  if (!ps) return;
  ps->config.start_lifetime_min = ps->config.start_lifetime_max = lifetime;
  ps->config.start_color = c;
}

void overBoardCont::activePower(int numAbility, int /*NumTeam*/) {
  AbilityActive = numAbility;
  start_cooldown(0);
  // Set again so that it holds numAbility whatever start_cooldown leaves in it.
  AbilityActive = numAbility;
  tr = true;
  if (!switching() && StanceSwitch)
    StanceSwitch->activated(weapData ? weapData->duration(0) : 0, playDir.get(), TypeWeapon, numTeam);
  // Reads stance after the switch has flipped it, so the turbo starts on the release that mounts
  // and not on the one that dismounts.
  if (stance && ability(0)) ability(0)->activated(weapData ? weapData->duration(1) : 0, playDir.get(), TypeWeapon, numTeam);
}

// The first matching branch wins. A body part is grabbed when the board is ridden and settled, but
// during a switch it makes the collider drop out briefly, so the board can pass the rider's limbs.
void overBoardCont::on_collision_enter(const Collision2D& c) {
  if (!c.game_object) return;
  const GameObject& o = *c.game_object;
  const bool part = body_part(o);
  if (stance && !switching() && part) {
    tG = true;
    rbGrab = c.rigidbody;
  } else if (lava_ground(o)) {
    collider_off_a_moment(*this, cc.get());
  } else if (o.compare_tag(strings::kTagWeapon)) {
    if (stance) energy -= kWeaponHitCost;
  } else if (switching() && part) {
    collider_off_a_moment(*this, cc.get());
  }
}

void obTurbo::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  if (FirstTime || !board) return;
  // Set before the effect list is checked, so a missing list is not tried again; a missing board
  // leaves it unset and the next use tries once more.
  FirstTime = true;
  // The jet takes no team: it is only seen.
  if (!ListPrefabEffect || ListPrefabEffect->PartEclat.empty()) return;
  Flow = engine().instantiate(ListPrefabEffect->PartEclat[0], {}, 0, board->game_object());
  if (!Flow) return;
  Flow->transform().set_local_position(Vec3{kJetAt, 0});
  // The controller needs both references: complete_mount shows and plays the jet, and jet_look
  // changes its particles.
  board->jet = Flow;
  board->ps = Flow->get_component<ParticleSystem>();
}

void obTurbo::fixed_update() { count_step(); }

}  // namespace hf
