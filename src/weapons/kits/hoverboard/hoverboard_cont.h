// The hoverboard: carried in both hands and ridden. Each release switches between the two
// (overBoardStance mounts it under the feet or sends it back to the hand). Held, it follows
// the aim and refills its energy; ridden, it poses the rider along the aim, pushes the rider
// with its jet while the energy lasts, beats, and carries along a body it touched.
#pragma once

#include <array>
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/hit_values.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class overBoardStance;

class overBoardCont : public BehaviourOf<overBoardCont, KitController> {
 public:
  static constexpr float kHeldRefill = 0.0035f;   // energy per held step: empty to full in 286 steps
  static constexpr float kRideDrain = 0.003f;     // energy per ridden step
  static constexpr float kMegaShotCost = 0.05f;
  static constexpr float kWeaponHitCost = 0.035f;
  static constexpr float kJetLeast = 0.05f;       // the jet pushes only above this energy
  static constexpr float kEmpty = 0.01f;          // at or below it: no beat, no carry
  static constexpr int kBeatSteps = 20;
  static constexpr float kHeadPull = 300, kFeetPull = -150, kHandPull = 30;  // newtons per unit of aim
  static constexpr float kJetRise = 1.4f;         // the jet pushes harder upward
  static constexpr float kCarrySquared = 5;       // square metres: a touched body within it is carried
  static constexpr float kCarry = 0.25f;          // of the board's velocity, each step
  static constexpr float kRiderGravity = 10;      // the owner's GravityForce while riding

  std::array<Ref<HingeJoint2D>, 2> hj;  // the board to the hands when held, to the feet when ridden
  Ref<Rigidbody2D> rbBoard;
  Ref<SpriteRenderer> spOverboard;
  Ref<Collider2D> cc;
  bool stance = false;  // ridden (set when a mount starts, cleared when a dismount starts)
  Ref<overBoardStance> StanceSwitch;
  float energy = 0;
  float speedMain = 0;       // newtons per unit of aim on the held board (no step length)
  int speedHoverboard = 20;  // newtons per unit of aim of the jet, on each pushed body
  bool droite = true;        // the rider faces right
  Ref<GameObject> jet;
  Ref<ParticleSystem> ps;
  int time = 0;              // the riding beat
  bool tr = false;           // the empty-energy sound may play once
  bool mega = false;         // mega mode: a shot on each beat
  bool tG = false;
  Ref<Rigidbody2D> rbGrab;
  HitValues data{};          // the contact values saved at set-up
  std::vector<ClipRef> application;  // 0 empty, 1 mounted or caught, 2 mount start, 3 beat
  Ref<AudioSource> source;

  overBoardCont();
  void awake() override;
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
  void on_collision_enter(const Collision2D& c) override;

  void crask();
  void unCrask();
  void reactiveCC();
  // Whether the stance switch is under way.
  bool switching() const;
  void play(int clip, float volume) const;

 private:
  void draw_bar();
  void bound_energy();
  void hold();
  void ride();
  void jet_look(float lifetime, Color c);
};

// The turbo: on its first use it makes the jet under the board; then it only counts down.
class obTurbo : public BehaviourOf<obTurbo, KitAbility> {
 public:
  static constexpr Vec2 kJetAt{0, 1.18f};  // board units

  Ref<overBoardCont> board;
  float TotalTime = 0;
  Ref<GameObject> Flow;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
