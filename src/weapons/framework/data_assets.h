// The weapons' data assets: authored once beside each kit's template, shared by reference
// and never changed at run time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

using ClipRef = std::shared_ptr<AudioClip>;

// Per ability number: how long it runs and how long the controller waits before it may fire
// again, both in physics steps, and the colour the indicator shows while it is ready.
struct WeaponData {
  std::vector<int> ActiveDuration;
  std::vector<int> Cooldown;
  std::vector<Color> col;

  // Entries a template does not supply read as 0 steps and white.
  int duration(int ability) const;
  int cooldown(int ability) const;
  Color colour(int ability) const;
};

// Sounds of weapon-to-weapon (clash) and weapon-to-body (hit) contacts.
struct ArmeObject {
  std::vector<ClipRef> soundClash;
  std::vector<ClipRef> soundHit;
};

// The effect and projectile templates (engine template names) an ability makes on first use.
struct ParticleConteneur {
  std::vector<std::string> PartEclat;
};

// A palette, indexed by team number or, for some controllers, by ability number.
struct ColorSheme {
  std::vector<Color> Colors;
  // A colour outside the palette reads as white.
  Color at(int index) const;
};

// Marker without fields or behaviour.
class ConstantShot : public Behaviour<ConstantShot> {};

// Plays `clip` once on `source`; a missing source or clip plays nothing.
void play_clip(AudioSource* source, const ClipRef& clip, float volume = 1);
// The clip a contact plays from an array of n: index R(0, R(0, n)), so the first clip is the
// most frequent and the last of two or more never plays. Null for an empty array.
ClipRef pick_clip(const std::vector<ClipRef>& clips);

}  // namespace hf
