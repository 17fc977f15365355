/*
 * Small scene components that mostly look up their audio, text or collider on their own object in
 * start and act on it later. The music holders find the menu's source by object name, then mute it
 * and play their own track on a click. The scroller, the frame-rate display and the quit button
 * work every frame, while the safe area is applied once in awake. Missing objects are tolerated by
 * skipping the step that needs them.
 */
#include "menu/small_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_manager.h"
#include "core/service_texts.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/ui_rect.h"

namespace hf {

namespace {
// Null when the object or its audio source is missing, so callers test the result.
AudioSource* source_of(const char* name) {
  GameObject* o = engine().find(name);
  return o ? o->get_component<AudioSource>() : nullptr;
}

// The lobby track takes over at the menu music's volume.
void swap_in(AudioSource* menu, AudioSource* own) {
  // The menu music is muted, not stopped. Without a menu source the lobby track plays at its own
  // volume.
  if (menu) menu->mute = true;
  if (!own) return;
  if (menu) own->volume = menu->volume;
  own->play();
}

// Kept as an engine service; an empty function means that no override is set.
struct SafeAreaSource {
  std::function<Rect()> fn;
};
}  // namespace

void MusicManager::start() {
  audioSource = source_of(strings::kMenuMusicObject);
  miniGameLobby = game_object()->get_component<AudioSource>();
}
void MusicManager::MiniGamesClicked() { swap_in(audioSource.get(), miniGameLobby.get()); }

void SurvivalLobbyMusic::start() {
  audioSource = source_of(strings::kMenuMusicObject);
  survivalLobby = game_object()->get_component<AudioSource>();
}
void SurvivalLobbyMusic::SurvivalClicked() { swap_in(audioSource.get(), survivalLobby.get()); }

void Survival3Music::start() {
  audioSource = source_of(strings::kMenuMusicObject);
  survival3Music = game_object()->get_component<AudioSource>();
  otherMus = source_of(strings::kOtherMusicObject);
  if (AudioSource* o = otherMus.get()) {
    // Silenced at start already, before any click.
    o->mute = true;
    o->volume = 0;
  }
  gmanag = GameManager::get();
  if (survival3Music && gmanag) survival3Music->volume = gmanag->VolumeMusic;
}

void Survival3Music::SurvivalClicked() {
  AudioSource* menu = audioSource.get();
  AudioSource* own = survival3Music.get();
  // The volume must be copied before the menu source is set to 0 below, or this track would play
  // silently.
  if (own && menu) own->volume = menu->volume;
  if (menu) {
    menu->mute = true;
    menu->volume = 0;
  }
  if (AudioSource* o = otherMus.get()) {
    o->mute = true;
    o->volume = 0;
  }
  if (own) own->play();
}

void BackgroundScroller::start() {
  const Vec3 p = transform().position();
  startPosition = {p.x, p.y};
}

void BackgroundScroller::update() {
  const float t = static_cast<float>(engine().time().time) * scrollSpeed;
  // The position comes from the total time, so frame steps add up no error. At speed 2 after 13 s,
  // t is 26 and the offset 6. Using floor keeps the offset positive for a negative speed too, and
  // the clamp catches rounding at the ends.
  const float offset = std::clamp(t - 20.0f * std::floor(t / 20.0f), 0.0f, 20.0f);
  transform().set_position(Vec3{startPosition.x - offset, startPosition.y, 0});
}

Rect SafeAreaFitter::safe_area() {
  if (auto& f = engine().service<SafeAreaSource>().fn) return f();
  return output_area();
}

void SafeAreaFitter::set_safe_area(std::function<Rect()> area) { engine().service<SafeAreaSource>().fn = std::move(area); }

void SafeAreaFitter::awake() {
  UiRect* r = game_object()->get_component<UiRect>();
  if (!r) return;
  const Rect screen = output_area();
  const Rect safe = safe_area();
  // An empty output would make the divisions below divide by zero.
  if (screen.width <= 0 || screen.height <= 0) return;
  // Anchors are fractions of the output: with a width of 1000 from x 0 and a safe part from 50,
  // 900 wide, they are 0.05 and 0.95.
  r->anchor_min = {(safe.x - screen.x) / screen.width, (safe.y - screen.y) / screen.height};
  r->anchor_max = {(safe.x - screen.x + safe.width) / screen.width, (safe.y - screen.y + safe.height) / screen.height};
}

void framePers::start() { TextFps = game_object()->get_component<TextRenderer>(); }

void framePers::update() {
  const float dt = engine().time().unscaled_delta_time;
  // Unscaled time keeps slow motion out of the figure. A frame of 0.016 s gives 62, and a zero
  // step gives 0 instead of a division by zero.
  FrameRate = dt > 0 ? std::trunc(1 / dt) : 0;
  if (avgFpsMemo.size() < 3) avgFpsMemo.resize(3, 0);
  avgFpsMemo[static_cast<size_t>(memoIndex)] = FrameRate;
  memoIndex += 1;
  // The text changes on every third frame only: 60, 62 and 61 show as 61.
  if (memoIndex < 3) return;
  memoIndex = 0;
  avgFps = (avgFpsMemo[0] + avgFpsMemo[1] + avgFpsMemo[2]) / 3;
  if (TextFps) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(avgFps));
    TextFps->text = buf;
  }
}

void removeQuitButton::update() {
  // A missing IndiCQuit counts as inactive. Nothing here shows the object again.
  if (!IndiCQuit || !IndiCQuit->active_in_hierarchy()) game_object()->set_active(false);
}

void testComponent::start() { ownBoxCollider = game_object()->get_component<BoxCollider2D>(); }

}  // namespace hf
