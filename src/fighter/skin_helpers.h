// The helpers that ride on skin and accessory templates: the head accessory of each slot, the
// accent colour of accessory sprites, sprites that face the way the fighter goes, skin parts
// hinged to the body, and a trailing tail.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "fighter/player_direction.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

// The second colour of a two-colour accessory, made from the colour painted under it.
Color accent_colour(Color c);

// Places each slot's head accessory when the match starts. Accessory number 1 is none; number
// v from 2 to the list's length is template SkinList[v - 1].
class SkinDistrib : public Behaviour<SkinDistrib> {
 public:
  static constexpr float kDepth = -0.025f;  // world z of a placed accessory: just in front of the head

  Ref<GameManager> cvu;
  std::vector<std::string> SkinList;  // template names
  Ref<GameObject> tete1, tete2, tete3, tete4;  // the heads of slots 1 to 4

  void start() override;
};

// Each frame: sprite 0 takes the head's colour, and with iron sprite 1 its accent.
class adaptSkin : public Behaviour<adaptSkin> {
 public:
  Ref<SpriteRenderer> tete;
  std::array<Ref<SpriteRenderer>, 2> sp;
  bool iron = false;

  void update() override;
};

// Once, 0.1 s after it starts, takes the colour of the sprite of its parent.
class getColor : public Behaviour<getColor> {
 public:
  static constexpr float kDelay = 0.1f;  // seconds

  std::array<Ref<SpriteRenderer>, 2> sp;
  bool iron = false;
  bool particle = false;
  Ref<ParticleSystem> ps;

  void start() override;
  void apply();
};

// Mirrors its sprite each physics step to face the way the fighter goes.
class dirAdapatSkin : public Behaviour<dirAdapatSkin> {
 public:
  Ref<PlayerDirection> dir;
  Ref<SpriteRenderer> sp;

  void start() override;
  void fixed_update() override;
};

// Every 0.4 s (first after 0.7 s), mirrors its sprite by the last way the fighter went.
class SkinOrientation : public Behaviour<SkinOrientation> {
 public:
  static constexpr float kFirst = 0.7f, kPeriod = 0.4f;  // seconds
  static constexpr float kThreshold = 0.1f;

  Ref<PlayerDirection> dir;
  Ref<SpriteRenderer> skin;
  float orientation = 1;
  Vec2 direction{};
  bool xy = false;
  bool reverse = false;

  void start() override;
  void orient();
};

// A skin part hinged to the body part it is placed on.
class compSkin : public Behaviour<compSkin> {
 public:
  Ref<HingeJoint2D> hj;
  void start() override;
};

// A tail: a line of points that trails behind the fighter's forward body and swings.
class apQueue : public Behaviour<apQueue> {
 public:
  int lenght = 8;
  Ref<LineRenderer> lineRend;
  std::vector<Vec3> segmentPoses, segmentV;
  Ref<GameObject> targetDir;  // the tail's root
  Ref<Rigidbody2D> rb;
  float targetDist = 0.12f;
  float smoothSpeed = 0.02f, trailSpeed = 40;
  Ref<PlayerDirection> playdir;
  float swingValDep = 0, swingVal = 0;
  int timeSwing = 0;
  float wiggleSpeed = 0, wiggleMagnetude = 0;  // carried without effect
  Vec2 wiggleDir{};                            // carried without effect

  void start() override;
  void update() override;
};

class adaptRond : public Behaviour<adaptRond> {
 public:
  float ratio = 1;
};

class Ai_HP : public Behaviour<Ai_HP> {};

}  // namespace hf
