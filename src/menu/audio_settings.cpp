// The audio page: two bars for the music and the effects volume, with a test beep.
#include "core/game_manager.h"
#include "menu/menu_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
// A full music bar is volume 0.2, a full effects bar 0.25: bar 0.5 gives the defaults 0.1 and
// 0.125.
constexpr float kMusicPerBar = 1.0f / 5, kEffectsPerBar = 0.25f;

bool shown(const Ref<GameObject>& o) { return o && o->active_self(); }
void fill(const Ref<UiImage>& image, float amount) {
  if (UiImage* i = image.get()) i->fill_amount = amount;
}
}  // namespace

// The beep is the effects source's own clip, so a quick second change restarts it rather than
// piling beeps up.
void MenuManager::beep() {
  AudioSource* e = soundEffect.get();
  if (!e || !Bip2) return;
  e->clip = Bip2;
  e->play();
}

void MenuManager::audioSettings() {
  if (shown(QuitWindow)) return;
  fill(MusicImage, VolumeMusic * 5);
  fill(SFImage, VolumeSoundEffect * 4);
  if (ParamMusic) ParamMusic->set_active(true);
}

void MenuManager::removeAudioSettings() {
  log::debug("audio settings closed");
  if (ParamMusic) ParamMusic->set_active(false);
  if (Sound) Sound->set_active(true);
}

void MenuManager::SetMusicVolume(float value) {
  const float volume = value * kMusicPerBar;
  if (GameManager* gm = Gmanaj.get()) gm->VolumeMusic = volume;
  VolumeMusic = volume;
  AudioSource* m = source.get();
  if (m) m->volume = volume;
  fill(MusicImage, (m ? m->volume : volume) * 5);
}

void MenuManager::SetEffectsVolume(float value) {
  const float volume = value * kEffectsPerBar;
  if (GameManager* gm = Gmanaj.get()) gm->VolumeSoundEffect = volume;
  VolumeSoundEffect = volume;
  if (AudioSource* e = soundEffect.get()) e->volume = volume;
  // The beep lets the player hear the new level; a bar set to the same value stays quiet.
  if (shown(ParamMusic) && memoSlide != volume) beep();
  memoSlide = volume;
  fill(SFImage, volume * 4);
}

}  // namespace hf
