// Parts that take their owner's team colour from a palette when the kit or effect is bound.
#pragma once

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/weapon_bases.h"

namespace hf {

class SpriteColTeam : public BehaviourOf<SpriteColTeam, COLOR_WEAPON> {
 public:
  const ColorSheme* colTeam = nullptr;
  Ref<SpriteRenderer> sp;

  void InitColor(int NumTeam) override;
};

// Colours a particle system's start colour and, when it draws trails, the trails' colour over
// their lifetime (their fade stays as authored).
class ParticleColTeam : public BehaviourOf<ParticleColTeam, COLOR_WEAPON> {
 public:
  const ColorSheme* colTeam = nullptr;
  Ref<ParticleSystem> ps;

  void InitColor(int NumTeam) override;
};

}  // namespace hf
