#include "weapons/legacy/baton.h"

#include "core/names.h"
#include "platform/engine/random.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0.7f, 0.7f, 0.7f, 1};
constexpr int kHeld = 150;  // no aim is remembered and nothing arms above this count
constexpr float kGrowth = 0.1f;          // x scale per growth step
constexpr float kDamageGrowth = 0.0005f;  // DAMAGE per growth step
constexpr float kImpactDelay = 0.2f;      // seconds a hit pauses the growth

bool is_ground(const GameObject& o) {
  // The map's tiles, platforms among them, carry the ground tags; movable blocks their own.
  return o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagBounceGround) ||
         o.compare_tag(strings::kTagBlock);
}
}  // namespace

void baton::start() {
  save_contact_values(dataWeapon.get());
  LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1});
  sk.set_up(*this, true);
  // The anchor slides along the staff while it grows; the hand end of the joint must stay put,
  // or each slide would re-seat the joint wherever the staff has drifted to and the staff would
  // come loose from the hand for good.
  if (HingeJoint2D* j = jointMain1.get()) j->set_auto_configure_connected_anchor(false);
}

float baton::length() const { return transform().local_scale().x; }

void baton::set_length(float x) {
  Vec3 s = transform().local_scale();
  s.x = x;
  transform().set_local_scale(s);
}

void baton::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  // The aim of the step before, with no step factor: the staff one way, the hands apart.
  const Vec2 aim = sk.direction;
  if (Rigidbody2D* b = sk.rb.get()) b->add_force(aim * speed);
  if (Rigidbody2D* b = main1.get()) b->add_force(aim * sk.maniment);
  if (Rigidbody2D* b = main2.get()) b->add_force(aim * -sk.maniment);

  sk.read_input();
  sk.normalise();
  if (!(sk.aiming() && Cooldown >= kHeld)) {
    sk.remember_aim();
    sk.arm(Cooldown <= 0);
    sk.release(Cooldown <= 0, !sk.aiming());
  }
  if (sk.take_release()) {
    sk.play(PowerAbility);
    Cooldown = kReload;
    LegacySkeleton::tint(ImageIsReady.get(), kReloadTint);
    if (Rigidbody2D* b = sk.rb.get()) b->set_constraints(b->constraints() | Constraints::FreezeRotation);
    elarge = 0;
    defautSize = length();
    abilityElarg = true;
    ThrownPart::swap_layer(game_object(), true);
    impact = impactsol = false;
  }
  if (abilityElarg) stretch();
  if (Cooldown == 0) LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1});
}

void baton::stretch() {
  if (Cooldown > elargeTime) {
    grow_step(*this, transform(), jointMain1.get(), dataWeapon.get(), kGrowth, kDamageGrowth, sk.source.get());
  } else {
    shrink_step(transform());
  }
  if (Cooldown == static_cast<int>(elargeTime) - 10) {
    abilityElarg = false;
    if (HingeJoint2D* j = jointMain1.get()) j->set_anchor({0, 0});
    if (Rigidbody2D* b = sk.rb.get()) b->set_constraints(b->constraints() & ~Constraints::FreezeRotation);
    set_length(kRestLength);
    ThrownPart::swap_layer(game_object(), false);
    restore_contact_values(dataWeapon.get());
  }
}

void baton::on_collision_stay(const Collision2D& c) {
  if (!abilityElarg || !c.game_object) return;
  staff_contact(*this, c, transform().position2(), is_ground(*c.game_object), pauses_growth(*c.game_object),
                {corps1.get(), corps2.get(), tete.get()}, pushForce, kImpactDelay);
}

}  // namespace hf
