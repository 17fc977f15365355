// The audio source of the shared sound object that props play their sounds on, or null.
#pragma once

namespace hf {

struct AudioSource;

AudioSource* prop_sound_source();

}  // namespace hf
