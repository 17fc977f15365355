/*
 * Builds sample buffers in memory. tone and sweep share one oscillator, glide, while noise filters
 * a pseudo-random sequence; all three fade both edges before they return. The shaping methods
 * change the samples in place, return the clip for chaining and empty device_cache, so that the
 * next playback converts the new samples. Times become sample counts in sample_count, which rounds
 * to the nearest and takes negative seconds as zero.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hf {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kEdgeFade = 0.005f;  // seconds

float wave(Waveform w, float phase) {  // phase in turns, 0-1
  switch (w) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::Saw: return 2 * phase - 1;
  }
  return 0;
}

size_t sample_count(float seconds, int rate) {
  return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate) + 0.5f);
}

void fade_edges(AudioClip& c) {
  // At most half the clip, so the two fades never overlap; at 22050 Hz a long clip gets 110
  // samples on each side.
  size_t n = c.samples.size(), f = std::min(n / 2, sample_count(kEdgeFade, c.sample_rate));
  for (size_t i = 0; i < f; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(f);
    c.samples[i] *= k;
    c.samples[n - 1 - i] *= k;
  }
}

std::shared_ptr<AudioClip> glide(float f0, float f1, float seconds, Waveform w, float volume) {
  auto c = std::make_shared<AudioClip>();
  size_t n = sample_count(seconds, c->sample_rate);
  c->samples.resize(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // t reaches exactly 1 at the last sample. Between 200 and 800 Hz the middle is 400, not 500;
    // an end at or below 0 allows no ratio, so the glide is then linear.
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    // Glide in pitch, not in hertz, so that a sweep sounds even.
    float f = f0 > 0 && f1 > 0 ? f0 * std::pow(f1 / f0, t) : f0 + (f1 - f0) * t;
    c->samples[i] = volume * wave(w, static_cast<float>(phase));
    // Adding up the phase keeps the wave unbroken while f changes.
    phase += f / c->sample_rate;
    phase -= std::floor(phase);
  }
  fade_edges(*c);
  return c;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::tone(float hz, float seconds, Waveform w, float volume) {
  return glide(hz, hz, seconds, w, volume);
}

std::shared_ptr<AudioClip> AudioClip::sweep(float from_hz, float to_hz, float seconds, Waveform w, float volume) {
  return glide(from_hz, to_hz, seconds, w, volume);
}

std::shared_ptr<AudioClip> AudioClip::noise(float seconds, float volume, float smoothing) {
  auto c = std::make_shared<AudioClip>();
  size_t n = sample_count(seconds, c->sample_rate);
  c->samples.resize(n);
  uint32_t state = 0x9E3779B9u;
  float k = std::clamp(smoothing, 0.0f, 0.999f), y = 0;
  // Smoothing cuts the noise power to (1 - k) / (1 + k): a third at k = 0.5, so makeup is about
  // 1.73. The floor of 1e-3 limits it to about 31.6.
  float makeup = 1 / std::sqrt(std::max(1e-3f, (1 - k) / (1 + k)));  // keeps the level as it smooths
  for (size_t i = 0; i < n; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    float x = static_cast<float>(state) / 2147483648.0f - 1;
    y = k * y + (1 - k) * x;
    c->samples[i] = std::clamp(volume * y * makeup, -1.0f, 1.0f);
  }
  fade_edges(*c);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::silence(float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->samples.assign(sample_count(seconds, c->sample_rate), 0);
  return c;
}

AudioClip& AudioClip::envelope(float attack, float decay) {
  size_t n = samples.size(), a = sample_count(attack, sample_rate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    // t is a share of the whole clip, not seconds, so decay 2 reaches 1% halfway.
    float level = decay > 0 ? std::exp(-4.6f * decay * t) : 1;  // e^-4.6 is about 1%
    if (i < a) level *= static_cast<float>(i) / static_cast<float>(a);
    samples[i] *= level;
  }
  device_cache.clear();
  return *this;
}

AudioClip& AudioClip::mix(const AudioClip& o, float at, float g) {
  size_t start = sample_count(at, sample_rate);
  // Source samples per own sample: a 44100 Hz clip mixed into a 22050 Hz one gives 2, so every
  // second sample is taken.
  double step = o.sample_rate > 0 ? static_cast<double>(o.sample_rate) / sample_rate : 1;
  size_t n = static_cast<size_t>(static_cast<double>(o.samples.size()) / step);
  if (samples.size() < start + n) samples.resize(start + n, 0);
  for (size_t i = 0; i < n; ++i) {
    size_t j = std::min(o.samples.size() - 1, static_cast<size_t>(static_cast<double>(i) * step));
    samples[start + i] = std::clamp(samples[start + i] + g * o.samples[j], -1.0f, 1.0f);
  }
  device_cache.clear();
  return *this;
}

AudioClip& AudioClip::gain(float g) {
  // Clipping is permanent: 0.8 with gain 2 becomes 1, and a later gain of 0.5 gives 0.5.
  for (float& s : samples) s = std::clamp(s * g, -1.0f, 1.0f);
  device_cache.clear();
  return *this;
}

}  // namespace hf
