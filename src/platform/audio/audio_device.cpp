/*
 * Turns clips into 16-bit chunks for SDL_mixer and hands out its channels. The state is one static
 * State, set up by open and torn down by close. In between, play converts the clip or reuses its
 * cached form, starts a channel and notes the owner and the sound. The later calls name a channel
 * and an owner, and do nothing unless the two still match.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace hf {

namespace {
constexpr int kChannels = 32;

// One clip converted to the device's format at one pitch; the memory stays with the chunk.
struct DeviceSound {
  // The chunk points into pcm and does not own it, so pcm must not be resized once chunk exists.
  std::vector<Sint16> pcm;
  Mix_Chunk* chunk = nullptr;
  ~DeviceSound() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct State {
  bool open = false;
  int rate = 44100, channels = 2;
  std::vector<const void*> owner;
  std::vector<std::shared_ptr<void>> playing;  // keeps each channel's sound alive
};
State& st() {
  static State s;
  return s;
}

std::shared_ptr<DeviceSound> convert(const AudioClip& c, float pitch) {
  // Per device rate and pitch: the clip may outlive one device and meet another.
  int key = st().rate * 1000 + static_cast<int>(std::lround(std::clamp(pitch, 0.0f, 9.99f) * 100));
  // At 44100 Hz and pitch 1 the key is 44100100; pitches that round to the same hundredth share
  // one conversion.
  if (auto it = c.device_cache.find(key); it != c.device_cache.end()) return std::static_pointer_cast<DeviceSound>(it->second);
  auto s = std::make_shared<DeviceSound>();
  const State& d = st();
  // Clip samples per device frame: 22050 Hz at pitch 1 on a 44100 Hz device gives 0.5, so every
  // second frame falls midway between two samples and is interpolated.
  double step = static_cast<double>(c.sample_rate) * std::max(0.05f, pitch) / d.rate;
  size_t frames = c.samples.empty() ? 0 : static_cast<size_t>(static_cast<double>(c.samples.size()) / step);
  s->pcm.resize(frames * static_cast<size_t>(d.channels));
  for (size_t i = 0; i < frames; ++i) {
    double x = static_cast<double>(i) * step;
    size_t j = static_cast<size_t>(x);
    float f = static_cast<float>(x - static_cast<double>(j));
    float a = c.samples[std::min(j, c.samples.size() - 1)], b = c.samples[std::min(j + 1, c.samples.size() - 1)];
    auto v = static_cast<Sint16>(std::lround(std::clamp(a + (b - a) * f, -1.0f, 1.0f) * 32767));
    for (int ch = 0; ch < d.channels; ++ch) s->pcm[i * static_cast<size_t>(d.channels) + static_cast<size_t>(ch)] = v;
  }
  if (!s->pcm.empty())
    s->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s->pcm.data()), static_cast<Uint32>(s->pcm.size() * sizeof(Sint16)));
  c.device_cache[key] = s;
  return s;
}

bool owns(int ch, const void* owner) {
  const State& s = st();
  // A channel number outlives its sound: once the channel is given to another source, the old
  // owner no longer matches.
  return s.open && ch >= 0 && ch < static_cast<int>(s.owner.size()) && s.owner[static_cast<size_t>(ch)] == owner;
}

int to_mix_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

bool AudioDevice::open(std::string* error) {
  State& s = st();
  if (s.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("no sound: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // The device may run at another rate or channel count than asked, and convert needs the real
  // ones.
  Mix_QuerySpec(&s.rate, &format, &s.channels);
  Mix_AllocateChannels(kChannels);
  s.owner.assign(kChannels, nullptr);
  s.playing.assign(kChannels, nullptr);
  s.open = true;
  return true;
}

void AudioDevice::close() {
  State& s = st();
  if (!s.open) return;
  // Halted first, as a channel may still be reading samples that die with their last reference
  // below.
  Mix_HaltChannel(-1);
  s.playing.clear();
  s.owner.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool AudioDevice::is_open() { return st().open; }

int AudioDevice::play(const AudioClip& clip, float pitch, bool loop, float volume, const void* owner) {
  State& s = st();
  if (!s.open) return -1;
  auto sound = convert(clip, pitch);
  if (!sound->chunk) return -1;
  int ch = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(s.owner.size())) return -1;
  Mix_Volume(ch, to_mix_volume(volume));
  s.owner[static_cast<size_t>(ch)] = owner;
  // The clip may clear its cache or go away during playback; this reference keeps the samples in
  // place.
  s.playing[static_cast<size_t>(ch)] = sound;
  return ch;
}

void AudioDevice::set_volume(int ch, float volume, const void* owner) {
  if (owns(ch, owner)) Mix_Volume(ch, to_mix_volume(volume));
}

void AudioDevice::stop(int ch, const void* owner) {
  if (!owns(ch, owner)) return;
  Mix_HaltChannel(ch);
  st().owner[static_cast<size_t>(ch)] = nullptr;
}

bool AudioDevice::playing(int ch, const void* owner) { return owns(ch, owner) && Mix_Playing(ch); }

}  // namespace hf
