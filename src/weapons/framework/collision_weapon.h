// The hit detector on weapon parts and spawned objects. A contact begin turns the speed of its
// body into a hit strength, damages the touched fighter by body part, pushes the touched body,
// shows the owner's impact burst and plays a sound; against another weapon it is a clash that
// pushes the other weapon and stuns the owner's arm. Two step counters keep one contact from
// hitting on every step: after a full hit, no damage for 5 steps and no push for 10.
#pragma once

#include <string>

#include "core/game_manager.h"
#include "fighter/char_hp.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/data_assets.h"

namespace hf {

// Hit strength d from the squared speed q of the striking body: 3q below q = 16, 0.5q + 41 up
// to q = 238, 0.3q + 80 above.
float hit_strength(float squared_speed);

class CollisionWeapon : public BehaviourOf<CollisionWeapon, Component>, public OwnContact {
 public:
  static constexpr float kClashBonus = 30;     // added to the strength of a clash
  static constexpr float kMaxStrength = 200;
  static constexpr float kMaxClash = 80;
  static constexpr float kMaxLimb = 40;
  static constexpr float kNoPushSteps = 10;    // TimeReCollision after a full hit
  static constexpr int kNoDamageSteps = 5;     // TimeCollision after a full hit

  bool AttackOnlyEnnemy = false;
  bool BlueContact = false, RedContact = false, GreenContact = false, PurpleContact = false;
  std::string ColPartPrefab;  // impact template, used when hineriteExplPlayer is clear
  Ref<GameObject> collision;  // the impact object: a burst with a point effector on its first child
  Ref<PointEffector2D> impact;
  int teamEffect = 0;
  Ref<Rigidbody2D> rbAutreCollider;
  Ref<Rigidbody2D> Membre;
  float chocpowerWeapon = 0, chocpowerTete = 0, chocpowerMember = 0, chocpowerSmallMember = 0;
  float TimeReCollision = 30;  // physics steps; a contact pushes only while below 0
  Ref<PlayerDirection> PlayerBout2;
  Ref<Rigidbody2D> CorpsDeAutreStick;
  Ref<CharHP> AuJoueurHp;
  float DAMAGE = 0;
  int TimeCollision = 0;  // physics steps; a contact damages only while below 0
  Ref<AudioSource> source;
  const ArmeObject* Arme_Data = nullptr;
  Ref<GameManager> cti;
  Ref<GameObject> Manager;
  Ref<ParticleSystem> ls;
  bool hineriteExplPlayer = true;

  void awake() override;
  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

  // Takes the impact object (the owner's own, or a new one from ColPartPrefab), switches it
  // off and binds its effector to teamEffect.
  void ChangeExplosMask(PlayerDirection* playdirPl) override;
  // The mask rewrite of one layer family for teamEffect; also gives the burst the team's colour.
  unsigned MaskEffect(unsigned maskCopie, int pl1, int pl2, int pl3, int pl4);
  // Burst size, lifetime and speed for strength s.
  void scaleImpactParticles(float s);

  void set_team_effect(int team) override { teamEffect = team; }
  int impact_layer() const override;

  // The contact rule, for a contact with `other` (its body `other_body`, may be null) at `point`.
  void hit(GameObject& other, Rigidbody2D* other_body, Vec2 point);

 private:
  bool passes_filter(int layer) const;
  void show_impact(float s, Vec2 point);
  void push(Rigidbody2D* body, Vec2 force);
  void play(const std::vector<ClipRef>* clips, float volume);
};

}  // namespace hf
