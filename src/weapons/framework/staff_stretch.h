// The stretch that the staves share, the staff kit's and the first-generation one's: while it
// grows, each free step lengthens the staff along its x axis, slides the first hand's hinge
// along it (ever faster) and makes its hits harder; a contact with a fighter or a weapon pauses
// the growth for a moment, a contact with the ground pushes the owner off it and skips one
// step; at its end the staff shrinks back and its contact values are put back.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/hit_values.h"

namespace hf {

class CollisionWeapon;

class StaffStretch {
 public:
  static constexpr float kAnchorShift = 700;  // the hand's hinge moves by elarge / 700 a growth step
  static constexpr float kWeaponGrowth = 0.3f, kHeadGrowth = 0.5f, kLimbGrowth = 0.3f;  // per growth step
  static constexpr float kShrink = 5;         // each shrinking step closes a fifth of the gap
  static constexpr float kSoundDelay = 0.2f;  // seconds between two ground sounds
  static constexpr float kContactVolume = 0.2f;

  HitValues weap{};  // as saved
  float elarge = 0;     // the growing shift of the hand's hinge
  float expens = 0.1f;  // its growth per step
  float defautSize = 0;  // the x scale when the stretch began
  bool impact = false, impactsol = false, setIMpact = false, soundReady = true;
  std::vector<ClipRef> Contact;  // ground sounds, one drawn at random

  // Whether touching `o` pauses the growth: a fighter's body part or a weapon.
  static bool pauses_growth(const GameObject& o);

  void soundEmit() { soundReady = true; }
  void setEl() {
    setIMpact = false;
    impact = false;
  }

 protected:
  void save_contact_values(const CollisionWeapon* cw);
  void restore_contact_values(CollisionWeapon* cw) const;
  // A growing step: when nothing touches, the staff `growth` longer, the hand's hinge slid and
  // the hits `damage_growth` harder; after a ground contact, its sound at most once per 0.2 s.
  void grow_step(Component& host, Transform& staff, HingeJoint2D* hand, CollisionWeapon* cw, float growth,
                 float damage_growth, AudioSource* source);
  // A shrinking step, back toward defautSize.
  void shrink_step(Transform& staff) const;
  // A continuing contact during the stretch: the ground moves each of `pushed` by pushForce x
  // the step along the line from the staff to the contact point; a fighter or a weapon pauses
  // the growth until `impact_delay` seconds later.
  void staff_contact(Component& host, const Collision2D& c, Vec2 staff_at, bool ground, bool hit,
                     std::initializer_list<Rigidbody2D*> pushed, float pushForce, float impact_delay);
};

}  // namespace hf
