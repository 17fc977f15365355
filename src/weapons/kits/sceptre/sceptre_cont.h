// The sceptre: a head on a handle held in one hand, with three spells, one loaded at random
// when the kit starts and after every cooldown. Sparkles at the head show the loaded spell by
// their colour and turn white while the sceptre cools down.
#pragma once

#include "platform/render/particle_system.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/handled_kit.h"

namespace hf {

class ScepterCont : public BehaviourOf<ScepterCont, HandledKit> {
 public:
  static constexpr int kAbilities = 3;

  Ref<ParticleSystem> spParticles;  // the indicator; only its start colour changes

  ScepterCont();
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void show_ready() override;

 private:
  void paint(Color c);
};

}  // namespace hf
