// The sound device (SDL_mixer). Opened by the windowed game; tests and --headless runs leave
// it closed, and every audio source then keeps its bookkeeping in silence.
#pragma once

#include <memory>
#include <string>

namespace hf {

class AudioClip;

class AudioDevice {
 public:
  // False (with a message) when no device can be opened; sound stays silent then.
  static bool open(std::string* error = nullptr);
  static void close();
  static bool is_open();

  // Playback on a free channel; -1 when closed or when every channel is busy. A looping
  // sound plays until stopped. owner marks the channel so that only it stops it.
  static int play(const AudioClip& clip, float pitch, bool loop, float volume, const void* owner);
  static void set_volume(int channel, float volume, const void* owner);
  static void stop(int channel, const void* owner);
  static bool playing(int channel, const void* owner);
};

}  // namespace hf
