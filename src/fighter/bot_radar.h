// The radar bot: an arm turns around the fighter's torso carrying sensor points on seven rings;
// what the sensors meet (ground, lava, enemy bodies) is scored per direction slot, and once per
// turn the fighter is steered toward the best-scored direction. An enemy seen by a sensor is
// chased until the next turn's choice.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

class CircleCollider2D;
class PlayerDirection;
class SpriteRenderer;

class radarDetect : public Behaviour<radarDetect> {
 public:
  // One direction slot of the radar: its place in the turn (0 to 1) and its score.
  struct Key {
    float time = 0;
    float value = 0;
  };
  // Sensor report kinds.
  static constexpr int kGround = 0, kLava = 1, kEnemy = 2;
  static constexpr int kRings = 7;

  float RotPos = 0;        // degrees, 0 to 360
  float SetAngleTest = 0;  // degrees
  float rotSpeed = 9;      // degrees per physics step: one turn in 40 steps (0.8 s)
  Ref<PlayerDirection> dirPlay;
  std::vector<Key> radarVisual;
  int Step = 0;
  int radarXPos = 0, radarXPosPast = 0;
  std::vector<int> percLine = std::vector<int>(kRings, -1);
  Ref<GameObject> Follow;  // the enemy body part a sensor saw last
  bool FollowAI = false;

  void start() override;
  void fixed_update() override;

  void ReceiveRadar(int weight, int typeObj);
  void ChooseDirection();
  void ResetRadar();
  void ResetLineView();
  static Vec2 degreToAngle(float angle) ;

 private:
  // direction = unit(v + deviation) x ability, and the stick shows v x 4.
  void steer(Vec2 v);
};

class DetectAITest : public Behaviour<DetectAITest> {
 public:
  int Weight = 0;  // ring 0 (outermost) to 6 (nearest the torso)
  Ref<radarDetect> sourceRadar;
  Ref<CircleCollider2D> cc;
  bool SolDetect = false;
  Ref<SpriteRenderer> sp;
  int Time = 0;  // blind physics steps left
  int Team = 0;

  void fixed_update() override;
  void on_trigger_enter(Collider2D& other) override;
  // Shows the sensor in `colrPoint` and blinds it for `TimeActive` physics steps.
  void Detect(int TimeActive, Color colrPoint);

  bool blind() const { return countdown_; }

 private:
  bool countdown_ = false;
};

// Builds the radar arm on a fighter: a radar object with a sensor per ring, spaced outward from
// the torso, on the fighter's team. Returns the radar (switched on).
radarDetect* build_radar(PlayerDirection* fighter);

}  // namespace hf
