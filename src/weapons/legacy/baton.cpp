#include "weapons/legacy/baton.h"

#include "core/names.h"
#include "platform/engine/random.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0.7f, 0.7f, 0.7f, 1};
constexpr int kHeld = 150;  // no aim is remembered and nothing arms above this count
constexpr float kGrowth = 0.1f, kAnchorShift = -700, kShrink = 5;
constexpr float kDamageGrowth = 0.0005f, kWeaponGrowth = 0.3f, kHeadGrowth = 0.5f, kLimbGrowth = 0.3f;
constexpr float kImpactDelay = 0.2f, kSoundDelay = 0.2f;  // seconds
constexpr float kContactVolume = 0.2f;

bool is_ground(const GameObject& o) {
  // The map's tiles, platforms among them, carry the ground tags; movable blocks their own.
  return o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagBounceGround) ||
         o.compare_tag(strings::kTagBlock);
}
bool is_impact(const GameObject& o) {
  return o.compare_tag(strings::kTagHead) || o.compare_tag(strings::kTagLimb) || o.compare_tag(strings::kTagSmallLimb) ||
         o.compare_tag(strings::kTagWeapon);
}
}  // namespace

void baton::start() {
  save_contact_values();
  LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1});
  sk.set_up(*this, true);
  // The anchor slides along the staff while it grows; the hand end of the joint must stay put,
  // or each slide would re-seat the joint wherever the staff has drifted to and the staff would
  // come loose from the hand for good.
  if (HingeJoint2D* j = jointMain1.get()) j->set_auto_configure_connected_anchor(false);
}

void baton::save_contact_values() {
  if (CollisionWeapon* cw = dataWeapon.get())
    weap = {cw->DAMAGE, cw->chocpowerMember, cw->chocpowerSmallMember, cw->chocpowerTete, cw->chocpowerWeapon};
}

void baton::restore_contact_values() {
  if (CollisionWeapon* cw = dataWeapon.get()) {
    cw->DAMAGE = weap[0];
    cw->chocpowerMember = weap[1];
    cw->chocpowerSmallMember = weap[2];
    cw->chocpowerTete = weap[3];
    cw->chocpowerWeapon = weap[4];
  }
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
    if (!impact && !impactsol) {
      set_length(length() + kGrowth);
      if (HingeJoint2D* j = jointMain1.get()) j->set_anchor({j->anchor().x + elarge / kAnchorShift, 0});
      elarge += expens;
      if (CollisionWeapon* cw = dataWeapon.get()) {
        cw->DAMAGE += kDamageGrowth;
        cw->chocpowerWeapon += kWeaponGrowth;
        cw->chocpowerTete += kHeadGrowth;
        cw->chocpowerMember += kLimbGrowth;
        cw->chocpowerSmallMember += kLimbGrowth;
      }
    } else if (impactsol) {
      impactsol = false;
      if (soundReady) {
        soundReady = false;
        if (!Contact.empty()) sk.play(Contact[static_cast<size_t>(rng().range(0, static_cast<int>(Contact.size())))], kContactVolume);
        invoke("soundEmit", kSoundDelay, [this] { soundEmit(); });
      }
    }
  } else {
    set_length(length() + (defautSize - length()) / kShrink);
  }
  if (Cooldown == static_cast<int>(elargeTime) - 10) {
    abilityElarg = false;
    if (HingeJoint2D* j = jointMain1.get()) j->set_anchor({0, 0});
    if (Rigidbody2D* b = sk.rb.get()) b->set_constraints(b->constraints() & ~Constraints::FreezeRotation);
    set_length(kRestLength);
    ThrownPart::swap_layer(game_object(), false);
    restore_contact_values();
  }
}

void baton::on_collision_stay(const Collision2D& c) {
  if (!abilityElarg || !c.game_object) return;
  if (is_ground(*c.game_object)) {
    if (c.contact_count > 0) {
      Vec2 d = c.contacts[0].point - transform().position2();
      const float len = d.length();
      d = len > LegacySkeleton::kZeroLength ? d * (1 / len) : Vec2{};
      for (Rigidbody2D* b : {corps1.get(), corps2.get(), tete.get()})
        LegacySkeleton::shift(b, d * (pushForce * LegacySkeleton::kStep));
    }
    impactsol = true;
  } else if (is_impact(*c.game_object)) {
    impact = true;
    if (!setIMpact) {
      setIMpact = true;
      invoke("setEl", kImpactDelay, [this] { setEl(); });
    }
  }
}

void baton::setEl() {
  setIMpact = false;
  impact = false;
}

}  // namespace hf
