/*
 * Gives the weapon assets lookups that tolerate a missing entry, and plays and picks contact
 * sounds so that an empty list or absent clip ends in silence.
 */
#include "weapons/framework/data_assets.h"

#include "platform/engine/random.h"

namespace hf {

namespace {
template <class T>
T entry(const std::vector<T>& v, int i, T otherwise) {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : otherwise;
}
}  // namespace

int WeaponData::duration(int ability) const { return entry(ActiveDuration, ability, 0); }
int WeaponData::cooldown(int ability) const { return entry(Cooldown, ability, 0); }
Color WeaponData::colour(int ability) const { return entry(col, ability, Color::white()); }

Color ColorSheme::at(int index) const { return entry(Colors, index, Color::white()); }

void play_clip(AudioSource* source, const ClipRef& clip, float volume) {
  if (source && clip) source->play_one_shot(clip, volume);
}

ClipRef pick_clip(const std::vector<ClipRef>& clips) {
  if (clips.empty()) return nullptr;
  const int n = static_cast<int>(clips.size());
  // With three clips the inner draw gives 0, 1 or 2, and only a 2 lets the outer draw reach index
  // 1.
  return clips[static_cast<size_t>(rng().range(0, rng().range(0, n)))];
}

}  // namespace hf
