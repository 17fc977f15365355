/*
 * Checks that an AudioSource keeps its playing state by game time, first with no output device and
 * then with SDL's dummy one. The fixture gives each test an engine and a source with a half-second
 * tone, and the tests step frames and ask is_playing. A last test looks at the samples of the clip
 * generators directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

using namespace hf;

namespace {
struct AudioTest : ::testing::Test {
  Engine eng;
  AudioSource* source = nullptr;
  void SetUp() override {
    source = eng.create_object("sound")->add_component<AudioSource>();
    // Half a second long; the waits in the tests are chosen to fall before or after that.
    source->clip = AudioClip::tone(440, 0.5f);
  }
  void seconds(float s) {
    // Rounds, because a quotient such as 0.4f / 0.02f may land just under the whole number and
    // truncation would lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(s / 0.02f)); i < n; ++i) eng.run_step_frame();
  }
};
}  // namespace

TEST_F(AudioTest, SilentSourcePlaysForTheClipsLengthInGameTime) {
  ASSERT_FALSE(AudioDevice::is_open());
  source->play();
  seconds(0.4f);
  EXPECT_TRUE(source->is_playing());
  seconds(0.2f);
  EXPECT_FALSE(source->is_playing());
  // 0.5 s at double pitch lasts 0.25 s, so 0.3 s is enough to end it.
  source->pitch = 2;  // twice as fast, half as long
  source->play();
  seconds(0.3f);
  EXPECT_FALSE(source->is_playing());
  source->pitch = 1;
  source->loop = true;
  source->play();
  eng.time().time_scale = 0;  // paused game time holds it where it is
  seconds(5);
  eng.time().time_scale = 1;
  seconds(5);
  EXPECT_TRUE(source->is_playing());
  source->stop();
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioTest, SwitchingOffStopsAndPlayOnAwakeStartsAgain) {
  source->play_on_awake = true;
  source->play();
  source->game_object()->set_active(false);
  EXPECT_FALSE(source->is_playing());
  // Activation starts the sound again by itself; there is no play call between the two checks.
  source->game_object()->set_active(true);
  EXPECT_TRUE(source->is_playing());
  source->play_one_shot(AudioClip::tone(880, 0.1f), 0.5f);  // one-shots do not count
  source->stop();
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioTest, WithADeviceTheSameBookkeepingHolds) {
  // Must be set before the device opens, as SDL reads it then. The final 0 keeps a driver already
  // chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device with no sound card behind it
  std::string err;
  // A machine that cannot open a device skips the test instead of failing it.
  if (!AudioDevice::open(&err)) GTEST_SKIP() << err;
  source->volume = 0.5f;
  source->play();
  source->play_one_shot(AudioClip::noise(0.2f), 0.3f);
  // Muting silences the source but does not stop its clock: it still plays at 0.2 s and has ended
  // at 0.6 s.
  source->mute = true;
  seconds(0.2f);
  EXPECT_TRUE(source->is_playing());
  seconds(0.4f);
  EXPECT_FALSE(source->is_playing());
  // The device is shared by the whole process, and the first test of the fixture requires it to be
  // closed.
  AudioDevice::close();
  EXPECT_FALSE(AudioDevice::is_open());
}

TEST(AudioClip, GeneratorsGiveTheAskedLengthAndLevel) {
  auto t = AudioClip::tone(441, 1, Waveform::Square, 0.25f);
  EXPECT_NEAR(t->length(), 1, 1e-3);
  float peak = 0;
  for (float s : t->samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.25f, 1e-3);
  EXPECT_EQ(t->samples.front(), 0);  // faded in: no click
  auto n1 = AudioClip::noise(0.1f), n2 = AudioClip::noise(0.1f);
  EXPECT_EQ(n1->samples, n2->samples);  // the same every run
  auto s = AudioClip::sweep(200, 800, 0.3f);
  s->append(*AudioClip::silence(0.2f));
  EXPECT_NEAR(s->length(), 0.5f, 1e-3);
  s->envelope(0.01f, 1);
  // At 0.29 s the sample still belongs to the sweep, whose silence starts at 0.3 s, so the low
  // level comes from the envelope.
  EXPECT_LT(std::fabs(s->samples[static_cast<size_t>(0.29f * s->sample_rate)]), 0.1f);
}
