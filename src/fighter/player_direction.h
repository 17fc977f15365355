// The fighter hub: the one component through which input, bots, weapons, effects, the camera
// and the modes talk to a fighter. Each physics step it walks the fighter, applies the gravity
// rule, switches between standing and crouching, and counts its contact and stun timers.
#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

class GameManager;
class CharHP;
class Equilibre;
class Jambe;
class Pied;

class PlayerDirection : public Behaviour<PlayerDirection> {
 public:
  Ref<GameManager> SkinChoose;
  int Team = 0;
  int Type = 0;
  Vec2 direction{};
  Vec2 directionJoy{};
  Vec2 dirPower{};
  float speed = 5;  // metres per second
  Ref<Rigidbody2D> rb;
  bool PlayerOneOrTwo = false;
  float Devx = 0, Devy = 0;
  int PowerWeapon = 0, Charge = 0;
  float stunBras = 0;
  Ref<Rigidbody2D> RelativeCorpsPoint;
  int Level = 0;
  float DirectionHaut = 0;
  int ColTime = 0;  // ground-contact timer, physics steps
  int AbilityControl = 0;
  bool AI = false;
  Ref<AudioSource> source;
  bool IsHuman = false;
  float PauseCherche = 1;
  float ability = 1;
  bool GoDown = false, GoUp = true;
  std::array<Ref<Pied>, 2> pieds;
  std::array<Ref<Jambe>, 2> jambes;
  std::array<Ref<Equilibre>, 2> corps;
  Ref<Rigidbody2D> tete;
  Ref<Rigidbody2D> corpsR;
  std::array<Ref<Rigidbody2D>, 2> PiedsR, mainsR, BrasR, JambesR;
  Ref<Rigidbody2D> rb2;
  Ref<HingeJoint2D> corp, jambesJ1, jambesJ2;
  Ref<Rigidbody2D> AvanceCorps;
  bool GoDownTime = false;
  float GravityForce = 0;
  int JumpTime = 45, JumpForce = 175;
  bool AiMaster = false;
  bool JoystickTouch = false;
  bool main1eq = false, main2eq = false, pied1eq = false, pied2eq = false;
  Ref<CharHP> CharData;
  Ref<GameObject> ImpactDedic;

  void awake() override;
  void start() override;
  void fixed_update() override;

  void TimeRetriveGoDown() { GoDownTime = false; }
  void SetStanding(bool standing);

  // Recomputes direction, directionJoy and dirPower from a raw stick vector, as human
  // input does each frame.
  void apply_stick(Vec2 stick, bool touching);
};

}  // namespace hf
