// The football bot: one component plays for every fighter the football manager handed to it.
// Each physics step it measures the ball against both goals, scores the threat to each goal and
// writes the bot-driven fighters' sticks: defend when the ball threatens the fighter's own goal,
// chase when the ball lies toward the goal it attacks, run back behind the ball otherwise, and
// let go of the stick (which fires the boots) when lined up for a shot.
#pragma once

#include <array>

#include "fighter/player_direction.h"
#include "platform/engine/component.h"

namespace hf {

class footballManager;

class aiFootball : public Behaviour<aiFootball> {
 public:
  static constexpr float kInitDelay = 0.02f;   // seconds from creation to init
  static constexpr float kReArm = 4;           // seconds from a release to the next shot
  static constexpr float kLinedUp = 35;        // degrees off the line ball-goal that still shoot
  static constexpr float kThreatAngle = 30;    // degrees: a ball heading closer than this to a goal
  static constexpr float kThreatScore = 100;
  static constexpr float kFieldBottom = -0.216f, kFieldTop = 20.354f;  // heights of the ball's centre

  Ref<footballManager> fbManag;
  std::array<Ref<GameObject>, 7> indic;  // markers; see the .cpp for what each stands for
  std::array<Ref<GameObject>, 2> but;    // the goals: [0] left, [1] right
  float distGoal1 = 0, distGoal2 = 0, distPl1 = 0, distPl2 = 0;
  float angleGoal1 = 0, angleGoal2 = 0, angleBall1 = 0, angleBall2 = 0;
  float ballSpeed = 0, ballY = 0;
  bool goalIncom1 = false, goalIncom2 = false;
  float indic1 = 0, indic2 = 0;
  std::array<float, 4> ratio{}, ratio2{};
  std::array<bool, 2> playerAI{};
  std::array<Ref<PlayerDirection>, 2> playDir;
  float angle1 = 0, angle2 = 0;
  bool abReady1 = false, abReady2 = false;

  void awake() override;
  void fixed_update() override;
  void init();
  void reAct1() { abReady1 = true; }
  void reAct2() { abReady2 = true; }
  void setDir1();
  void setDir2();
  void goalIncome();
  void contLimit();
  static Vec2 angleToVector2(float angle);
  // Unsigned angle between two vectors in degrees; 0 when either is (nearly) zero.
  static float angle_of(Vec2 a, Vec2 b);
  // The threat score of a ball for one goal from its four factors, or false when the ball does
  // not head within 30 degrees of it.
  static float threat(float ball_y, float angle_ball, float ball_speed, float dist_goal, std::array<float, 4>& factors);

 private:
  Vec2 b_{}, v_{};
  void play(int i);
  void steer(PlayerDirection* p, Vec2 target, float& angle);
  void release(int i);
  void set_dir(PlayerDirection* p);
};

}  // namespace hf
