/*
 * Steers a pair of gloves and runs their two attacks, each a component with its own step count.
 * The controller's step sets AbilityActive, and activePower hands the shot to an entry of
 * DashAttack, whose activated prepares the run that its fixed_update plays out. Both attacks reach
 * back into the controller for gloves, hinges and hands, so an index must mean the same side in
 * all of those arrays. Contacts come in through multiHitCol, which leaves a flag for the flurry's
 * next step.
 */
#include "weapons/kits/boxing/boxing_cont.h"

#include <cmath>

#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

BoxingCont::BoxingCont() {
  initShape.switch_off_first = false;
  initShape.keep_part = false;
  initShape.claim = SlotClaim::BothHands;
}

void BoxingCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  for (auto& c : colWeap)
    if (c && c->impact) c->impact->set_force_magnitude(kImpactForce);
  // Glove 1 leaves glove 0's hierarchy so that each swings on its own hand; it starts on that
  // hand rather than where the template put it.
  if (Rigidbody2D* g = rbgloves[1].get()) {
    g->transform().set_parent(transform().parent());
    if (Rigidbody2D* h = hand(1)) g->transform().set_position(Vec3{h->position(), g->transform().position().z});
  }
  invoke("size", kSizeDelay, [this] { size(); });
}

// Copying the local scale matches the sizes because InitWeapon has made glove 1 a sibling of glove
// 0, under the same parent.
void BoxingCont::size() {
  if (rbgloves[0] && rbgloves[1]) rbgloves[1]->transform().set_local_scale(rbgloves[0]->transform().local_scale());
}

void BoxingCont::tint(Color c) {
  for (auto& s : sp)
    if (s) s->color = c;
}

void BoxingCont::fixed_update() {
  const bool cooled = count_down();
  auto ready = [this](int n) {
    AbilityActive = n;
    tint(weapData ? weapData->colour(n) : Color::white());
    for (auto& s : sp)
      if (s) s->set_enabled(true);
  };
  if (cooled) ready(0);
  // An exact match, so the change of ability and tint is made on one step and not repeated on the
  // idle steps after it.
  if (TimeAbilityActive == -kSecondAbilityAfter) ready(1);
  take_direction();
  arm_and_fire(AbilityActive);
  if (playDir && playDir->ColTime > 0)
    if (Rigidbody2D* h = hand(1))
      h->move_position(h->position() + direction * (speedMain / kSecondHandDivisor) * game_time().fixed_delta_time);
}

void BoxingCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (numAbility == 1) tint(kSecondUsed);
  // Any number other than 1 falls back to entry 0, which keeps the index inside the array.
  const int n = numAbility == 1 ? 1 : 0;
  fire(DashAttack[static_cast<size_t>(n)].get(), numAbility);
}

// ---- the double punch ----

void BoxingDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), dash);
  // FirstTime turns true once the two waves exist; later punches reuse them.
  if (!FirstTime && BoxGlove) {
    FirstTime = true;
    for (size_t i = 0; i < 2; ++i) PropulsePunch[i] = make_effect(numAbility, nullptr, BoxGlove->rbgloves[i].get());
  }
  // A wave still out from the last punch is switched off here, ready to be launched again.
  for (size_t i = 0; i < 2; ++i) {
    if (PropulsePunch[i]) PropulsePunch[i]->set_active(false);
    RbPropulsePunch[i] = PropulsePunch[i] ? PropulsePunch[i]->get_component<Rigidbody2D>() : nullptr;
  }
}

void BoxingDash::launch(int i) {
  GameObject* wave = PropulsePunch[static_cast<size_t>(i)].get();
  Rigidbody2D* glove = BoxGlove ? BoxGlove->rbgloves[static_cast<size_t>(i)].get() : nullptr;
  if (!wave || !glove) return;
  Transform& t = wave->transform();
  t.set_position(Vec3{glove->position(), 0});
  wave->set_active(true);
  // The quarter turn points the wave's -y side along the aim: for an aim of (1, 0) the angle is 0
  // + 90, which carries (0, -1) onto (1, 0).
  t.set_rotation(std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + 90);
  if (Rigidbody2D* rb = RbPropulsePunch[static_cast<size_t>(i)].get()) {
    rb->set_velocity({});  // a wave from the pool starts from rest, not with its last flight
    rb->add_force(PowerHit * kWaveImpulse, ForceMode::Impulse);
  }
}

void BoxingDash::fixed_update() {
  count_step();
  if (BoxGlove && time >= kDriveWhile) {
    const float dt = game_time().fixed_delta_time;
    if (Rigidbody2D* g = BoxGlove->rbgloves[1].get()) g->move_position(g->position() + PowerHit * speedDash * dt);
    if (Rigidbody2D* g = BoxGlove->rbgloves[0].get())
      g->move_position(g->position() + PowerHit * (speedDash / kFirstGloveDivisor) * dt);
  }
  // Glove 1's mark is fixed while glove 0's follows the duration. With a TotalTime of 130, glove 0
  // launches at 130 - 10 = 120 steps left and glove 1 at 119, both after the drive has stopped at
  // 121.
  if (time == kSecondWaveAt) launch(1);
  if (static_cast<float>(time) == TotalTime - kFirstWaveAfter) launch(0);
}

// ---- the flurry ----

void clawMuliAttack::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  FirstTime = true;
  timeProg = 0;
  TotalTime = static_cast<float>(time);
  // swap() flips the signs of both speeds, so a flurry that ended after an odd number of swaps
  // would leave them negative. Starting from the defaults keeps them in line with the hinges set
  // below, where glove 0 is the free one.
  speedDash = DefaultSpeedDash;
  speedBras = DefaultSpeedBras;
  timeReverse = DefaulttimeReverse;
  BoxingCont* c = clawC.get();
  if (!c) return;
  if (c->hjs[0]) c->hjs[0]->set_enabled(false);
  if (c->hjs[1]) c->hjs[1]->set_enabled(true);
  for (auto& f : c->Flux)
    if (f) f->set_active(true);
  c->tint(kFlurry);
  play_clip(source.get(), punch1, kPunchVolume);
}

// The sign of speedDash records which glove is flying: at 30 it is glove 0, so f is 0 and g is 1,
// and the flip to -30 marks glove 1 as next. The returning glove is put on its hand and stopped
// before its hinge is switched on, so the joint has no gap to close. The other glove loses its
// hinge and starts with the velocity of RelativeCorpsPoint.
void clawMuliAttack::swap() {
  BoxingCont* c = clawC.get();
  timeProg = 0;
  const size_t f = speedDash > 0 ? 0 : 1;  // the glove that was being thrown
  const size_t g = 1 - f;
  speedDash = -speedDash;
  speedBras = -speedBras;
  if (!c) return;
  Rigidbody2D* thrown = c->rbgloves[f].get();
  Rigidbody2D* other = c->rbgloves[g].get();
  if (Rigidbody2D* h = c->hand(static_cast<int>(f)); h && thrown) {
    thrown->move_position(h->position());
    thrown->set_position(h->position());
  }
  if (thrown) thrown->set_velocity({});
  if (other) other->set_velocity({});
  if (c->hjs[f]) c->hjs[f]->set_enabled(true);
  if (c->Flux[f]) c->Flux[f]->set_active(true);
  if (c->hjs[g]) c->hjs[g]->set_enabled(false);
  if (other && playDir && playDir->RelativeCorpsPoint) other->set_velocity(playDir->RelativeCorpsPoint->velocity());
  if (c->Flux[g]) c->Flux[g]->set_active(false);
  // speedDash is already flipped, so the clip belongs to the glove now setting off: punch1 for
  // glove 0, punch2 for glove 1.
  play_clip(source.get(), speedDash > 0 ? punch1 : punch2, kPunchVolume);
}

// Either glove may be the free one when time runs out, so both hinges are switched on without
// asking which. The component disables itself first and thus stops even without a controller.
void clawMuliAttack::end() {
  set_enabled(false);
  BoxingCont* c = clawC.get();
  if (!c) return;
  for (auto& j : c->hjs)
    if (j) j->set_enabled(true);
  for (auto& f : c->Flux)
    if (f) f->set_active(false);
  c->tint(BoxingCont::kSecondUsed);
}

void clawMuliAttack::fixed_update() {
  --time;
  PlayerDirection* owner = playDir.get();
  BoxingCont* c = clawC.get();
  if (owner) owner->stunBras = kArmStun;
  if (c) {
    const float a = std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + 90;
    Rigidbody2D* g0 = c->rbgloves[0].get();
    Rigidbody2D* g1 = c->rbgloves[1].get();
    Rigidbody2D* h0 = c->hand(0);
    Rigidbody2D* h1 = c->hand(1);
    for (Rigidbody2D* b : {g0, g1, h0})
      if (b) b->move_rotation(a);
    // The two sides get opposite forces: with speedDash at 30 and speedBras at 18, glove 0 and its
    // hand are pushed forward while glove 1 and its hand are pushed back, until swap() reverses
    // the signs.
    if (g0) g0->add_force(PowerHit * speedDash);
    if (h0) h0->add_force(PowerHit * speedBras);
    if (h1) h1->move_rotation(a);
    if (g1) g1->add_force(PowerHit * -speedDash);
    if (h1) h1->add_force(PowerHit * -speedBras);
    for (Rigidbody2D* h : {h0, h1})
      if (h) h->add_force(Vec2{0, 1} * upF);
  }
  if (owner && owner->corpsR) owner->corpsR->add_force(owner->dirPower * speedAdv);
  // When a swap and the end fall on the same step, end() must come second, or the hinge that
  // swap() switches off would stay off.
  if (++timeProg == timeReverse) swap();
  if (time <= 0) end();
  // Several contacts before this step still give one recoil, as they share the flag. It is handled
  // after end(), so a contact just before the last step counts too.
  if (autoKnock) {
    autoKnock = false;
    if (owner && owner->AvanceCorps)
      owner->AvanceCorps->set_velocity(owner->AvanceCorps->velocity() - PowerHit * autoKnockBack);
  }
}

// Gloves go on colliding outside the flurry, hence the check on enabled(). The touched body's
// velocity is replaced, but against a weapon the glove's own is added to, so it keeps the motion
// it had.
void multiHitCol::on_collision_enter(const Collision2D& c) {
  clawMuliAttack* a = clawAttack.get();
  if (!a || !a->enabled()) return;
  a->autoKnock = true;
  if (c.rigidbody) c.rigidbody->set_velocity(a->PowerHit * kFling);
  if (c.game_object && c.game_object->compare_tag(strings::kTagWeapon))
    if (auto* own = get_component<Rigidbody2D>()) own->set_velocity(own->velocity() + a->PowerHit * kFling);
}

}  // namespace hf
