// The gun: held in one hand, it keeps up a constant shot from a magazine while the stick is held
// off centre, and on release fires a fan-shaped burst and kicks back. It turns to the side the
// owner aims at by mirroring its end of the hinge and its sprites.
#pragma once

#include <vector>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/side_facing.h"

namespace hf {

class gunCont : public BehaviourOf<gunCont, KitController> {
 public:
  static constexpr int kMagazine = 4;      // constant shots before the first reload
  static constexpr int kReloadSteps = 50;  // physics steps of a reload, beyond the repeat time
  static constexpr Color kUsedTint{0.2f, 0.2f, 0.2f, 1};

  // The gun's two drawings (its body and its barrel, whose mouth the shots leave) and the
  // readiness indicator, which shows the owner's team colour when ready.
  Ref<SpriteRenderer> spGun, sp2, spIndic;
  int NumShoot = 0;  // constant shots fired from the magazine
  Ref<GameObject> Reload;  // shown while reloading
  const ColorSheme* colTeam = nullptr;  // the gun's colour by team
  Ref<Effect> eff;  // the gun's own effect set-up
  SideFacing facing;

  gunCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;

 private:
  void constant_fire();
};

class gunTrileShot : public BehaviourOf<gunTrileShot, KitAbility> {
 public:
  static constexpr float kSpeedFactor = 1.7f;  // x SpeedBullet, each bullet's impulse

  Ref<gunCont> gun;
  Ref<Rigidbody2D> rb;       // the gun body, moved by the recoil
  Ref<SpriteRenderer> sp;    // the muzzle, where the bullets appear
  ClipRef tripleShot = nullptr;
  std::vector<Ref<Rigidbody2D>> bullets;  // the burst; its length is set on the template
  float SpeedBullet = 0;   // newton-seconds, x 1.7
  float recoil = 0;        // metres per second of the gun, per unit of aim, moved over one step
  float angleDispers = 0;  // degrees between neighbouring bullets of the fan

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  // Switches bullet b off, puts it at the muzzle turned to `degrees`, switches it on and gives
  // it `impulse`.
  void shoot(Rigidbody2D& b, float degrees, Vec2 impulse);
};

}  // namespace hf
