/*
 * Weapon contacts lower Hp, which drives the tint, the hit sound and the final switch-off;
 * on_disable restores health and tint for the next use.
 */
#include "arena/block_des.h"

#include "arena/shared_sound.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace hf {

// Called from both awake and start, so a Block flag set between the two still gets a source. A
// source already assigned is kept.
void BlockDes::take_source() {
  if (Block && !source) source = prop_sound_source();
}

void BlockDes::awake() { take_source(); }

void BlockDes::start() {
  take_source();
  Hp = MaxHp;
}

void BlockDes::on_collision_enter(const Collision2D& c) {
  GameObject* other = c.game_object;
  if (!other || !other->compare_tag(strings::kTagWeapon)) return;
  // A weapon of the block's own family (the same parent, or both without one) leaves it alone.
  if (other->parent_object() == game_object()->parent_object()) return;
  Hp -= kHitDamage;
  if (Hp <= 0) {
    game_object()->set_active(false);
    return;
  }
  // With MaxHp 1 the first hit leaves 0.94, a slightly darker grey.
  const float h = MaxHp > 0 ? Hp / MaxHp : 0;
  if (AppBlock) AppBlock->color = Color{h, h, h, 1};
  if (Block && source) {
    const std::shared_ptr<AudioClip>* clips[3] = {&CoupArme1, &CoupArme2, &CoupArme3};
    if (const auto& clip = *clips[rng().range(0, 3)]) source->play_one_shot(clip, Hp);
  }
}

void BlockDes::on_disable() {
  Hp = MaxHp;
  if (AppBlock) AppBlock->color = Color::white();
}

}  // namespace hf
