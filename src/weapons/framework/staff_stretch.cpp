/*
 * Drives a staff's stretch through flags that contacts raise and growing steps read. staff_contact
 * sets impact or impactsol, and the next grow_step accordingly lengthens the staff, stands still
 * or uses up the ground flag. The hit values raised on the CollisionWeapon while growing come down
 * again only through restore_contact_values, so save_contact_values has to run before the first
 * growing step.
 */
#include "weapons/framework/staff_stretch.h"

#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/hit_values.h"

namespace hf {

namespace {
constexpr float kZeroLength = 0.00001f;  // metres: a shorter direction counts as none
}

bool StaffStretch::pauses_growth(const GameObject& o) {
  return o.compare_tag(strings::kTagHead) || o.compare_tag(strings::kTagLimb) || o.compare_tag(strings::kTagSmallLimb) ||
         o.compare_tag(strings::kTagWeapon);
}

void StaffStretch::save_contact_values(const CollisionWeapon* cw) {
  if (cw) weap = hit_values_of(*cw);
}

void StaffStretch::restore_contact_values(CollisionWeapon* cw) const {
  if (cw) set_hit_values(*cw, weap);
}

void StaffStretch::grow_step(Component& host, Transform& staff, HingeJoint2D* hand, CollisionWeapon* cw, float growth,
                             float damage_growth, AudioSource* source) {
  if (!impact && !impactsol) {
    Vec3 s = staff.local_scale();
    s.x += growth;
    staff.set_local_scale(s);
    // The shift uses elarge before it is raised: from elarge 0 and expens 0.1 the anchor moves by
    // 0, then 0.1 / 700, then 0.2 / 700.
    if (hand) hand->set_anchor({hand->anchor().x - elarge / kAnchorShift, 0});
    elarge += expens;
    if (cw) {
      cw->DAMAGE += damage_growth;
      cw->chocpowerWeapon += kWeaponGrowth;
      cw->chocpowerTete += kHeadGrowth;
      cw->chocpowerMember += kLimbGrowth;
      cw->chocpowerSmallMember += kLimbGrowth;
    }
  } else if (impactsol) {
    // Reached even while impact is set; impact alone enters neither branch, so that step changes
    // nothing.
    impactsol = false;
    if (soundReady) {
      soundReady = false;
      if (!Contact.empty())
        play_clip(source, Contact[static_cast<size_t>(rng().range(0, static_cast<int>(Contact.size())))], kContactVolume);
      host.invoke("soundEmit", kSoundDelay, [this] { soundEmit(); });
    }
  }
}

void StaffStretch::shrink_step(Transform& staff) const {
  Vec3 s = staff.local_scale();
  // From x scale 11 toward 1 the steps give 9, 7.4, 6.12: ever smaller, closing in on defautSize
  // without a final snap to it.
  s.x += (defautSize - s.x) / kShrink;
  staff.set_local_scale(s);
}

void StaffStretch::staff_contact(Component& host, const Collision2D& c, Vec2 staff_at, bool ground, bool hit,
                                 std::initializer_list<Rigidbody2D*> pushed, float pushForce, float impact_delay) {
  if (ground) {
    if (c.contact_count > 0) {
      Vec2 d = c.contacts[0].point - staff_at;
      const float len = d.length();
      // A contact point on the staff's own position gives no direction; the zero vector avoids a
      // division by zero and adds no push.
      d = len > kZeroLength ? d * (1 / len) : Vec2{};
      for (Rigidbody2D* b : pushed)
        if (b) b->move_position(b->position() + d * (pushForce * game_time().fixed_delta_time));
    }
    impactsol = true;
  } else if (hit) {
    impact = true;
    // Keeps a single setEl pending; otherwise each further contact step would schedule one more,
    // and a late one would cut a later pause short.
    if (!setIMpact) {
      setIMpact = true;
      host.invoke("setEl", impact_delay, [this] { setEl(); });
    }
  }
}

}  // namespace hf
