// The sniper rifle: held in both hands, it turns to the side the aim points to and shows its
// sight while it is ready and the stick is pushed. Each release fires one bullet of a pool
// against the pull, with recoil on the fighter and on the rifle. A bullet explodes on the
// weapons, bodies and walls it meets, pushes a struck fighter's main body once, and shortens
// the rifle's cooldown by what it struck: a head shot readies the rifle 5 steps later.
#pragma once

#include <vector>

#include "platform/physics/effector.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/mirrored_hinge.h"

namespace hf {

class SniperCont : public BehaviourOf<SniperCont, KitController> {
 public:
  static constexpr float kFacingDeadZone = 0.05f;
  static constexpr float kRad2Deg = 57.29578f;

  Ref<HingeJoint2D> hj1, hj2;      // to the owner's first and second hand
  Ref<SpriteRenderer> spRifle;     // the rifle, tinted by readiness (also in `sp`)
  Ref<SpriteRenderer> spSniper;    // the second rifle part, turned with it
  Ref<GameObject> viseur;          // the sight
  float posXHj = 0, posX2Hj = 0, posSp = 0, posspIndic = 0, posspViseur = 0;  // set-up x values
  Ref<AudioSource> source;
  ClipRef recharge = nullptr;

  SniperCont();
  void awake() override;
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;
  void fixed_update() override;

 private:
  MirroredHinge mirror1, mirror2;
  void face_aim(float x);
  void aim_sight();
};

class ShootSniper : public BehaviourOf<ShootSniper, KitAbility> {
 public:
  static constexpr float kBodyKick = -70;  // newton-seconds per unit of aim on the forward body

  Ref<SniperCont> sniper;
  Ref<GameObject> arme;        // parent of the bullets
  Ref<Rigidbody2D> rb;         // the rifle
  Ref<GameObject> SpawnPoint;
  ClipRef shot = nullptr;
  std::vector<Ref<Rigidbody2D>> bullets;  // the pool; its length is set on the template
  float SpeedBullet = 0;       // newton-seconds
  Vec2 defaultpos{};           // metres along the bullet's own axes
  bool Recoil = false;
  float recoilForce = 0;       // metres per second of aim, over one step

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

class BullSn : public Behaviour<BullSn> {
 public:
  static constexpr float kWeaponCut = 1.1f, kBodyCut = 1.4f;  // the cooldown left is divided by them
  static constexpr int kHeadShotLeft = 5;                     // steps left after a head shot
  static constexpr float kHeadPush = 3.5f, kBodyPush = 2.5f;  // x the bullet's velocity, newton-seconds
  static constexpr float kWeaponBlast = 10, kWallBlast = 190; // the explosion's push, newtons
  static constexpr float kFrontal = 100;                      // degrees: a wall hit beyond it explodes

  Ref<Rigidbody2D> rb;
  Vec2 Speed{};
  Ref<SniperCont> sniperData;
  Ref<GameObject> Explose;
  Ref<ParticleSystem> ls;
  Ref<PointEffector2D> peExpl;
  Color colEx{1, 0.2f, 0.1f, 1};
  Ref<AudioSource> source;
  ClipRef s = nullptr, h = nullptr, c = nullptr, e = nullptr;  // ricochet, head, body, wall
  bool eject = false;
  Ref<Rigidbody2D> CorpsDeAutreStick;

  void start() override;
  void fixed_update() override;
  void on_enable() override { eject = false; }
  void on_disable() override { eject = false; }
  void on_collision_enter(const Collision2D& col) override;

 private:
  void explode(Color particles, float push);
};

}  // namespace hf
