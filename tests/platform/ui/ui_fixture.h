// A canvas at the reference size (so canvas units are screen pixels) and taps through Input.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/builders.h"

namespace hf::test {

struct UiFixture : ::testing::Test {
  Engine eng;
  GameObject* canvas = nullptr;
  void SetUp() override {
    Input::reset();
    canvas = ui::make_canvas("Canvas");
  }
  void TearDown() override { Input::reset(); }
  void frame() {
    Input::begin_frame(eng.time().time);
    eng.run_step_frame();
  }
  void press(Vec2 p, int finger = 0) {
    Input::touch_down(finger, p);
    frame();
  }
  void drag(Vec2 p, int finger = 0) {
    Input::touch_move(finger, p);
    frame();
  }
  void lift(Vec2 p, int finger = 0) {
    Input::touch_up(finger, p);
    frame();
  }
  void tap(Vec2 p) {
    press(p);
    lift(p);
  }
};

}  // namespace hf::test
