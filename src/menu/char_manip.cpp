/*
 * Sorts touches into the left and right halves of the screen and turns a single finger on a half
 * into that side's drag direction. Touching a preview widget raises its side's flag, and lifting a
 * lone finger lowers it. The counts and indices are rebuilt in each update, while the start
 * positions persist between frames.
 */
#include "menu/char_manip.h"

#include <cmath>

#include "core/names.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace hf {

void charManip::pull_back(GameObject* fighter) {
  if (!fighter) return;
  Transform& t = fighter->transform();
  auto divide = [&t] {
    const Vec3 p = t.local_position();
    t.set_local_position(Vec3{p.x / kPullBack, p.y / kPullBack, p.z / kPullBack});
  };
  if (std::fabs(t.local_position().x) > kScreenWidth / 6.5f) divide();
  // The y test reads the position after a possible first division, so a fighter far out on both
  // axes may be divided once or twice.
  if (std::fabs(t.local_position().y) > kScreenHeight / 3) divide();
}

void charManip::update() {
  for (int i = 0; i < Input::touch_count(); ++i) {
    const Touch t = Input::touch(i);
    if (t.phase != TouchPhase::Began) continue;
    if (GameObject* hit = ui::widget_at(t.position)) {
      if (hit->name() == strings::kMenuPreviewLeft) blueSide = true;
      if (hit->name() == strings::kMenuPreviewRight) redSide = true;
    }
  }
  for (int i = 0; i < Input::touch_count(); ++i) {
    const bool left = Input::touch(i).position.x < std::floor(kScreenWidth / 2);
    int& count = left ? countGauche : countDroite;
    auto& indices = left ? vectorGauche : vectorDroite;
    // Further fingers are counted but not stored, which keeps the index in range; a half with two
    // or more fingers is then skipped below.
    if (count < 2) indices[static_cast<size_t>(count)] = i;
    ++count;
  }
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    if ((left ? countGauche : countDroite) != 1) continue;
    const Touch t = Input::touch((left ? vectorGauche : vectorDroite)[0]);
    Vec2& start = left ? startPosGauche : startPosDroite;
    if (t.phase == TouchPhase::Began) start = t.position;
    if (t.phase == TouchPhase::Moved) {
      (left ? directionGauche : directionDroite) = t.position - start;
      // Moving the start along makes the direction the latest movement, not the whole drag: 100 to
      // 110 to 125 gives 10, then 15.
      start = t.position;
    }
    if (t.phase == TouchPhase::Ended) {
      start = {};
      (left ? blueSide : redSide) = false;
    }
  }
  pull_back(objectGauche.get());
  pull_back(objectDroite.get());
  // Without this reset a finger held for a second frame would count as two and its drag would
  // stop.
  countGauche = countDroite = 0;
  vectorGauche = vectorDroite = {-1, -1};
}

}  // namespace hf
