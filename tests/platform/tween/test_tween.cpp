/*
 * Checks the easing curves as plain functions, then drives tweens through whole engine frames and
 * reads the result off the object's transform. The fixture owns the engine, one object to animate
 * and a counter fed by completion calls. A test starts its tweens, lets run() step the frames and
 * compares the pose at chosen moments. Several tests hinge on who owns a property: a newer tween
 * takes it from an older one when it begins, not when it is created.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/tween/tween.h"

using namespace hf;
using tween::Ease;

namespace {

struct TweenTest : ::testing::Test {
  Engine eng;
  GameObject* obj = nullptr;
  int completed = 0;
  void SetUp() override {
    tween::ensure_installed();
    obj = eng.create_object("prop");
  }
  // Whole seconds of 0.02 s frames; the tween manager sees the scaled time of each frame.
  void run(float seconds) {
    // Rounding matters because float division can land just under a whole number, and truncation
    // would then lose a frame. 0.5 s gives 25 frames.
    int frames = static_cast<int>(std::lround(seconds / 0.02f));
    for (int i = 0; i < frames; ++i) eng.run_step_frame();
  }
  std::function<void()> count_completion() {
    return [this] { ++completed; };
  }
};

}  // namespace

// The ends are compared exactly, since a tween must land on its target without a rounding residue.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack,
                 Ease::InOutBack, Ease::OutCirc}) {
    EXPECT_EQ(tween::evaluate(e, 0), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(tween::evaluate(e, 1), 1.0f) << static_cast<int>(e);
  }
}

// The Out curves mirror the In curves, out(t) = 1 - in(1 - t): InCubic gives 0.125 at one half and
// OutCubic 0.875. The Back curves overshoot, so values below 0 and above 1 are right.
TEST(Ease, CurvesHaveTheirShapeInBetween) {
  struct Case {
    Ease e;
    float t, v;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},    {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::InOutCubic, 0.25f, 0.0625f},     {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (auto& c : cases) EXPECT_NEAR(tween::evaluate(c.e, c.t), c.v, 1e-5f) << static_cast<int>(c.e) << " " << c.t;
}

TEST_F(TweenTest, AMoveReachesItsTargetExactlyAndCompletesOnce) {
  obj->transform().set_local_position(Vec3{1, 0, 0});
  tween::move_local_y(obj, 0.7f, 1.0f).set_ease(Ease::InOutCubic).on_complete(count_completion());
  run(0.5f);
  // InOutCubic is at one half at mid-time, so y is half of 0.7.
  EXPECT_NEAR(obj->transform().local_position().y, 0.35f, 1e-4f);
  EXPECT_EQ(obj->transform().local_position().x, 1.0f) << "y alone";
  run(0.5f);
  EXPECT_EQ(obj->transform().local_position().y, 0.7f);
  EXPECT_EQ(completed, 1);
  run(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween::is_tweening(obj));
}

TEST_F(TweenTest, EachBuilderDrivesItsProperty) {
  GameObject* parent = eng.create_object("parent");
  parent->transform().set_position(Vec3{10, 0, 0});
  obj->transform().set_parent(&parent->transform(), false);
  // move_x works in world space: with the parent at x = 10, a target of 12 leaves a local x of 2.
  tween::move_x(obj, 12, 0.5f);
  tween::scale(obj, Vec3{2, 3, 1}, 0.5f);
  // Angles read back in the range from 0 up to 360, so -90 from 0 shows as 270.
  tween::rotate_by(obj, -90, 0.5f);
  run(0.5f);
  EXPECT_EQ(obj->transform().position().x, 12.0f);
  EXPECT_EQ(obj->transform().local_position().x, 2.0f);
  EXPECT_EQ(obj->transform().local_scale(), (Vec3{2, 3, 1}));
  EXPECT_NEAR(obj->transform().local_rotation(), 270.0f, 1e-3f);
  tween::scale_y(obj, 0.375f, 0.2f);
  tween::move_local(obj, Vec3{0, 4, 0}, 0.2f);
  run(0.2f);
  EXPECT_EQ(obj->transform().local_scale(), (Vec3{2, 0.375f, 1}));
  EXPECT_EQ(obj->transform().position(), (Vec3{10, 4, 0}));
}

TEST_F(TweenTest, TheStartPoseIsTakenWhenTheDelayIsOver) {
  tween::move_local_x(obj, 10, 1).set_delay(1);
  run(0.5f);
  // Moved during the delay. The tween must start from 6, so halfway to 10 it reads 8; a start
  // taken at creation would give 5.
  obj->transform().set_local_position(Vec3{6, 0, 0});
  run(0.5f);
  EXPECT_EQ(obj->transform().local_position().x, 6.0f);
  run(0.5f);
  EXPECT_NEAR(obj->transform().local_position().x, 8.0f, 1e-3f);
}

TEST_F(TweenTest, ALoopRestartsFromItsStartPoseAndNeverCompletes) {
  obj->transform().set_local_rotation(10);
  tween::rotate_by(obj, 360, 1).set_loop_forever().on_complete(count_completion());
  run(0.5f);
  EXPECT_NEAR(obj->transform().local_rotation(), 190.0f, 1e-2f);
  // 1.2 s in all is 0.2 s into the second round: 10 + 360 * 0.2 = 82. A loop that went on from the
  // end pose without wrapping the time would not restart at 10.
  run(0.7f);
  EXPECT_NEAR(obj->transform().local_rotation(), 82.0f, 1e-2f);
  run(20);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(tween::is_tweening(obj));
}

TEST_F(TweenTest, ANewerTweenOfAPropertyReplacesTheOlder) {
  tween::move_local(obj, Vec3{10, 10, 0}, 1).on_complete(count_completion());
  run(0.5f);
  // The newer tween takes y alone. The older still drives x, so it runs to its end and makes its
  // completion call.
  tween::move_local_y(obj, -10, 0.5f);
  run(0.5f);
  EXPECT_EQ(obj->transform().local_position().x, 10.0f) << "the older keeps the axis it alone drives";
  EXPECT_EQ(obj->transform().local_position().y, -10.0f);
  EXPECT_EQ(completed, 1);

  tween::scale_x(obj, 5, 1).on_complete(count_completion());
  run(0.2f);
  // Here the newer tween takes the older one's single property, which leaves it nothing to finish.
  tween::scale_x(obj, 0, 0.2f);
  run(1);
  EXPECT_EQ(obj->transform().local_scale().x, 0.0f);
  EXPECT_EQ(completed, 1) << "a tween with nothing left to drive ends without its call";
}

TEST_F(TweenTest, ReplacementWaitsForTheNewerTweensDelay) {
  // A fade-out with its shrink due at 1 s, and at once a pop-back due at 3 s: both happen.
  tween::scale(obj, 0.0f, 1).set_delay(1);
  // Creating this tween must not cancel the shrink. The shrink runs from 1 s to 2 s and the
  // pop-back from 3 s to 4 s, which the two checks below read at their ends.
  tween::scale(obj, 0.77f, 1).set_delay(3);
  run(2);
  EXPECT_EQ(obj->transform().local_scale().x, 0.0f);
  run(2);
  EXPECT_EQ(obj->transform().local_scale().x, 0.77f);
  // An older tween whose delay ends after a newer one began loses to it.
  tween::move_local_y(obj, 5, 1).set_delay(1).on_complete(count_completion());
  tween::move_local_y(obj, -5, 3);
  run(3);
  EXPECT_EQ(obj->transform().local_position().y, -5.0f);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AChainStartedFromCompletionCallsKeepsItsTiming) {
  // Four legs of 0.25 s on 0.02 s frames: each leg ends inside a frame, and the next one
  // starts at that moment, so the fourth ends with the 50th frame (not the 52nd).
  std::function<void()> leg = [&] {
    // The count is raised first, so it is 1, 2 and 3 when a new leg starts: odd counts lead back
    // to 0, even ones to 1. The fourth call starts nothing.
    if (++completed < 4) tween::move_local_x(obj, completed % 2 ? 0.0f : 1.0f, 0.25f).on_complete(leg);
  };
  tween::move_local_x(obj, 1, 0.25f).on_complete(leg);
  // 49 frames make 0.98 s, past the ends at 0.25, 0.5 and 0.75 s but short of the last at 1 s.
  for (int i = 0; i < 49; ++i) eng.run_step_frame();
  EXPECT_EQ(completed, 3);
  eng.run_step_frame();
  EXPECT_EQ(completed, 4);
}

TEST_F(TweenTest, TweensRunInScaledTime) {
  tween::move_local_x(obj, 1, 1);
  eng.time().time_scale = 0;
  // The frames still run at scale 0, yet no tween time passes. At 0.5, one second of frames then
  // gives half of the move.
  run(5);
  EXPECT_EQ(obj->transform().local_position().x, 0.0f);
  eng.time().time_scale = 0.5f;
  run(1);
  EXPECT_NEAR(obj->transform().local_position().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, TweensStopWithTheirObjectOrWhenKilled) {
  GameObject* other = eng.create_object("other");
  tween::move_x(obj, 5, 1).on_complete(count_completion());
  // This counts each step rather than a completion, which shows that the tween was running before
  // its object went.
  tween::value(obj, 0, 1, 1, [this](float) { ++completed; });
  auto handle = tween::scale(other, 2.0f, 1);
  run(0.2f);
  EXPECT_GT(completed, 0);
  destroy(obj);
  tween::kill(other);
  // kill() acts at once, unlike destroy(), so the handle is already inactive before another frame
  // runs.
  EXPECT_FALSE(handle.active());
  eng.run_step_frame();  // the object goes at the end of this frame
  // Cleared after that last frame, because the value tween may still step during it.
  completed = 0;
  run(2);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tween::count(), 0u);
  EXPECT_FALSE(tween::is_tweening(other));
}

TEST_F(TweenTest, ColourAndAlphaAreSeparateProperties) {
  Color c = Color::white();
  auto get = [&] { return c; };
  auto set = [&](Color v) { c = v; };
  tween::color_of(obj, get, set, Color(1, 0, 0, 1), 1);
  run(0.5f);
  // Alpha passes to the newer tween while the older keeps red, green and blue. Had the older kept
  // alpha as well, the result would end at 1, not 0.
  tween::alpha_of(obj, get, set, 0, 0.5f);
  run(0.5f);
  EXPECT_EQ(c, Color(1, 0, 0, 0));

  Color sprite = Color::white();
  tween::alpha(obj, 0.5f, 0.2f);  // no resolver yet: nothing to colour, nothing breaks
  run(0.2f);
  tween::set_color_resolver([&](GameObject* o) -> std::optional<tween::ColorAccess> {
    if (o != obj) return std::nullopt;
    return tween::ColorAccess{[&] { return sprite; }, [&](Color v) { sprite = v; }};
  });
  tween::alpha(obj, 0.25f, 0.2f);
  run(0.2f);
  // The resolver is shared by all tweens and refers to this test's local sprite, so it must be
  // taken out before the test returns.
  tween::set_color_resolver(nullptr);
  EXPECT_EQ(sprite, Color(1, 1, 1, 0.25f));
}

TEST_F(TweenTest, UiPositionFallsBackToTheLocalPosition) {
  tween::ui_move(obj, Vec2{0, 800}, 0.62f).set_ease(Ease::InCubic);
  run(0.62f);
  EXPECT_EQ(obj->transform().local_position().y, 800.0f);
}

TEST_F(TweenTest, AValueTweenHandsEveryStepToItsFunction) {
  std::vector<float> seen;
  tween::value(2, 4, 0.1f, [&](float v) { seen.push_back(v); }).on_complete(count_completion());
  run(0.2f);
  // 0.1 s is five frames, giving 2.4, 2.8, 3.2, 3.6 and 4. The other five frames of the run must
  // add no step.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0], 2.4f, 1e-4f);
  EXPECT_EQ(seen.back(), 4.0f);
  EXPECT_EQ(completed, 1);
}
