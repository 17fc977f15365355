// A map arrow that repeats while it is held: the first repeat TIME_CLICK_MAX physics steps
// after the press, each further one 5 steps sooner, down to every 10 steps.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class MenuManager;

class switchMaps : public Behaviour<switchMaps> {
 public:
  Ref<MenuManager> mm;
  int TIME_CLICK_MAX = 30;  // physics steps
  int timeClick = 0;
  int timeClickMax = 30;
  bool startClick = false;
  int buttonCLick = 0;

  void onPress(int buttonNum);
  void onRelease(int buttonNum);
  void fixed_update() override;

 private:
  void step(int dir);
};

}  // namespace hf
