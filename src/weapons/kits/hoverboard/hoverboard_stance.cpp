/*
 * Carries the hoverboard between hand and feet. activated() flips the controller's stance, does
 * the one-off changes in mount() or dismount(), and fixed_update() then pulls the board every step
 * until complete_mount() or catchBoard() ends the switch by disabling this component. What a mount
 * changes is undone in two parts: layer, leg joints and torso scripts at the dismount, mass, foot
 * limits and contact values at the catch. The controller neither holds nor rides while this
 * component is enabled.
 */
#include "weapons/kits/hoverboard/hoverboard_stance.h"

#include <cmath>

#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "weapons/framework/balance_scripts.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team.h"
#include "weapons/kits/hoverboard/hoverboard_cont.h"

namespace hf {

namespace {
constexpr float kParalyse = 0.1f;        // seconds every body of the rider stops turning at a mount
constexpr float kDegrees = 57.29578f;
constexpr Vec2 kHandPoint{0, 0.98f}, kHandHold{0, -0.86f};       // board units, and on the hand
constexpr Vec2 kFootPoint1{0, -1.26f}, kFootPoint2{0, 1.26f};    // board units
constexpr Vec2 kFootHold{0, -1.89f};                             // on each foot
// The ridden board's contact values.
constexpr float kRideDamage = 0.08f, kRideWeapon = 11, kRideBody = 60;

// Rotations can run past a full turn, so the difference is folded into 0 to 180: 350 and 10 give
// 340, then -20, then 20.
float angle_gap(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::abs(d);
}

void switch_legs(PlayerDirection* o, bool on) {
  for (auto& j : o->jambes)
    if (j) j->set_enabled(on);
}
}  // namespace

// Despite the argument order, the result points from b to a, which is why the pull constants are
// negative. With a = (3, 4) and b = (0, 0) it is (0.6, 0.8), and kReturnPull turns that into (-30,
// -40), toward b. Points that coincide give (1, 0).
Vec2 overBoardStance::unitTowards(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  const float len = d.length();
  if (len < 1e-15f) return {1, 0};
  // (1, 0) turned by the signed angle to d.
  const float ang = std::atan2(d.y, d.x);
  return {std::cos(ang), std::sin(ang)};
}

void overBoardStance::setContactSol() {
  GameObject* o = overC ? overC->game_object() : nullptr;
  // The new layer is worked out from the current one, so no old layer is stored; removeContactSol
  // maps it back in the same way.
  if (o) o->set_layer(team::to_wall_layer(o->layer()));
}

void overBoardStance::removeContactSol() {
  GameObject* o = overC ? overC->game_object() : nullptr;
  if (o) o->set_layer(team::from_wall_layer(o->layer()));
}

void overBoardStance::set_board_limits(float lo, float hi) {
  boardLimits = {JointLimits{lo, hi}, JointLimits{lo, hi}};
  for (size_t i = 0; i < 2; ++i)
    if (overC && overC->hj[i]) overC->hj[i]->set_limits(boardLimits[i]);
}

void overBoardStance::join(int hinge, Rigidbody2D* limb, Vec2 anchor, Vec2 connected) {
  HingeJoint2D* j = overC ? overC->hj[static_cast<size_t>(hinge)].get() : nullptr;
  if (!j) return;
  j->set_connected_body(limb);
  j->set_use_limits(true);
  // Automatic set-up must be off, or the hinge would work out its own connected anchor in place of
  // the one given below.
  j->set_auto_configure_connected_anchor(false);
  j->set_anchor(anchor);
  // The point on the limb is scaled to metres while the board's own anchor stays in board units:
  // kHandHold's -0.86 becomes -0.1376.
  j->set_connected_anchor(connected * kLimbUnit);
}

void overBoardStance::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  if (!overC || !playDir) return;
  if (!FirstTime) {
    FirstTime = true;
    for (size_t i = 0; i < 2; ++i) {
      // Taken once, before mount() locks these hinges at 0, so the saved limits are the free ones
      // that catchBoard gives back.
      hj[i] = playDir->PiedsR[i] ? playDir->PiedsR[i]->get_component<HingeJoint2D>() : nullptr;
      if (hj[i]) {
        footLimits[i] = hj[i]->limits();
        footLimited[i] = hj[i]->use_limits();
      }
    }
  }
  const bool was = overC->stance;
  overC->stance = !was;
  // Both are cleared before dismount(), which may set megaLauch for this launch.
  timeLaunch = 0;
  megaLauch = false;
  if (was)
    dismount();
  else
    mount();
  if (telep) telep->set_enabled(true);
}

void overBoardStance::dismount() {
  PlayerDirection* o = playDir.get();
  Rigidbody2D* board = overC->rbBoard.get();
  Rigidbody2D* hand = o->mainsR[0].get();
  if (board) {
    // Both bodies must spin fast, in either direction, so a whirling head alone does not launch
    // the board.
    const bool spun = o->rb2 && o->tete && std::abs(o->rb2->angular_velocity()) > kSpin &&
                      std::abs(o->tete->angular_velocity()) > kSpin;
    if (spun) {
      megaLauch = true;
      // Clearing the velocity makes the launch depend on the aim alone. At the ridden mass of 0.5
      // a full aim gives 100 metres per second, which cap_speed then brings down step by step.
      board->set_velocity({});
      board->add_force(o->dirPower * kLaunch, ForceMode::Impulse);
    } else if (hand) {
      board->add_force((hand->position() - board->position()) * kThrow, ForceMode::Impulse);
    }
    if (hand) board->set_rotation(hand->rotation());
  }
  // Hinge 0 is prepared for the hand here but switched off just below, so the board flies free
  // until catchBoard enables it.
  join(0, hand, kHandPoint, kHandHold);
  for (auto& h : overC->hj)
    if (h) h->set_enabled(false);
  // A dead owner's legs and torso scripts are left as they are.
  if (owner_alive(o)) {
    switch_legs(o, true);
    set_torso_scripts(o, true);
  }
  removeContactSol();
}

void overBoardStance::mount() {
  PlayerDirection* o = playDir.get();
  if (o->CharData) o->CharData->ParalyseReverseTimer(kParalyse, false);
  if (overC->rbBoard && o->AvanceCorps) overC->rbBoard->set_rotation(o->AvanceCorps->rotation() + 90);
  for (auto& f : hj) {
    if (!f) continue;
    f->set_use_limits(true);
    // Limits of 0 to 0 lock the feet in place, which helps the legs line up with the body.
    f->set_limits(0, 0);
  }
  set_board_limits(-15, 15);
  switch_legs(o, false);
  // Frees the board from the hands; complete_mount enables both hinges again at the feet.
  for (auto& h : overC->hj)
    if (h) h->set_enabled(false);
  overC->play(2, 0.05f);
}

void overBoardStance::fixed_update() {
  // The count does not end the switch: that depends on where the board and the legs are.
  --time;
  if (!overC || !playDir) return;
  if (!overC->stance)
    returning();
  else
    mounting();
}

void overBoardStance::cap_speed() {
  Rigidbody2D* board = overC->rbBoard.get();
  // A soft cap at 30 metres per second: 33 drops to 30 in one step, while greater speeds take
  // several.
  if (board && board->velocity().sqr_length() > kSpeedCapSquared) board->set_velocity(board->velocity() / 1.1f);
}

void overBoardStance::returning() {
  Rigidbody2D* board = overC->rbBoard.get();
  Rigidbody2D* hand = playDir->mainsR[0].get();
  if (!board || !hand) return;
  const Vec2 H = hand->position();
  board->add_force(unitTowards(board->position(), H) * kReturnPull);
  ++timeLaunch;
  const float d2 = (board->position() - H).sqr_length();
  // An ordinary throw is caught within about 2.65 metres, even on its first step. A spin launch
  // starts close to the rider, so it must fly for 21 steps before its wider reach of about 3.16
  // metres counts; without that wait it could be caught at once.
  if ((d2 < kCatchSquared && !megaLauch) || (megaLauch && d2 < kLaunchCatchSquared && timeLaunch >= kLaunchCatchSteps)) {
    catchBoard();
    if (telep) telep->set_enabled(false);
  }
  cap_speed();
}

bool overBoardStance::lined_up() const {
  PlayerDirection* o = playDir.get();
  if (!o->AvanceCorps) return false;
  const float body = o->AvanceCorps->rotation();
  for (Rigidbody2D* p : {o->JambesR[1].get(), o->JambesR[0].get(), o->PiedsR[1].get(), o->PiedsR[0].get()})
    if (!p || angle_gap(body, p->rotation()) >= kLineUp) return false;
  return true;
}

void overBoardStance::mounting() {
  PlayerDirection* o = playDir.get();
  Rigidbody2D* board = overC->rbBoard.get();
  if (!board || !o->rb2 || !o->AvanceCorps) return;
  // Extends the line from rb2 through AvanceCorps to five times its length: rb2 at (0, 1) and
  // AvanceCorps at (0, 0.8) give (0, 0).
  const Vec2 P = o->rb2->position() + (o->AvanceCorps->position() - o->rb2->position()) * kMountReach;
  board->add_force(unitTowards(board->position(), P) * kMountPull);
  cap_speed();
  const float body = o->AvanceCorps->rotation();
  // The board lies a quarter turn from the body, and the legs and feet are turned to the body's
  // angle, which is what lined_up() waits for.
  board->move_rotation(body + 90);
  for (Rigidbody2D* p : {o->JambesR[0].get(), o->JambesR[1].get(), o->PiedsR[0].get(), o->PiedsR[1].get()})
    if (p) p->move_rotation(body);
  if (lined_up() && (board->position() - P).sqr_length() < kMountSquared) complete_mount();
}

void overBoardStance::complete_mount() {
  PlayerDirection* o = playDir.get();
  for (int i = 0; i < 2; ++i) {
    if (HingeJoint2D* h = overC->hj[static_cast<size_t>(i)].get()) h->set_enabled(true);
    join(i, o->PiedsR[static_cast<size_t>(i)].get(), i == 0 ? kFootPoint1 : kFootPoint2, kFootHold);
  }
  setContactSol();
  set_torso_scripts(o, false);
  if (overC->rbBoard) overC->rbBoard->set_mass(kRideMass);
  // Ends the switch, so the controller's ride() can take over.
  set_enabled(false);
  if (telep) telep->set_enabled(false);
  if (overC->jet) overC->jet->set_active(true);
  if (overC->ps) overC->ps->play();
  setRideHit();
  const bool right = o->dirPower.x > 0;
  if (overC->spOverboard) {
    overC->spOverboard->flip_x = false;
    overC->spOverboard->flip_y = o->dirPower.x < 0;
  }
  overC->droite = right;
  if (overC->jet) {
    Transform& t = overC->jet->transform();
    // The jet moves to the board's other end and turns round for a rider facing left.
    t.set_local_position(Vec3{0, right ? 1.18f : -1.18f, 0});
    t.set_local_rotation(right ? 0.0f : 180.0f);
  }
  // Starts the beat afresh, so the first one comes after 20 ridden steps with energy left.
  overC->time = 0;
  overC->play(1, 0.025f);
}

void overBoardStance::catchBoard() {
  PlayerDirection* o = playDir.get();
  // Turned to the hand's angle before the hinge closes, so the joint does not start with the board
  // far outside its limits.
  if (overC->rbBoard && o->mainsR[0]) overC->rbBoard->set_rotation(o->mainsR[0]->rotation());
  if (overC->hj[0]) overC->hj[0]->set_enabled(true);
  if (overC->spOverboard) overC->spOverboard->flip_y = true;
  if (owner_alive(o)) set_torso_scripts(o, true);
  if (overC->rbBoard) overC->rbBoard->set_mass(kHeldMass);
  // The feet get back the hinge limits they had before the first mount.
  for (size_t i = 0; i < 2; ++i) {
    if (!hj[i]) continue;
    hj[i]->set_limits(footLimits[i]);
    hj[i]->set_use_limits(footLimited[i]);
  }
  set_board_limits(-10, 10);
  if (owner_alive(o)) switch_legs(o, true);
  if (overC->ps) overC->ps->stop();
  overC->unCrask();
  // Lets the controller's hold() resume; the lines after it drop the carried body and end mega
  // mode, so neither lasts into the next ride.
  set_enabled(false);
  overC->rbGrab = nullptr;
  overC->tG = false;
  overC->mega = false;
  // The held board counts as facing right, which draw_bar relies on to shift the bar the right
  // way.
  overC->droite = true;
  overC->play(1, 0.1f);
}

// These values stay in force from the completed mount until the catch, so a board thrown at a
// dismount still hits with them on its way back.
void overBoardStance::setRideHit() {
  for (auto& c : overC->colWeap) {
    if (!c) continue;
    c->DAMAGE = kRideDamage;
    c->chocpowerWeapon = kRideWeapon;
    c->chocpowerTete = c->chocpowerMember = c->chocpowerSmallMember = kRideBody;
  }
}

}  // namespace hf
