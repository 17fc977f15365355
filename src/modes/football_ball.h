// The football: kicked by weapon parts (the boots), tinted by the team that touched it last,
// softly capped in speed, and the goal detector: touching a goal's net starts the restart.
#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class footballManager;
class RestartFootMatch;

class ballFoot : public Behaviour<ballFoot> {
 public:
  static constexpr int kKickSteps = 5;           // timeShoot at a kick; the push comes at once
  static constexpr float kKickShare = 0.5f;      // of the kicking part's velocity, as an impulse
  static constexpr float kSpeedCap = 1000;       // squared metres per second
  static constexpr float kSpeedDivisor = 1.02f;  // each step above the cap
  static constexpr float kMarkDelay = 1;         // seconds from a goal contact to the restart

  Ref<footballManager> fbManag;
  Ref<RestartFootMatch> restMatch;
  Ref<Rigidbody2D> rb;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> contactSol, goalSound, hitSound;
  std::array<Ref<GameObject>, 2> BUT;  // goal markers: [0] the right-hand goal, [1] the left
  Vec2 dirShoot{};
  int timeShoot = 0;
  float vel = 0;
  std::array<Ref<SpriteRenderer>, 3> sp;  // looks: neutral, team 0, team 1
  Ref<ParticleSystem> ps;

  // Goals seen by the ball: each contact with a goal's net while no restart is running.
  int goals_seen = 0;

  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void setBallColor(int num);
  void Mark();
};

}  // namespace hf
