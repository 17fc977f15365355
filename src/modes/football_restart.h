// The restart after a goal: it scores the goal against the side that conceded it (0.4 of that
// fighter's health), then holds the ball and both fighters on their starting places for 76
// physics steps. Switched off until the ball's Mark call, 1 s after the goal.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

class ballFoot;
class footballManager;

class RestartFootMatch : public Behaviour<RestartFootMatch> {
 public:
  static constexpr int kHoldSteps = 76;        // physics steps (1.52 s)
  static constexpr float kGoalDamage = 0.4f;   // health taken from the conceding fighter
  static constexpr int kReadyGoGoals = 2;      // the sound plays after a side's first two goals
  static constexpr float kInitDelay = 0.4f;    // seconds from creation to init

  Ref<footballManager> fbManag;
  int time_ = 0;
  std::array<bool, 2> mark{};
  bool restart = false;
  std::vector<Ref<Rigidbody2D>> rbPl1, rbPl2;  // every body of players[1], of players[0]
  std::vector<Vec2> rb1Pos, rb2Pos;
  std::vector<Ref<GameObject>> ButParentDroite, ButParentGauche, ButDroite, ButGauche;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> readyGo;
  Ref<ballFoot> ballon;

  void awake() override;
  void fixed_update() override;
  void init();

 private:
  void score_goal(int side);
};

}  // namespace hf
