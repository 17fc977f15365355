// Twin blades, one in each hand. The ability throws the first blade still in hand; a thrown
// blade is pulled back to its hand and re-attached when close. A charge builds over 200 steps;
// full, and with a blade out, an electric line joins the blades for 50 steps. An indicator
// above the head grows and brightens with the charge.
#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/followers.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/teleportable.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BladesCont : public BehaviourOf<BladesCont, WeaponController> {
 public:
  static constexpr float kIndicatorGrowth = 0.57f;  // the indicator's scale at a full charge
  static constexpr float kCatchSquared = 25;        // squared metres from its hand
  static constexpr int kNoCatchSteps = 30;          // a blade is re-attached only after these
  static constexpr float kSquaredSpeedCap = 2500;
  static constexpr float kElecHeight = 1.176f, kElecDepth = 4.337f;

  std::array<Ref<HingeJoint2D>, 2> hjs;  // one per hand
  std::array<Ref<SpriteRenderer>, 2> sp;
  Ref<SpriteRenderer> spIndic;
  Ref<ABILITY_CLASS> DashAttack;
  std::array<Ref<Rigidbody2D>, 2> rbBlades;
  std::array<Ref<teleportable>, 2> telep;
  Ref<suiveur> Indic;
  float tempo = 0;
  float Dist1 = 0, Dist2 = 0;
  int32_t DelayUlt = 200;
  int32_t DurationUlt = 50;
  Ref<LineRenderer> Line;
  Ref<GameObject> elec;
  int32_t Count1 = 0, Count2 = 0;
  float retrunspeed = 0;
  Ref<Effect> eff;
  Ref<AudioSource> source;
  ClipRef elecLine = nullptr;

  BladesCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void awake() override;
  void start() override;
  void on_disable() override;
  void fixed_update() override;

  Rigidbody2D* hand(int i) const { return playDir ? playDir->mainsR[static_cast<size_t>(i)].get() : nullptr; }
  bool in_hand(int i) const { return hjs[static_cast<size_t>(i)] && hjs[static_cast<size_t>(i)]->enabled(); }
  // The x scale divisor of the electric area for a line of squared length L.
  static float elec_divisor(float L);

 private:
  void set_line_points();
  void line_on(bool on);
  void charge();
  void pull_back(int i, float d, int32_t& count);
};

class BladesAbility : public BehaviourOf<BladesAbility, KitAbility> {
 public:
  static constexpr float kThrowFactor = 1.3f, kSpinFactor = 5;

  Ref<BladesCont> blades;
  float TotalTime = 0;
  ClipRef lance = nullptr;
  float LaunchSpeed = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }
};

}  // namespace hf
