/*
 * Plays out one of three drawn power hits on a single countdown. A release starts the hit and sets
 * Cooldown to 200; later steps undo it by count, the block at 120 and the throw between 150 and
 * 60. Power must keep its value until the count reaches 0, since the block's dash and its end both
 * test it. A thrown shield ends its flight by switching itself off, taking the arm's pose and
 * being switched on again by a delayed call.
 */
#include "weapons/legacy/bouclier.h"

#include "platform/engine/random.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr Color kPowerTint[] = {{0, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
constexpr Color kReloadTint{0, 0, 0, 1};
constexpr int kHeld = 150;      // counts above this: the first 50 steps of a power hit
constexpr int kBlockEnd = 120, kCaughtAt = 60;
constexpr float kGrow = 1.7f, kBlockDrag = 10000, kDash = 40;
constexpr float kWave = 60, kThrowImpulse = 3, kThrownMass = 4.5f, kCaughtMass = 0.1f;
constexpr float kReturn = 20, kCatchSquared = 15;
constexpr float kReactiveDelay = 0.05f;  // seconds
}  // namespace

void Bouclier::start() {
  sk.set_up(*this, true);
  // Needed here because the first step takes Cooldown from 0 to -1, so the draw at 0 does not come
  // before the first use.
  draw_power();
}

void Bouclier::draw_power() {
  Power = rng().range(0, 3);
  LegacySkeleton::tint(ImageIsReady.get(), kPowerTint[Power]);
}

// Turning it off removes every constraint on the four bodies, not just the rotation freeze.
void Bouclier::freeze_block(bool on) {
  for (Rigidbody2D* b : {sk.rb.get(), Bras.get(), avantBras.get(), Corps.get()})
    if (b) b->set_constraints(on ? b->constraints() | Constraints::FreezeRotation : Constraints::None);
}

void Bouclier::fixed_update() {
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);  // the aim of the step before
  ++sk.timeFirsAtt;
  --Cooldown;
  sk.read_input();
  sk.normalise();
  if (!(sk.aiming() && Cooldown >= kHeld)) {
    sk.remember_aim();
    sk.arm(Cooldown <= 0);
    sk.release(Cooldown <= 0, !sk.aiming());
  }
  if (sk.take_release()) release();

  Rigidbody2D* body = sk.rb.get();
  if (Power == kBlock) {
    // Under the block's drag of 10000 a force would hardly move the shield, so the dash goes
    // through shift, for counts 200 to 151.
    if (Cooldown > kHeld) LegacySkeleton::shift(body, sk.Power * (kDash * LegacySkeleton::kStep));
    // The equality matters: the scale must be divided back once per block, and the count passes
    // 120 once, 80 steps after the release.
    if (Cooldown == kBlockEnd) {
      if (body) body->set_linear_drag(0);
      transform().set_local_scale(transform().local_scale() * (1 / kGrow));
      freeze_block(false);
    }
  }
  if (Throw && Cooldown <= kHeld) bring_back();
  if (Cooldown == 0) draw_power();
}

void Bouclier::release() {
  Rigidbody2D* body = sk.rb.get();
  switch (Power) {
    case kBlock:
      sk.play(PowerAbility);
      transform().set_local_scale(transform().local_scale() * kGrow);
      if (body) body->set_linear_drag(kBlockDrag);
      freeze_block(true);
      break;
    case kShockWave:
      if (GameObject* w = Shockwave.get())
        LegacySkeleton::launch_at(*w, transform().position2(), LegacySkeleton::angle_of(sk.Power) - 90, sk.Power * kWave);
      sk.play(ShockWave);
      break;
    case kThrow:
      sk.play(Woos);
      ThrownPart::throw_off(body, hinge.get(), sk.Power * kThrowImpulse, 0);
      if (body) body->set_mass(kThrownMass);
      ThrownPart::swap_layer(game_object(), true);
      Throw = true;
      ThrownPart::set_teleportable(game_object(), true);
      break;
    default: break;
  }
  LegacySkeleton::tint(ImageIsReady.get(), kReloadTint);
  Cooldown = kReload;
}

void Bouclier::bring_back() {
  Rigidbody2D* body = sk.rb.get();
  GameObject* arm = Bras ? Bras->game_object() : nullptr;
  if (body) body->add_force(ThrownPart::toward(game_object(), arm) * kReturn);
  // Count 60 forces the catch 140 steps after the release, however far away the shield still is.
  if (!(ThrownPart::squared_distance(game_object(), arm) < kCatchSquared || Cooldown == kCaughtAt)) return;
  game_object()->set_active(false);
  Throw = false;
  if (HingeJoint2D* h = hinge.get()) h->set_enabled(true);
  ThrownPart::set_teleportable(game_object(), false);
  ThrownPart::swap_layer(game_object(), false);
  if (body) body->set_mass(kCaughtMass);
  if (arm) {
    transform().set_position(Vec3{arm->transform().position2(), transform().position().z});
    transform().set_rotation(arm->transform().rotation());
    // Body and transform get the same pose and the flight's speed is dropped, so the hinge does
    // not resume from the old place or motion.
    if (body) {
      body->set_position(arm->transform().position2());
      body->set_rotation(arm->transform().rotation());
      body->set_velocity({});
    }
  }
  // Has to fire while the object is inactive, as nothing else in this class switches it on again.
  invoke("reactive", kReactiveDelay, [this] { reactive(); });
}

void Bouclier::reactive() { game_object()->set_active(true); }

}  // namespace hf
