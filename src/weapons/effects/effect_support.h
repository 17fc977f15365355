// Look-ups the effect parts share.
#pragma once

namespace hf {

struct AudioSource;

// The audio source of the shared sound object, or null.
AudioSource* shared_sound_source();

}  // namespace hf
