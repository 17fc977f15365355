/*
 * Runs the crossbow on two counters. CooldownUlt falls every physics step and opens the special
 * bolt once it is below zero; CoolDownShoot rises while the stick is aimed and, as a share of
 * SHOT_TIME, sets the constant shot, the sight's brightness and the draw of the string. The
 * physics step reads the stick before it decides on shots, and late_update then lays the sight and
 * string over the final positions.
 */
#include "weapons/legacy/arbalet.h"

#include <cmath>

#include "platform/engine/random.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0, 0, 0, 1};
constexpr Color kBombReady{1, 0, 1, 1};
constexpr Color kMultiReady{1, 0, 0, 1};
constexpr float kStringZ = -2;
constexpr float kDegrees = 57.29578f;
}  // namespace

void arbalet::start() {
  sk.set_up(*this, true);
  if (BulletUlt) LegacySkeleton::detach(BulletUlt->game_object());
  for (auto& o : remove) LegacySkeleton::detach(o.get());
  power = rng().range(0, 2);
  tint_loaded();
  invoke("init", kPoolFillDelay, [this] { init(); });
}

void arbalet::init() { LegacySkeleton::fill_pool(SuperBullet); }

void arbalet::tint_loaded() {
  if (gunsprite) gunsprite->color = power == kBombBolt ? kBombReady : kMultiReady;
}

// The cast keeps the fraction: 15 counts of 60 give 0.25, where integer division would give 0. A
// SHOT_TIME of zero or less counts as fully charged and avoids the division.
float arbalet::charge() const { return SHOT_TIME > 0 ? static_cast<float>(CoolDownShoot) / SHOT_TIME : 1; }

void arbalet::fixed_update() {
  // 1. Counters.
  const int old = CooldownUlt--;
  if (sk.timeFirsAtt > 0 && sk.aiming()) ++CoolDownShoot;
  ++sk.timeFirsAtt;

  // 2. The reload ends: a bomb bolt still in flight cannot be loaded again.
  if (old == 0) {
    // The counter goes on falling below zero, so this runs once per reload. It also runs on the
    // first step, since CooldownUlt starts at 0.
    if (BulletUlt && BulletUlt->game_object()->active_self()) power = kMultiBolt;
    tint_loaded();
  }

  // 3. Input.
  sk.read_input();
  sk.normalise();
  if (sk.aiming()) LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  sk.remember_aim();

  // 4-5. The special bolt.
  const bool gate = CooldownUlt < 0;
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (sk.take_release()) {
    // The body is launched with half the strength of a constant shot. Sound and body both depend
    // on power, so the next bolt is drawn only after them; its colour stays hidden under the
    // reload tint until the reload ends.
    CooldownUlt = kReload;
    if (gunsprite) gunsprite->color = kReloadTint;
    if (Rigidbody2D* bolt = (power == kBombBolt ? BulletUlt : BulletUlt2).get()) {
      LegacySkeleton::launch(*bolt->game_object(), transform(), 0, sk.Power * (Speed * -0.5f));
      sk.play(power == kBombBolt ? bomb : mult);
    }
    power = rng().range(0, 2);
  }

  // 6. The sight brightens with the shot counter, and goes when the stick rests.
  if (SpriteRenderer* s = viseur.get()) {
    if (sk.aiming()) {
      if (viseurPoint)
        viseurPoint->transform().set_rotation(std::atan2(sk.Power.y, sk.Power.x) * kDegrees - angleRot);
      const float r = charge();
      s->color = sk.PlayerOneOrTwo ? Color{r, r, 0, r * 0.5f} : Color{0, r, r, r * 0.5f};
    } else {
      s->color.a = 0;
    }
  }

  // 7. The constant shot.
  if (sk.timeFirsAtt > LegacySkeleton::kWarmUpSteps && sk.aiming() && CoolDownShoot >= SHOT_TIME) {
    // The counter restarts even when the pool has no free bolt, so that shot is skipped and a full
    // SHOT_TIME passes before the next try.
    CoolDownShoot = 0;
    if (GameObject* bolt = LegacySkeleton::free_element(SuperBullet)) {
      LegacySkeleton::launch(*bolt, transform(), 0.5f, sk.Power * -Speed);
      sk.play(shot);
    }
  }
}

void arbalet::late_update() {
  if (viseurPoint) viseurPoint->transform().set_position(Vec3{transform().position2(), viseurPoint->transform().position().z});
  LineRenderer* line = ArcFil.get();
  for (auto& a : AttachFil)
    if (!a) return;
  if (!line || line->position_count() < 3) return;
  auto at = [this](int i) { return AttachFil[static_cast<size_t>(i)]->transform().position2(); };
  const float c = charge();
  line->set_position(0, Vec3{at(0), kStringZ});
  // The middle of the string slides from the rest point to the full draw: at a charge of 0.5 it
  // lies halfway between them.
  line->set_position(1, Vec3{at(2) + (at(3) - at(2)) * c, kStringZ});
  line->set_position(2, Vec3{at(1), kStringZ});
  const Color col = sk.PlayerOneOrTwo ? Color{c, c, 0, 1} : Color{0, c, c, 1};
  line->start_color = line->end_color = col;
}

}  // namespace hf
