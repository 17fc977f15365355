/*
 * Each step pushes the body with the previous aim, reads the new one and, once Cooldown is 0 or
 * below, lets a release cast the drawn power hit. A cast launches a free object from the pool of
 * StatePower, restarts the reload, draws the next state at once and shows white. That state's tint
 * appears when Cooldown reaches exactly 0, where the harp first tries to swap a state whose pool
 * is busy. StatePower also indexes the three tints, so it must stay within 0 to 2.
 */
#include "weapons/legacy/baguette.h"

#include <cmath>

#include "platform/engine/random.h"

namespace hf {

namespace {
constexpr Color kStateTint[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
constexpr float kCrateTurn = 45, kCrateBack = -1, kTeleportFactor = -1.2f;

bool first_in_use(const std::vector<Ref<GameObject>>& pool) { return !pool.empty() && pool[0] && pool[0]->active_self(); }

// `v` in the axes of an object turned `degrees` about z.
Vec2 own_axes(Vec2 v, float degrees) {
  const float r = degrees / 57.29578f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}
}  // namespace

void Baguette::start() {
  sk.set_up(*this, true);
  // The harp keeps the StatePower it was given. The tint is shown here because Cooldown starts at
  // 0 and is decremented before fixed_update compares it, so that test first matches after a cast.
  if (harp) {
    show_state(kStateTint[StatePower]);
  } else {
    if (Baguet) TrailBaguette = Baguet->get_component<ParticleSystem>();
    StatePower = rng().range(0, 3);
    show_state(kStateTint[StatePower]);
  }
}

// The harp shows the drawn power hit on its sprite, the wand on its trail.
void Baguette::show_state(Color c) {
  if (harp)
    LegacySkeleton::tint(image.get(), c);
  else if (ParticleSystem* ps = TrailBaguette.get())
    ps->config.start_color = c;
}

void Baguette::redraw_in_use() {
  // The tests run in rising state order, so a state redrawn upwards is tested again below: a busy
  // attack may become 1, which a busy crate pool then turns into 2 or 0.
  if (StatePower == kAttack && first_in_use(arrow)) StatePower = rng().range(1, 3);
  if (StatePower == kCrate && first_in_use(caisse)) StatePower = rng().range(0, 2) == 1 ? kTeleport : kAttack;
  if (StatePower == kTeleport && first_in_use(Teleportation)) StatePower = rng().range(0, 2);
}

void Baguette::fixed_update() {
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);  // the aim of the step before
  ++sk.timeFirsAtt;
  --Cooldown;
  sk.aim();
  if (Cooldown == 0) {
    if (harp) redraw_in_use();
    show_state(kStateTint[StatePower]);
  }
  if (harp && sk.direction.x != 0)
    if (SpriteRenderer* s = image.get()) s->flip_y = sk.direction.x < 0;
  const bool gate = Cooldown <= 0;
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (sk.take_release()) cast();
}

void Baguette::cast() {
  // Set before the pool is searched, so a cast that finds no free object still costs the whole
  // reload.
  Cooldown = COOLDOWN;
  const Vec2 at = transform().position2();
  const float turned = transform().rotation();
  switch (StatePower) {
    case kAttack:
      if (GameObject* o = LegacySkeleton::free_element(arrow)) {
        LegacySkeleton::launch_at(*o, at, LegacySkeleton::angle_of(sk.Power), sk.Power * speedUlt1);
        sk.play(PowerAbilityAttack, vol);
      }
      break;
    case kCrate:
      if (GameObject* o = LegacySkeleton::free_element(caisse)) {
        const Vec2 push = harp ? sk.Power * speedUlt2 : own_axes({-speedUlt2, -speedUlt2}, turned);
        LegacySkeleton::launch_at(*o, at, turned, push);
        // For a wand turned 0 degrees the push is (-60, -60), the crate sits at 45 degrees and its
        // centre moves by about (-0.71, -0.71), one unit along that push.
        const float crate = turned + kCrateTurn;
        const Vec2 back = at + own_axes({kCrateBack, 0}, crate);
        o->transform().set_rotation(crate);
        o->transform().set_position(Vec3{back, o->transform().position().z});
        if (auto* b = o->get_component<Rigidbody2D>()) {
          b->set_rotation(crate);
          b->set_position(back);
        }
        sk.play(PowerAbilityShield, vol);
      }
      break;
    case kTeleport:
      if (GameObject* o = LegacySkeleton::free_element(Teleportation)) {
        LegacySkeleton::launch_at(*o, at, turned,
                                  own_axes({kTeleportFactor * speedUlt3, kTeleportFactor * speedUlt3}, turned));
        sk.play(PowerAbilityTeleport, vol);
      }
      break;
    default: break;
  }
  StatePower = rng().range(0, 3);
  show_state(Color::white());
}

}  // namespace hf
