/*
 * Tests small components one at a time on a bare Engine, without the menu scene: the music
 * hand-over, the scrolling background, the safe-area fitter, the frame-rate text and the hidden
 * quit button. A test creates named objects, adds the component and runs whole frames, then looks
 * at what the component did to its neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "assets/sounds/clips.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/service_texts.h"
#include "menu/small_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/ui_rect.h"

using namespace hf;

namespace {
struct SmallParts : ::testing::Test {
  Engine eng;
  void frames(int n) {
    for (int i = 0; i < n; ++i) eng.run_step_frame();
  }
  AudioSource* music(const char* name, float volume) {
    auto* a = eng.create_object(name)->add_component<AudioSource>();
    a->volume = volume;
    return a;
  }
};
}  // namespace

TEST_F(SmallParts, TheLobbyTracksTakeOverAtTheMenuMusicsVolume) {
  // The menu music is given the name from strings, while the lobby tracks below have names of
  // their own and are reached through their components.
  AudioSource* menu = music(strings::kMenuMusicObject, 0.35f);
  AudioSource* other = music(strings::kOtherMusicObject, 0.8f);
  GameObject* lobby = eng.create_object("Lobby");
  auto* own = lobby->add_component<AudioSource>();
  own->clip = assets::clip(assets::ClipRole::MusicMatch);
  auto* holder = lobby->add_component<MusicManager>();
  GameObject* third = eng.create_object("Survival3");
  auto* own3 = third->add_component<AudioSource>();
  own3->clip = assets::clip(assets::ClipRole::MusicMatch);
  auto* holder3 = third->add_component<Survival3Music>();
  auto* gm = eng.create_object(strings::kGameStateObject)->add_component<GameManager>();
  gm->VolumeMusic = 0.6f;
  frames(1);
  EXPECT_TRUE(other->mute);
  EXPECT_EQ(other->volume, 0);
  EXPECT_FLOAT_EQ(own3->volume, 0.6f) << "the third track starts at the stored music volume";
  holder->MiniGamesClicked();
  EXPECT_TRUE(menu->mute);
  EXPECT_FLOAT_EQ(own->volume, 0.35f);
  EXPECT_TRUE(own->is_playing());
  // Undone by hand so that the mute checked after the second click must come from that click.
  menu->mute = false;
  holder3->SurvivalClicked();
  EXPECT_FLOAT_EQ(own3->volume, 0.35f);
  EXPECT_TRUE(menu->mute);
  // The menu music ends at 0 although the new track got 0.35, so its volume has to be copied
  // before it is silenced.
  EXPECT_EQ(menu->volume, 0);
  EXPECT_TRUE(own3->is_playing());
  // The instance is static and would outlive this test's engine, so it is dropped here for the
  // tests that follow.
  GameManager::instance.reset();
}

TEST_F(SmallParts, TheScrollingBackgroundReturnsToItsStartEveryTwentyUnits) {
  // (speed, seconds, offset to the left)
  const std::tuple<float, float, float> cases[] = {
      {0, 7, 0}, {2, 4, 8}, {2, 10.5f, 1}, {2, 11, 2}, {3, 8, 4}};
  for (auto [speed, seconds, offset] : cases) {
    // A new engine for each case starts its clock at 0, which the loop below compares with the
    // wanted time.
    Engine e;
    GameObject* o = e.create_object("Back");
    o->transform().set_position(Vec3{5, 1, 0});
    o->add_component<BackgroundScroller>()->scrollSpeed = speed;
    while (e.time().time < seconds - 1e-4) e.run_step_frame();
    // The offset is speed times time, less whole laps of 20: 2 for 10.5 s is 21 and so 1, and 3
    // for 8 s is 24 and so 4.
    EXPECT_NEAR(o->transform().position().x, 5 - offset, 0.05f) << speed << " " << seconds;
    EXPECT_EQ(o->transform().position().y, 1);
  }
}

TEST_F(SmallParts, TheSafeAreaFitterAnchorsToTheSafeArea) {
  const Rect screen = output_area();
  // Set before the fitter is added, because the anchors are checked without running a frame. The
  // upper x anchor is 0.1 + 0.8 = 0.9.
  SafeAreaFitter::set_safe_area([screen] {
    return Rect{screen.x + 0.1f * screen.width, screen.y, 0.8f * screen.width, 0.9f * screen.height};
  });
  GameObject* o = eng.create_object("Safe");
  o->add_component<UiRect>();
  o->add_component<SafeAreaFitter>();
  auto* r = o->get_component<UiRect>();
  EXPECT_NEAR(r->anchor_min.x, 0.1f, 1e-5f);
  EXPECT_NEAR(r->anchor_min.y, 0, 1e-5f);
  EXPECT_NEAR(r->anchor_max.x, 0.9f, 1e-5f);
  EXPECT_NEAR(r->anchor_max.y, 0.9f, 1e-5f);
}

TEST_F(SmallParts, TheFrameRateShowsEveryThirdFrameAndTheQuitButtonHidesWithItsIndicator) {
  GameObject* fps = eng.create_object("Fps");
  auto* text = fps->add_component<TextRenderer>();
  auto* counter = fps->add_component<framePers>();
  frames(2);
  EXPECT_EQ(text->text, "");
  // Counts the frames gathered so far; the third one writes the text and sets it back to 0.
  EXPECT_EQ(counter->memoIndex, 2);
  frames(1);
  EXPECT_EQ(counter->memoIndex, 0);
  EXPECT_FALSE(text->text.empty());
  EXPECT_EQ(counter->avgFps, counter->FrameRate) << "three frames of one length";
  // Equal to its own truncation, so the rate is a whole number.
  EXPECT_EQ(counter->FrameRate, std::trunc(counter->FrameRate));
  GameObject* indicator = eng.create_object("Indicator");
  GameObject* quit = eng.create_object("Quit");
  quit->add_component<removeQuitButton>()->IndiCQuit = indicator;
  frames(2);
  EXPECT_TRUE(quit->active_self());
  indicator->set_active(false);
  frames(1);
  EXPECT_FALSE(quit->active_self());
  indicator->set_active(true);
  frames(2);
  EXPECT_FALSE(quit->active_self()) << "it no longer runs while off";
}
