/*
 * Each pad splits a touch in two: the contact handler checks the other object's layer, stores what
 * the step needs and switches the per-step work on, and fixed_update sets the velocities and later
 * switches that work off. State set by the contact holds off further touches meanwhile: knockback
 * and a timed cooldown for the bumper, knockback for the damage pad, timeContact for the platform.
 * Sounds go through a shared source looked up in awake, and a missing one just leaves the pad
 * silent.
 */
#include "arena/pads/contact_pads.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

namespace {
AudioSource* shared_source() {
  GameObject* s = engine().find(strings::kSharedSoundObject);
  return s ? s->get_component<AudioSource>() : nullptr;
}
bool on_body_layer(const Collision2D& c) { return c.game_object && layers::is_body_layer(c.game_object->layer()); }
float length_squared(Vec2 v) { return v.x * v.x + v.y * v.y; }
}  // namespace

// ---- bumper ----

void bumper::awake() {
  if (!source) source = shared_source();
  imageScaleVar = imageScale;
}

void bumper::picture(float s) {
  if (GameObject* i = image.get()) i->transform().set_local_scale(Vec3{s, s, kPictureDepth});
}

void bumper::on_collision_enter(const Collision2D& c) {
  if (!on_body_layer(c) || knockback || cooldown) return;
  cooldown = true;
  perso = c.game_object->get_component_in_parent<CharHP>();
  colBody = perso && perso->corps ? perso->corps->game_object() : nullptr;
  knockback = true;
  imageScaleVar = imageScale * kPulse;
  picture(imageScaleVar);
  // A Ref instead of a bare this, so the delayed call does nothing once the bumper is gone.
  Ref<bumper> self(this);
  invoke("knockReturn", kCooldown, [self] {
    if (self) self->knockReturn();
  });
  if (br) br->set_enabled(true);
}

// The first step after a touch throws the torso and returns; the later ones shrink the picture.
// With a rest size of 1 it goes 1.5, 1.36, 1.24, 1.13, 1.02, 0.93, so the fifth shrink falls below
// rest, switches br off and restores the exact size.
void bumper::fixed_update() {
  if (knockback) {
    knockback = false;
    CharHP* hp = perso.get();
    Rigidbody2D* torso = hp ? hp->corps.get() : nullptr;
    if (torso) {
      Vec2 d = torso->position() - transform().position2();
      const float len = std::sqrt(length_squared(d));
      // A torso right at the centre has no direction: it gets zero velocity, and the division by
      // zero is avoided.
      d = len <= 1e-5f ? Vec2{} : d * (1 / len);
      torso->set_velocity(d * kThrowSpeed);
    }
    if (source && bump) source->play_one_shot(bump, 0.8f);
    return;
  }
  imageScaleVar /= kPulseShrink;
  picture(imageScaleVar);
  if (imageScaleVar < imageScale) {
    if (br) br->set_enabled(false);
    picture(imageScale);
  }
}

void bumper::knockReturn() {
  cooldown = false;
  picture(imageScale);
}

// ---- damage pad ----

void damageFunc::awake() {
  GameManag = GameManager::get();
  if (!source) source = shared_source();
}

void damageFunc::on_collision_enter(const Collision2D& c) {
  if (on_body_layer(c)) {
    if (Stop || knockback) return;
    perso = c.game_object->get_component_in_parent<CharHP>();
    knockback = true;
    set_enabled(true);
    // Without contact points the direction is zero, which stops the torso and gives the pad no
    // recoil.
    dirKnockBack = c.contact_count > 0 ? c.contacts[0].normal * -1.0f : Vec2{};
    if (source && !soundHit.empty()) {
      const int n = static_cast<int>(soundHit.size());
      const int i = rng().range(0, rng().range(0, n));
      source->play_one_shot(soundHit[static_cast<size_t>(i)], 0.3f);
    }
    return;
  }
  const float s2 = length_squared(c.relative_velocity);
  GameObject* s = engine().find(strings::kSharedSoundObject);
  if (!s) return;
  const float d2 = length_squared(s->transform().position2() - transform().position2());
  // Both gates compare squares: an impact faster than 20 m/s, less than about 31.6 m from the
  // shared sound object. The volume falls with distance, from 0.3 beside that object to 0.225 at
  // d2 = 500.
  if (s2 > 400 && d2 < 1000 && source && !touchGround.empty()) {
    const int i = rng().range(0, static_cast<int>(touchGround.size()));
    source->play_one_shot(touchGround[static_cast<size_t>(i)], (1 - d2 / 2000) * std::min(s2 / 1000, 0.3f));
  }
}

void damageFunc::fixed_update() {
  if (!knockback) return;
  knockback = false;
  CharHP* hp = perso.get();
  if (hp && hp->corps) hp->corps->set_velocity(dirKnockBack * kKnockSpeed);
  if (rb) rb->set_velocity(rb->velocity() - dirKnockBack * kRecoil);
  GameManager* gm = GameManag.get();
  if (hp && gm && gm->HealthBar) hp->ApplyDamage(gm->damageMult * kDamage);
  set_enabled(false);
}

// ---- push platform ----

void AdvancePlatform::awake() { source = shared_source(); }

void AdvancePlatform::on_collision_enter(const Collision2D& c) {
  // A running countdown ignores new touches, so they cannot prolong the journey.
  if (!c.game_object || timeContact > 0) return;
  const GameObject* o = c.game_object;
  if (!layers::is_body_layer(o->layer()) && o->layer() != layers::kProp && !o->compare_tag(strings::kTagWeapon)) return;
  timeContact = kTravelSteps;
  set_enabled(true);
  if (source && snd) source->play_one_shot(snd, 0.3f);
  if (rb) {
    rb->set_body_type(BodyType::Dynamic);
    rb->set_linear_drag(0);
  }
  if (sp) sp->color = col[0];
}

void AdvancePlatform::fixed_update() {
  if (rb) rb->set_velocity(transform().up() * speed);
  if (--timeContact <= 0) {
    timeContact = 0;
    set_enabled(false);
    // The body stays dynamic after the journey, so this high drag is what brakes it.
    if (rb) rb->set_linear_drag(kRestDrag);
    if (sp) sp->color = col[1];
  }
}

}  // namespace hf
