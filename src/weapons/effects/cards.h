// Thrown projectiles with a behaviour of their own: the card kit's card (a red card that
// explodes, bigger the longer it flew; a green one that ties to what it strikes and pulls it
// in; a purple one that swaps its owner with the fighter it passes through), and the
// first-generation shuriken's star, whose strength follows the shuriken's power level.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

class ColisionAera;

// What a card reads of the ability that threw it: its variant (0 red, 1 green, 2 purple).
class CardThrower {
 public:
  virtual ~CardThrower() = default;
  int numAb = 0;
};

// What a shuriken star reads of the weapon that threw it: its power level.
class ShurikenPower {
 public:
  virtual ~ShurikenPower() = default;
  int powerLevel = 0;
};

class carteTrow : public Behaviour<carteTrow> {
 public:
  enum Variant { kRed = 0, kGreen = 1, kPurple = 2 };
  static constexpr float kStraySqr = 15000;   // squared metres from the owner's kit
  static constexpr int kFullFlight = 150;     // steps: a red card explodes by itself
  static constexpr float kPullCap = 50;       // cap of the squared distance in the pull
  static constexpr float kFlightDamage = 0.01f;
  static constexpr float kTieVolume = 0.7f;
  static constexpr float kExplodeDelay = 1, kTieDelay = 2, kSwapDelay = 1;  // seconds

  int32_t CartType = kRed;
  Ref<LineRenderer> lienO;
  Ref<Component> cardAb;  // a CardThrower
  Ref<GameObject> perso_1, perso_2;  // objects of the linked body and of the tied or swapped one
  bool interchangeable = false;
  bool Lien = false;
  int32_t teleportPhase = 0;
  std::array<Ref<GameObject>, 2> telepSignal;
  Ref<Rigidbody2D> attracBody;
  Ref<Rigidbody2D> card;
  Ref<SpriteRenderer> cardl;
  Ref<GameObject> Trace;
  Ref<GameObject> explose;
  int32_t TimeExplose = 0;
  Ref<ColisionAera> colArea;
  Ref<AudioSource> source;
  ClipRef PowerAbilityTeleport = nullptr, PowerAbilityAttack = nullptr, PowerAbilityLien = nullptr;
  Ref<BoxCollider2D> bx;
  Ref<Effect> eff;
  Ref<SpriteRenderer> sp;
  Ref<Rigidbody2D> rb;
  bool FirstTime = false;
  std::vector<Ref<Rigidbody2D>> Rigid;

  // The red card's blast after `flown` steps: its scale and its damage.
  static float blast_scale(int flown) { return flown / 6.0f + 5; }
  static float contact_damage(int flown) { return flown / 2400.0f + 0.017f; }
  static float full_flight_damage() { return kFullFlight / 3000.0f + 0.017f; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_collision_enter(const Collision2D& c) override;
  void on_trigger_enter(Collider2D& other) override;
  void fixed_update() override;
  void desactivateCard();

 private:
  void reset();
  void explode(float volume, float scale, float damage);
  void stop_card();
  void swap_step();
  std::vector<Rigidbody2D*> partner_bodies() const;
  // Constraints of both fighters' bodies before the swap froze them.
  std::vector<std::pair<Ref<Rigidbody2D>, unsigned>> saved_;
};

class ColPerfect : public Behaviour<ColPerfect> {
 public:
  static constexpr float kDamagePerPush = 0.03f, kBaseDamage = 0.04f;
  static constexpr int kBaseHits = 4;
  static constexpr float kFlingGain = 2.3f;

  Vec2 vel{};
  Ref<Rigidbody2D> rb;
  bool contact = false;
  Ref<Rigidbody2D> collBody;
  float knockBack = 0;
  Ref<Component> shuriken;  // a ShurikenPower
  int32_t Health = kBaseHits;
  Ref<CollisionWeapon> colData;

  void on_enable() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

}  // namespace hf
