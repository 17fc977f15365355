// The first-generation throwing blades: each release throws the blade still in hand, a blade
// away is pulled back and caught near the arm, and while one is away an electric line joins
// the two blades on a timer.
#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/render/line_renderer.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class blade : public Behaviour<blade> {
 public:
  LegacySkeleton sk;  // its remembered aim is `power`
  Ref<Rigidbody2D> bras;
  Ref<Rigidbody2D> bl_1, bl_2;
  Ref<HingeJoint2D> Grab1, Grab2;
  float speed = 0, retrunspeed = 0;
  int DelayUlt = 200;    // steps between electric lines
  int DurationUlt = 50;  // steps a line lasts
  Ref<SpriteRenderer> indic_1;
  Ref<LineRenderer> Line;
  Ref<GameObject> elec, logo;
  std::shared_ptr<AudioClip> lance, elecLine;

  float Dist1 = 0, Dist2 = 0;
  int Count1 = 0, Count2 = 0;
  int tempo = 0;

  static bool in_hand(const Ref<HingeJoint2D>& g) { return g && g->enabled(); }
  void start() override;
  void fixed_update() override;

 private:
  void charge_display();
  void electric_line();
  void bring_back(Rigidbody2D* b, HingeJoint2D* grab, float dist, int& count);
};

}  // namespace hf
