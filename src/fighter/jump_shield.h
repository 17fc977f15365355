// The two moves every fighter has without a weapon: a charged jump (stick held up) and, with
// the energy-shield rule on, a charged shield (stick held down). The counting lives in
// AbilityCharge; this component applies it to the body, the shield object, the charge bar
// and the sounds.
#pragma once

#include <memory>

#include "core/game_manager.h"
#include "fighter/ability_charge.h"
#include "arena/destroy_in_time.h"
#include "fighter/energy_shield.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class PlayerAbility : public Behaviour<PlayerAbility>, public AbilityCharge {
 public:
  Ref<PlayerDirection> playDir;
  Ref<GameObject> skillBar;        // its x scale shows the charge
  Ref<SpriteRenderer> skillInt;    // the charge glow: white, its alpha shows the charge
  Ref<GameObject> Shield;          // the energy-shield object
  Ref<GameManager> GameManag;
  Ref<DestroyInTime> des;          // the shield's switch-off timer
  Ref<BouclierAbility> bouclier;   // the shield's growth
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> PowerJump, PowerBlock;  // jump and shield sounds

  void start() override;
  void fixed_update() override;

  // The charge bar: x scale c / T x 2, glow alpha likewise.
  void show_progress(float fraction);

 private:
  void raise_shield();
};

}  // namespace hf
