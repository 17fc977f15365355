// Sound clips: mono samples made by code (the game has no sound files), with generators for
// tones, sweeps and noise bursts and a few ways to shape and combine them.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace hf {

enum class Waveform { Sine, Square, Triangle, Saw };

class AudioClip {
 public:
  static constexpr int kDefaultRate = 22050;  // samples per second

  std::vector<float> samples;  // mono, -1 to 1
  int sample_rate = kDefaultRate;

  float length() const { return sample_rate > 0 ? static_cast<float>(samples.size()) / sample_rate : 0; }

  // A steady note (with 5 ms fades at both ends so that it does not click).
  static std::shared_ptr<AudioClip> tone(float frequency, float seconds, Waveform w = Waveform::Sine,
                                         float volume = 0.5f);
  // A note gliding from one frequency to another.
  static std::shared_ptr<AudioClip> sweep(float from_hz, float to_hz, float seconds, Waveform w = Waveform::Sine,
                                          float volume = 0.5f);
  // White noise, smoothed by a one-pole low-pass: smoothing 0 is raw noise, near 1 a rumble.
  // The noise is a fixed sequence, the same every run.
  static std::shared_ptr<AudioClip> noise(float seconds, float volume = 0.5f, float smoothing = 0);
  static std::shared_ptr<AudioClip> silence(float seconds);

  // Shapes in place: a linear rise over attack seconds, then an exponential fall to about 1%
  // at the end (decay 0 keeps the level).
  AudioClip& envelope(float attack, float decay = 1);
  // Adds another clip starting at `at` seconds (growing this one as needed).
  AudioClip& mix(const AudioClip& other, float at = 0, float gain = 1);
  AudioClip& append(const AudioClip& other) { return mix(other, length()); }
  AudioClip& gain(float g);

  // Device data made from this clip by the audio backend, per pitch.
  mutable std::map<int, std::shared_ptr<void>> device_cache;
};

}  // namespace hf
