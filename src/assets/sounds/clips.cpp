/*
 * Synthesises the sounds and the two music loops in code and hands them out by role. Recipes layer
 * tones, sweeps and noise, each run through an envelope first, and join them with mix (together)
 * or append (one after the other). clip() is the way in: it has make() run the recipe the first
 * time a role is asked for and keeps the result, so callers with the same role share one clip.
 */
#include "assets/sounds/clips.h"

#include <array>
#include <cmath>

namespace hf::assets {

namespace {
using Clip = std::shared_ptr<AudioClip>;

// Equal-tempered pitch of a note, semitones from A4 (440 Hz).
float note(int semitones_from_a4) { return 440.0f * std::pow(2.0f, semitones_from_a4 / 12.0f); }

// Works on the clip in place and returns the same pointer, which lets a call sit inside a mix or
// append argument.
Clip shaped(Clip c, float attack, float decay) {
  c->envelope(attack, decay);
  return c;
}

Clip hit() {
  auto c = shaped(AudioClip::noise(0.14f, 0.7f, 0.55f), 0.002f, 1.6f);
  c->mix(*shaped(AudioClip::sweep(160, 60, 0.14f, Waveform::Sine, 0.8f), 0.002f, 1.2f));
  return c;
}

// The two tones stand at about 1.41 to 1, not a simple ratio, so they ring like metal and not like
// a chord. The short noise is the impact at the start.
Clip clash() {
  auto c = shaped(AudioClip::tone(1870, 0.3f, Waveform::Square, 0.18f), 0.001f, 1.4f);
  c->mix(*shaped(AudioClip::tone(2630, 0.25f, Waveform::Triangle, 0.3f), 0.001f, 1.6f));
  c->mix(*shaped(AudioClip::noise(0.06f, 0.5f, 0.1f), 0.001f, 2));
  return c;
}

Clip coin() {
  auto c = shaped(AudioClip::tone(note(14), 0.07f, Waveform::Square, 0.2f), 0.002f, 0);
  // Appended, not mixed: the higher note (about 1319 Hz) starts when the first (about 988 Hz)
  // ends, for 0.35 s in all.
  c->append(*shaped(AudioClip::tone(note(19), 0.28f, Waveform::Square, 0.2f), 0.002f, 1.2f));
  return c;
}

Clip explosion() {
  auto c = shaped(AudioClip::noise(0.9f, 0.9f, 0.93f), 0.004f, 0.9f);
  c->mix(*shaped(AudioClip::sweep(110, 35, 0.7f, Waveform::Sine, 0.9f), 0.004f, 0.8f));
  return c;
}

Clip death() {
  auto c = shaped(AudioClip::sweep(420, 70, 0.7f, Waveform::Saw, 0.35f), 0.005f, 0.6f);
  c->mix(*shaped(AudioClip::noise(0.3f, 0.4f, 0.7f), 0.002f, 1.5f));
  return c;
}

// Notes start `step` apart and last 1.4 steps, so each runs into the next; the final one lasts
// `last`. With step 0.12 and last 0.5, four notes start at 0, 0.12, 0.24 and 0.36 s and the clip
// ends at 0.86 s. It starts at zero length and relies on mix to lengthen it.
Clip arpeggio(std::initializer_list<int> notes, float step, float last, Waveform w, float vol) {
  auto c = AudioClip::silence(0);
  float t = 0;
  size_t i = 0;
  for (int n : notes) {
    bool end = ++i == notes.size();
    c->mix(*shaped(AudioClip::tone(note(n), end ? last : step * 1.4f, w, vol), 0.004f, end ? 0.8f : 1.5f), t);
    t += step;
  }
  return c;
}

Clip shield() {
  auto c = shaped(AudioClip::sweep(220, 1100, 0.35f, Waveform::Sine, 0.4f), 0.02f, 0.7f);
  c->mix(*shaped(AudioClip::tone(660, 0.35f, Waveform::Triangle, 0.12f), 0.05f, 0.5f));
  return c;
}

// A short loop: a bass line and a chord arpeggio over four bars.
Clip music(float bpm, std::array<int, 4> roots, Waveform lead) {
  const float beat = 60 / bpm;
  // Sixteen beats: 9.6 s at 100 bpm. The last lead note ends at beat 15.95, so no note runs past
  // the loop point.
  auto c = AudioClip::silence(beat * 16);
  for (int bar = 0; bar < 4; ++bar) {
    int root = roots[static_cast<size_t>(bar)];
    for (int b = 0; b < 4; ++b) {
      float t = (bar * 4 + b) * beat;
      c->mix(*shaped(AudioClip::tone(note(root - 24), beat * 0.9f, Waveform::Triangle, 0.35f), 0.01f, 1.2f), t);
      static constexpr int kChord[4] = {0, 4, 7, 12};
      // Two lead notes a beat. Beats 0 and 1 climb through the four chord tones and beats 2 and 3
      // climb again, because the index wraps at 4.
      for (int k = 0; k < 2; ++k)
        c->mix(*shaped(AudioClip::tone(note(root + kChord[(b * 2 + k) % 4]), beat * 0.45f, lead, 0.12f), 0.005f, 1.4f),
               t + k * beat / 2);
    }
  }
  return c;
}

Clip make(ClipRole r) {
  switch (r) {
    case ClipRole::Hit: return hit();
    case ClipRole::Clash: return clash();
    case ClipRole::Jump: return shaped(AudioClip::sweep(280, 720, 0.16f, Waveform::Triangle, 0.45f), 0.005f, 0.8f);
    case ClipRole::Coin: return coin();
    case ClipRole::Button: return shaped(AudioClip::tone(740, 0.06f, Waveform::Sine, 0.5f), 0.002f, 1.2f);
    case ClipRole::Explosion: return explosion();
    case ClipRole::Throw: return shaped(AudioClip::noise(0.22f, 0.5f, 0.35f), 0.08f, 1.2f);
    case ClipRole::Whoosh: return shaped(AudioClip::noise(0.4f, 0.6f, 0.88f), 0.16f, 0.9f);
    case ClipRole::Death: return death();
    case ClipRole::Victory: return arpeggio({3, 7, 10, 15}, 0.12f, 0.5f, Waveform::Triangle, 0.4f);
    case ClipRole::Countdown: return shaped(AudioClip::tone(880, 0.14f, Waveform::Square, 0.2f), 0.002f, 0.4f);
    case ClipRole::Shield: return shield();
    case ClipRole::Failure: return arpeggio({-5, -11}, 0.13f, 0.22f, Waveform::Square, 0.2f);
    case ClipRole::MusicMenu: return music(100, {3, -2, 0, -4}, Waveform::Triangle);
    case ClipRole::MusicMatch: return music(140, {-2, -2, 1, 3}, Waveform::Square);
    case ClipRole::Count: break;
  }
  // Reached for Count and for values with no case, so callers get a short silence and not a null
  // pointer.
  return AudioClip::silence(0.1f);
}
}  // namespace

std::shared_ptr<AudioClip> clip(ClipRole role) {
  static std::array<Clip, static_cast<size_t>(ClipRole::Count)> cache;
  auto i = static_cast<size_t>(role);
  // Count and values beyond it would index past the array. They get a new silent clip on each
  // call, which is not kept.
  if (i >= cache.size()) return make(ClipRole::Count);
  if (!cache[i]) cache[i] = make(role);
  return cache[i];
}

}  // namespace hf::assets
