// The energy shield object: it swells from its template size toward sizeMax once switched on,
// can be struck once it is nearly grown, and loses one unit of size per weapon strike.
#pragma once

#include "platform/engine/component.h"

namespace hf {

struct Collision2D;

class BouclierAbility : public Behaviour<BouclierAbility> {
 public:
  float sizeMax = 6;       // size it grows toward; rewritten by the fighter at each use
  float size = 1;          // current uniform scale
  float growFactor = 0.25f;  // growth per physics step
  float startScale = 1;    // the template's scale, taken when first active
  bool attackedShield = false;  // struck once grown: growth has stopped
  bool reachMaxSize = false;    // past five sixths of sizeMax: strikes now count

  void start() override;
  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  // A weapon strike on the shield.
  void struck();

 private:
  void apply_size();
  bool started_ = false;
};

}  // namespace hf
