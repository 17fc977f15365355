// Lethal zones: map hazards, level-editor hazard tiles and the arena's limits. A fighter part
// that touches one flings the fighter away and, on the next physics step, takes a knock-out
// hit, unless the rules make hazards merely hurt (then it loses a tenth of the multiplier).
#pragma once

#include <array>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "weapons/framework/data_assets.h"

namespace hf {

class CharHP;
class GameManager;

class endgame : public Behaviour<endgame> {
 public:
  static constexpr float kKnockOutDamage = 20;    // above the knock-out threshold of ApplyDamage
  static constexpr float kPushScale = 200;        // times a set dirKnockBack, metres per second
  static constexpr float kAwaySpeed = 100;        // metres per second, away from the zone's centre

  Ref<AudioSource> source;
  const ArmeObject* Arme_Data = nullptr;  // its hit clips are the zone's sounds
  Ref<CharHP> perso;
  bool Stop = false;
  bool knockback = false;  // a hit waits for the next physics step
  Vec2 dirKnockBack{};
  Ref<GameObject> colBody;
  Ref<GameManager> GameManag;
  bool MapEditor = false;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
};

// A lethal zone: a solid box on the lava layer, tagged as lava so that bots keep away from it.
// A zero push flings fighters away from the box's centre.
GameObject* build_lethal_zone(const std::string& name, Vec2 centre, Vec2 size, Vec2 dirKnockBack = {},
                              GameObject* parent = nullptr);

// The arena's four limits as lethal zones around the open area [lo, hi] (metres), each
// `thickness` metres thick, in the order right, left, top, bottom. The top and bottom limits
// span the corners.
std::array<GameObject*, 4> build_arena_limits(Vec2 lo, Vec2 hi, float thickness = 10, GameObject* parent = nullptr);

}  // namespace hf
