// The magnet's three abilities.
#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/teleportable.h"
#include "weapons/kits/magnet/magnet_cont.h"

namespace hf {

// The throw: the magnet leaves the hand along the aim and crosses portals while it flies; at
// its first contact it sticks (rotation held, drag 50) and switches its field on. Once the
// throw's time is over and the field has gone, it comes back to the hand.
class LaunchMagnet : public BehaviourOf<LaunchMagnet, KitAbility> {
 public:
  static constexpr float kStuckDrag = 50;

  Ref<magnetCont> magn;
  Ref<Rigidbody2D> rbMagn;
  Ref<teleportable> telep;
  ClipRef launch = nullptr;
  Ref<GameObject> Flow;     // the field, made on first use under the magnet
  float LaunchSpeed = 0;    // newton-seconds per unit of aim
  bool Contact = false;     // the thrown magnet has stuck
  float TotalTime = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void regrab();

 private:
  // What sticking changed on the magnet body, given back by regrab.
  bool stuck_ = false;
  unsigned savedConstraints_ = 0;
  float savedDrag_ = 0;
};

// The guided field: a field object that glides from the magnet toward PosGrab, closing 1/ratio
// of the gap each step, while the arm, the hand and the magnet point along the throw's aim as
// long as the stick is left alone.
class magnetGrab : public BehaviourOf<magnetGrab, KitAbility> {
 public:
  static constexpr float kVolume = 0.2f;
  static constexpr float kPointing = 90;  // degrees added to the aim angle

  Ref<magnetCont> magn;
  Ref<Rigidbody2D> rbMagn;
  ClipRef champ = nullptr;
  Ref<GameObject> Grab;     // the field object, made on first use at top level
  Ref<GameObject> PosGrab;  // where it glides to
  float ratio = 1;
  Ref<Rigidbody2D> bras, main;
  bool grab = false;
  float TotalTime = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

// The polarised field around the magnet: it pulls from the start and pushes from 0.2 s after
// the magnet's first contact of the use; meanwhile the magnet and the owner's arm point along
// the owner's aim (plus rotCor) and the owner's falls are slowed.
class polariseMagnet : public BehaviourOf<polariseMagnet, KitAbility> {
 public:
  static constexpr float kVolume = 0.4f;
  static constexpr float kTurnDelay = 0.2f;  // seconds from the contact to the push
  static constexpr Vec3 kFieldAt{0, -0.22f, 0};
  static constexpr float kFallDamping = 0.5f;

  Ref<magnetCont> magn;
  Ref<Rigidbody2D> rbMagn;
  ClipRef magnAttire = nullptr, magnEloigne = nullptr;
  Ref<GameObject> Flow;
  Ref<AreaEffector2D> aef;
  Ref<SpriteRenderer> spChamp;
  Ref<GameObject> attract, reject;
  float powerMagn = 0;  // newtons
  float rotCor = 0;     // degrees
  std::array<Color, 2> colCh{};
  bool contact = false;
  float TotalTime = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void chPolEff();

 private:
  int uses_ = 0;  // a turn scheduled in an earlier use does not act on a later one
};

}  // namespace hf
