// Plays clips. Whether a source is playing is kept in game time (scaled seconds), so that it
// reads the same with a sound device or without one, headless or windowed.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace hf {

struct AudioSource : Behaviour<AudioSource> {
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0-1
  bool mute = false, loop = false, play_on_awake = false;
  float pitch = 1;   // playback speed; 2 is an octave up and half as long

  void play();
  void stop();
  // Plays a clip over whatever plays already, at volume * volume_scale; it does not count as
  // the source playing.
  void play_one_shot(std::shared_ptr<AudioClip> clip, float volume_scale = 1);
  // Until stop() or the clip's length in game time has passed (for ever while looping).
  bool is_playing() const;
  // Game seconds since play().
  float time() const;

  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  float effective_volume(float scale) const;
  bool playing_ = false;
  double started_ = 0;
  int channel_ = -1;
  struct Shot {
    int channel;
    float scale;
    double ends;
  };
  std::vector<Shot> shots_;
};

}  // namespace hf
