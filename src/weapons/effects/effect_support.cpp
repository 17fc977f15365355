/*
 * Looks the shared sound object up by name on each call; callers here keep the result.
 */
#include "weapons/effects/effect_support.h"

#include "core/names.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace hf {

AudioSource* shared_sound_source() {
  GameObject* o = engine().find(strings::kSharedSoundObject);
  return o ? o->get_component<AudioSource>() : nullptr;
}

}  // namespace hf
