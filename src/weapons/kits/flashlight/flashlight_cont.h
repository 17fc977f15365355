// The flashlight: held in one hand, with two abilities, one loaded at random after every
// cooldown: a beam that pushes and burns the fighters it touches, and a blinking light cone
// that grows until it meets an obstacle.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class flashlightCont : public BehaviourOf<flashlightCont, KitController> {
 public:
  static constexpr int kAbilities = 2;
  static constexpr float kLoadedVolume = 0.4f;

  Ref<AudioSource> source;
  ClipRef activeSound = nullptr;  // the next ability is loaded

  flashlightCont();
  void awake() override;
  // Loads and shows the first ability.
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  // Only the start delay: the first ability was loaded at set-up.
  void start() override;

 protected:
  void show_ready() override;
};

}  // namespace hf
