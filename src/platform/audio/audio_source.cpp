/*
 * Runs a source on two tracks: play and stop keep a state in game time, while channel_ and shots_
 * refer to device channels, which a silent run does not have. play allows one main sound at a
 * time, and play_one_shot adds overlapping ones. update passes changes of volume and mute on to
 * both kinds.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
double now() { return has_engine() ? engine().time().time : 0; }
// The floor of 0.05 matches the device's conversion and avoids dividing by zero: one second at
// pitch 0 lasts 20.
float duration(const AudioClip& c, float pitch) { return c.length() / std::max(0.05f, pitch); }
}  // namespace

float AudioSource::effective_volume(float scale) const { return mute ? 0 : clamp01(volume * scale); }

void AudioSource::play() {
  stop();
  if (!clip) return;
  playing_ = true;
  started_ = now();
  // This is -1 without a device or a free channel; playing_ stays true all the same, so is_playing
  // does not depend on sound.
  channel_ = AudioDevice::play(*clip, pitch, loop, effective_volume(1), this);
}

void AudioSource::stop() {
  playing_ = false;
  if (channel_ >= 0) AudioDevice::stop(channel_, this);
  channel_ = -1;
}

void AudioSource::play_one_shot(std::shared_ptr<AudioClip> c, float scale) {
  if (!c || !is_active_and_enabled()) return;
  const double t = now();
  std::erase_if(shots_, [t](const Shot& s) { return s.ends < t; });
  int ch = AudioDevice::play(*c, pitch, false, effective_volume(scale), this);
  if (ch >= 0) shots_.push_back({ch, scale, now() + duration(*c, pitch)});
}

bool AudioSource::is_playing() const {
  if (!playing_ || !clip) return false;
  // Worked out on demand: playing_ is not cleared when the clip runs out, so time() keeps counting
  // until stop().
  return loop || now() - started_ < duration(*clip, pitch);
}

float AudioSource::time() const { return playing_ ? static_cast<float>(now() - started_) : 0; }

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

void AudioSource::on_disable() {
  stop();
  for (const Shot& s : shots_) AudioDevice::stop(s.channel, this);
  shots_.clear();
}

void AudioSource::update() {
  if (!AudioDevice::is_open()) return;
  // Volume and mute may change while a sound plays.
  if (channel_ >= 0) AudioDevice::set_volume(channel_, effective_volume(1), this);
  double t = now();
  std::erase_if(shots_, [t](const Shot& s) { return s.ends < t; });
  for (const Shot& s : shots_) AudioDevice::set_volume(s.channel, effective_volume(s.scale), this);
}

}  // namespace hf
