// A damaging area: on contact (solid form) or overlap (trigger form) it hurts the struck body
// part by the part-weighted rule, then stays inert for a fixed number of physics steps. The
// damage carrier of many spawned effects and some weapon parts.
#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

class Collider2D;
class GameManager;

// The team flags (ContactBlue .. ContactPurple: teams 0 to 3 whose bodies it hurts; none set
// means every fighter) come from AreaContact, which the effect binding rewrites.
class ColisionAera : public Behaviour<ColisionAera>, public AreaContact {
 public:
  float DAMAGE = 0;
  int32_t time = 0;  // physics steps until the area accepts a hit again
  Ref<GameManager> GameManag;
  bool RemoveCollider = false;  // false: a trigger hit also switches the collider off meanwhile
  int32_t DefaultTime = 30;     // physics steps of inertness after a hit
  bool Sound = false;
  bool perceInvicible = false;  // the trigger form also hits the untouchable layer
  Ref<AudioSource> source;
  ClipRef ColSound1 = nullptr, ColSound2 = nullptr, ColSound3 = nullptr;
  bool getData = false;
  Ref<Collider2D> collidObj;

  void awake() override;
  void start() override;
  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void on_trigger_enter(Collider2D& other) override;

  // Switches the component off and its collider on (the area is armed again).
  void enabscript();

 private:
  void survival_swap();
  void find_sound();
  bool body_of_flagged_team(int layer) const;
  bool any_flag() const { return ContactBlue || ContactRed || ContactGreen || ContactPurple; }
  void hit_sound();
};

}  // namespace hf
