/*
 * Shoots arrows on a counter and turns a power release into a flurry. CooldownUlt is set to 220 at
 * the release and its fall times the flurry: the fighter is held still above 210, hops at 210 and
 * gets its balance back at 150. During the flurry multishot replaces the stick, and a smaller
 * reduce makes the same CoolDownShoot count for more, which speeds up shots, arm pulls and string
 * alike.
 */
#include "weapons/legacy/arc.h"

#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"

namespace hf {

namespace {
constexpr Color kReloadTint{1, 1, 1, 1};
constexpr Color kReadyWarm{1, 0.3f, 0, 1};
constexpr Color kReadyCool{0, 0.5f, 1, 1};
constexpr float kStringZ = -2;
}  // namespace

void Arc::start() {
  sk.set_up(*this, true);
  if (HingeJoint2D* h = BrasCorrection.get()) {
    // A range of two degrees leaves this arm joint almost rigid.
    h->set_use_limits(true);
    h->set_limits(-1, 1);
  }
  invoke("init", kPoolFillDelay, [this] { init(); });
}

void Arc::init() { LegacySkeleton::fill_pool(SuperBullet); }

bool Arc::owner_alive() const {
  // A fighter without a direction script or health data counts as alive, so its balance is still
  // given back.
  const PlayerDirection* d = dir.get();
  const CharHP* hp = d ? d->CharData.get() : nullptr;
  return !hp || hp->Hp > 0;
}

void Arc::hold_torso(bool on) {
  if (PlayerDirection* d = dir.get())
    for (auto& e : d->corps)
      if (e) e->set_enabled(on);
}

void Arc::setBalanceScripts(bool on) {
  PlayerDirection* d = dir.get();
  if (!d) return;
  for (auto& p : d->pieds)
    if (p) p->set_enabled(on);
  // Torso and leg scripts are walked by one index; the size check covers a fighter with fewer leg
  // scripts than torso scripts.
  for (size_t i = 0; i < d->corps.size(); ++i) {
    if (d->corps[i]) d->corps[i]->set_enabled(on);
    if (i < d->jambes.size() && d->jambes[i]) d->jambes[i]->set_enabled(on);
  }
}

void Arc::hop(Vec2 delta) {
  // Bow, head and torso bodies move by the same delta, so their positions relative to each other
  // are kept.
  LegacySkeleton::shift(sk.rb.get(), delta);
  if (PlayerDirection* d = dir.get()) {
    LegacySkeleton::shift(d->tete.get(), delta);
    LegacySkeleton::shift(d->RelativeCorpsPoint.get(), delta);
    LegacySkeleton::shift(d->corpsR.get(), delta);
  }
}

void Arc::fixed_update() {
  PlayerDirection* d = dir.get();
  // 1. Counters.
  const int c = --CooldownUlt;
  if ((sk.timeFirsAtt > 0 && sk.aiming()) || multishot) ++CoolDownShoot;
  ++sk.timeFirsAtt;

  // 2. The flurry's phases.
  if (c > kFlurryEnd) hold_torso(false);
  if (c > kHoldAbove && d) {
    LegacySkeleton::stop(d->RelativeCorpsPoint.get());
    LegacySkeleton::stop(d->tete.get());
    LegacySkeleton::stop(d->corpsR.get());
  }
  if (c == kHoldAbove && sk.Power.y < 0) hop(sk.Power * (-dash * LegacySkeleton::kStep));
  if (c == kFlurryEnd) {
    multishot = false;
    reduce = 1;
    knockback = kAfterKnockback;
    // Balance comes back once, and never to a fighter that died during the flurry.
    if (flurry_switched_off_ && owner_alive()) {
      hold_torso(true);
      setBalanceScripts(true);
    }
    // Cleared for a dead fighter too, so the debt is dropped and not paid later.
    flurry_switched_off_ = false;
  }
  if (c < 0 && gunsprite) gunsprite->color = sk.PlayerOneOrTwo ? kReadyWarm : kReadyCool;

  // 3. Input.
  sk.read_input();
  sk.normalise();

  // 4. Steering: the flurry pulls the bow and the fighter along the last aim instead.
  if (!multishot) {
    // With the stick held during a flurry neither branch applies, so the strong pull along the old
    // aim acts only while the stick rests.
    if (sk.aiming()) LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  } else if (!sk.aiming()) {
    LegacySkeleton::push(sk.rb.get(), sk.Power, sk.maniment * 10);
    if (d && d->RelativeCorpsPoint) d->RelativeCorpsPoint->add_force(sk.Power * (dash * -2));
  }

  // 5.
  sk.remember_aim();

  // 6. Drawing the string pulls the arms.
  const double b = CoolDownShoot / reduce;
  // With reduce at 1 the pull starts at count 31; in the flurry it starts at count 10, as 10 / 0.3
  // is 33.3. The sideways part of the aim is cut to a fifth only after remember_aim, so the arrow
  // does not fly by the reduced aim. One forearm is pushed against the aim and the other two
  // bodies along it, with a little lift.
  if (b > kDrawFrom && b <= kDrawTo && (sk.direction.sqr_length() > LegacySkeleton::kArmSquared || multishot)) {
    sk.direction.x /= 5;
    const Vec2 a = sk.direction;
    if (AvantBras) AvantBras->add_force((Vec2{0, 0.2f} - a) * (300.0f / 3 * knockback));
    if (Bras) Bras->add_force((a + Vec2{0, 0.4f}) * (100.0f / 3 * knockback));
    if (AvantBras2) AvantBras2->add_force((a + Vec2{0, 0.4f}) * (100 * 0.25f * knockback));
  }

  // 7-8. Arming and the flurry's start.
  const bool gate = CooldownUlt < 0;
  sk.arm(gate);
  sk.release(gate, !sk.aiming() || multishot);
  if (sk.take_release()) {
    CooldownUlt = kReload;
    if (gunsprite) gunsprite->color = kReloadTint;
    if (d) {
      d->ColTime = 0;
      LegacySkeleton::stop(d->RelativeCorpsPoint.get());
      LegacySkeleton::stop(d->tete.get());
      LegacySkeleton::stop(d->corpsR.get());
    }
    // The balance scripts would fight the held and shifted bodies, so they go off here. The flag
    // records that this flurry did it, and the step at count 150 relies on it.
    hold_torso(false);
    multishot = true;
    reduce = kFlurryReduce;
    knockback = kFlurryKnockback;
    setBalanceScripts(false);
    flurry_switched_off_ = true;
  }

  // 9. The shot; the flurry shoots without the stick.
  if (sk.timeFirsAtt > LegacySkeleton::kWarmUpSteps && (sk.aiming() || multishot) &&
      CoolDownShoot / reduce >= kShotCounts) {
    // In the flurry 15 counts reach 50. A release that already has 15 counts shoots its first
    // arrow in the same step, once the warm-up is over.
    CoolDownShoot = 0;
    sk.play(PowerAbility);
    if (GameObject* arrow = LegacySkeleton::free_element(SuperBullet)) {
      LegacySkeleton::launch(*arrow, transform(), 0.5f, sk.Power * -Speed);
      // For an aim of (0.6, -0.8) the shift is (-0.36, 0.8) times dash times kStep: up in full,
      // back at 0.6 of the strength.
      if (multishot && sk.Power.y < 0)
        hop(Vec2{-0.6f * sk.Power.x * dash * LegacySkeleton::kStep, -sk.Power.y * dash * LegacySkeleton::kStep});
    }
  }
}

void Arc::late_update() {
  LineRenderer* line = ArcFil.get();
  if (!line || line->position_count() < 3 || !AttachFil1 || !AttachFil2) return;
  auto at = [](const GameObject* o) { return Vec3{o->transform().position2(), kStringZ}; };
  const Vec3 top = at(AttachFil1.get()), bottom = at(AttachFil2.get());
  // Until the draw passes 35 the middle point sits on the top end, which makes the string a
  // straight line. In the flurry it bends from count 11.
  const bool drawn = CoolDownShoot / reduce > kStringDrawnAbove && Bras;
  line->set_position(0, top);
  line->set_position(1, drawn ? at(Bras->game_object()) : top);
  line->set_position(2, bottom);
}

}  // namespace hf
