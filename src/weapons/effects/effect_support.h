// Look-ups the effect parts share.
#pragma once

namespace hf {

struct AudioSource;
class GameManager;

// The audio source of the shared sound object, or null.
AudioSource* shared_sound_source();
// The game state: the object found by its name, else the surviving instance, else null.
GameManager* find_rules();

}  // namespace hf
