/*
 * Turns a fighter's input into a unit aim, steers bodies by it and passes on one power hit per
 * release. In each step the aim is read, normalised and remembered before arm(), release() and
 * take_release() run. PowerhitReady and directionChosen carry the hit between those calls, and
 * timeFirsAtt holds arming back during the warm-up. The static helpers that take a pointer do
 * nothing on null.
 */
#include "weapons/legacy/legacy_skeleton.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf {

// A source that is already set is kept, and without `own_body` so is `rb`.
void LegacySkeleton::set_up(Component& self, bool own_body) {
  if (!source)
    if (GameObject* shared = find_object(strings::kSharedSoundObject)) source = shared->get_component<AudioSource>();
  Manager = find_object(strings::kGameStateObject);
  GameManag = Manager ? Manager->get_component<GameManager>() : nullptr;
  gameManager = GameManag;
  if (own_body) rb = self.game_object()->get_component<Rigidbody2D>();
  for (auto& part : ob) detach(part.get());
}

void LegacySkeleton::drive_by(PlayerDirection& carrier, bool bot) {
  DirPlayer = &carrier;
  PlayerOneOrTwo = true;
  botDriven = bot;
}

void LegacySkeleton::read_input() {
  // Without a carrier the stored direction is left alone, so an aim set beforehand stays in force.
  if (!PlayerOneOrTwo) return;
  PlayerDirection* pd = DirPlayer.get();
  if (!pd) return;
  if (pd->AI || botDriven) {
    // The scale drops out in normalise(), unless it brings the length down to the zero limit.
    // JoystickOnZero is not written for a bot and keeps its earlier value.
    direction = pd->direction * kBotAimScale;
    return;
  }
  if (FloatingJoystick* stick = rightJoystick.get()) {
    direction = stick->direction();
    // True while the stick is touched, which makes release() wait until it is let go.
    JoystickOnZero = stick->is_touching();
  } else {
    // The hub keeps the raw stick four times over.
    direction = pd->directionJoy * 0.25f;
    JoystickOnZero = pd->JoystickTouch;
  }
}

void LegacySkeleton::normalise() {
  const float len = direction.length();
  // (3, 4) has length 5 and becomes (0.6, 0.8). Tiny lengths become exactly zero, which avoids
  // dividing by zero and lets aiming() compare with 0.
  direction = len > kZeroLength ? direction * (1 / len) : Vec2{};
}

void LegacySkeleton::remember_aim() {
  // A release comes when the direction is already zero, so the hit needs this last real aim.
  if (aiming()) Power = direction;
}

void LegacySkeleton::aim() {
  read_input();
  normalise();
  remember_aim();
}

void LegacySkeleton::aim_steered(bool steer) {
  read_input();
  normalise();
  if (steer) push(rb.get(), direction, maniment);
  remember_aim();
}

void LegacySkeleton::count(int& cooldown, int* shot, float speed) {
  if (shot) ++*shot;
  --cooldown;
  ++timeFirsAtt;
  // Tested after the decrement: 221 falls to 220 and no longer carries. A speed of 10 moves the
  // body 0.2 per step along a unit aim.
  if (cooldown > kCarriedAbove) shift(rb.get(), Power * (speed * kStep));
}

void LegacySkeleton::push(Rigidbody2D* body, Vec2 aim, float factor) {
  if (body) body->add_force(aim * factor * kStep);
}

void LegacySkeleton::arm(bool gate) {
  // A normalised aim has squared length 1 or 0, so any real aim passes. Once set, the flag stays
  // until release() clears it.
  if (gate && direction.sqr_length() > kArmSquared && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
}

void LegacySkeleton::release(bool gate, bool aim_is_zero) {
  if (gate && aim_is_zero && PowerhitReady && !JoystickOnZero) {
    // Disarming here means the next release needs a fresh aim first.
    PowerhitReady = false;
    directionChosen = true;
  }
}

bool LegacySkeleton::take_release() {
  if (!directionChosen) return false;
  directionChosen = false;
  return true;
}

void LegacySkeleton::play(const std::shared_ptr<AudioClip>& clip, float volume) const {
  if (AudioSource* s = source.get(); s && clip) s->play_one_shot(clip, volume);
}

GameObject* LegacySkeleton::free_element(const std::vector<Ref<GameObject>>& pool) {
  for (const auto& e : pool)
    if (GameObject* o = e.get(); o && !o->active_self()) return o;
  return nullptr;
}

void LegacySkeleton::fill_pool(std::vector<Ref<GameObject>>& pool) {
  // An empty pool or a missing template leaves the pool as it is.
  if (pool.empty() || !pool[0]) return;
  GameObject* first = pool[0].get();
  for (size_t i = 1; i < pool.size(); ++i) pool[i] = engine().clone(first, first->parent_object());
  // Read before element 0 is detached; the clones get this value as their local scale after their
  // own detaching.
  const Vec3 scale = first->transform().local_scale();
  detach(first);
  for (size_t i = 1; i < pool.size(); ++i) {
    if (!pool[i]) continue;
    detach(pool[i].get());
    pool[i]->transform().set_local_scale(scale);
  }
}

void LegacySkeleton::detach(GameObject* o) {
  if (o) o->transform().set_parent(nullptr, true);
}

void LegacySkeleton::launch(GameObject& o, const Transform& at, float along_up, Vec2 impulse) {
  const float a = at.rotation() / 57.29578f;
  // The object's own y axis in world space: 0 degrees gives (0, 1) and 90 degrees gives (-1, 0).
  const Vec2 up{-std::sin(a), std::cos(a)};
  launch_at(o, at.position2() + up * along_up, at.rotation(), impulse);
}

float LegacySkeleton::angle_of(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

void LegacySkeleton::place(GameObject& o, Vec2 at, float degrees) {
  Transform& t = o.transform();
  // Only x and y change; the object keeps its depth.
  t.set_position(Vec3{at, t.position().z});
  t.set_rotation(degrees);
  if (auto* body = o.get_component<Rigidbody2D>()) {
    body->set_position(t.position2());
    body->set_rotation(t.rotation());
    body->set_velocity({});
    body->set_angular_velocity(0);
  }
}

void LegacySkeleton::launch_at(GameObject& o, Vec2 at, float degrees, Vec2 impulse) {
  // The object may still be active from its last launch, so it is switched off, moved and switched
  // on afresh. The impulse must come after place(), which zeroes the velocity.
  o.set_active(false);
  place(o, at, degrees);
  o.set_active(true);
  if (auto* body = o.get_component<Rigidbody2D>()) body->add_force(impulse, ForceMode::Impulse);
}

void LegacySkeleton::shift(Rigidbody2D* body, Vec2 delta) {
  if (body) body->move_position(body->position() + delta);
}

void LegacySkeleton::stop(Rigidbody2D* body) {
  if (body) body->set_velocity({});
}

void LegacySkeleton::constrain(Rigidbody2D* body, unsigned constraints) {
  if (body) body->set_constraints(constraints);
}

void LegacySkeleton::tint(SpriteRenderer* s, Color c) {
  if (s) s->color = c;
}

void LegacySkeleton::show(GameObject* o, bool on) {
  if (o) o->set_active(on);
}

bool LegacySkeleton::on_fighter_body(int layer) {
  for (int l : layers::kTeamBody)
    if (l == layer) return true;
  return false;
}

void LegacySkeleton::brake_on_weapon(const Collision2D& c, Rigidbody2D* body, int& stop_counter) {
  if (!c.game_object || !c.game_object->compare_tag(strings::kTagWeapon)) return;
  if (body) body->set_velocity(body->velocity() * (1 / kContactBrake));
  // A new contact sets the count back to 3 instead of adding to it. With no other forces a speed
  // of 13 drops to 10 here, then to about 7.1, 5.1 and 3.6 in brake_step().
  stop_counter = kBrakeSteps;
}

void LegacySkeleton::brake_step(Rigidbody2D* body, int& stop_counter) {
  if (stop_counter <= 0) return;
  --stop_counter;
  if (body) body->set_velocity(body->velocity() * (1 / kStepBrake));
}

}  // namespace hf
