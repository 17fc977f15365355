// The mace: held in one hand, with one ability, a jump and slam. The release throws the
// fighter up for nine steps and then drives it down with the mace; when the mace strikes the
// ground or a movable block, an ice path is launched along the struck surface on the side of
// the aim, the faster the longer the fighter was in the air. A fighter body the mace touches
// on the way is dragged along with it.
#pragma once

#include <utility>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class MaceCont : public BehaviourOf<MaceCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.2f, 0.2f, 0.2f, 1};

  const ColorSheme* colTeam = nullptr;
  Ref<SpriteRenderer> spTeam;  // shows the owner's team

  MaceCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;

 protected:
  void show_ready() override { tint(Color::white()); }
};

class MaceAb : public BehaviourOf<MaceAb, KitAbility> {
 public:
  static constexpr int kRiseSteps = 10;  // time > TotalTime - 10: the first nine steps rise
  static constexpr float kGrabReachSquared = 80;
  static constexpr int kMinSpeed = 1, kMaxSpeed = 24;  // the ice path's speed factor

  Ref<MaceCont> Mace;
  Ref<Rigidbody2D> rbMace;
  int TotalTime = 0;
  ClipRef explosion = nullptr;
  Ref<Rigidbody2D> icePath;
  bool Impact = false;
  int IcePower = 0;  // steps since the release
  Vec2 vel{};
  Ref<Rigidbody2D> grabRb;
  bool grab = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

  // The ice path's speed factor for `steps` in the air: half of it, from 1 to 24.
  static int ice_speed(int steps);
  // The impulses of one step of the jump (newton-seconds): on the owner's forward body, steered
  // sideways by the aim's x, and on the mace, which only the fall drives down.
  static Vec2 body_impulse(bool rising, float aim_x);
  static Vec2 mace_impulse(bool rising);

 private:
  // The rotation freezes of the release, saved so that their end restores exactly what was.
  std::vector<std::pair<Ref<Rigidbody2D>, unsigned>> frozen_;
  void freeze(Rigidbody2D* b);
  void thaw(Rigidbody2D* only);
};

// `n` turned a quarter turn toward `toward`: counter-clockwise when the signed angle from n
// to `toward` is 0 or more, clockwise otherwise.
Vec2 quarter_turn_toward(Vec2 n, Vec2 toward);

}  // namespace hf
