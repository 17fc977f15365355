/*
 * A press steps the map at once and starts a countdown, which fixed_update runs down to repeat the
 * step until release.
 */
#include "menu/switch_maps.h"

#include <algorithm>

#include "menu/menu_manager.h"

namespace hf {

void switchMaps::step(int dir) {
  MenuManager* m = mm.get();
  if (!m) return;
  if (dir == -1) m->mapMinus();
  if (dir == 1) m->mapPlus();
}

void switchMaps::onPress(int buttonNum) {
  startClick = true;
  timeClick = timeClickMax = TIME_CLICK_MAX;
  buttonCLick = buttonNum;
  step(buttonNum);
}

void switchMaps::onRelease(int) {
  startClick = false;
  timeClickMax = TIME_CLICK_MAX;
}

// With TIME_CLICK_MAX at 30 the waits are 30, 25, 20, 15, then 10 each.
void switchMaps::fixed_update() {
  if (!startClick) return;
  if (--timeClick > 0) return;
  timeClickMax = timeClickMax - 5 < 10 ? 10 : std::min(timeClickMax - 5, TIME_CLICK_MAX);
  timeClick = timeClickMax;
  step(buttonCLick);
}

}  // namespace hf
