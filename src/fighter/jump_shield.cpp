/*
 * Runs a fighter's jump and shield from the vertical stick direction. Each physics step copies the
 * shield's lifetime and maximum size into a ShieldStrength, passes it to step() with the stick and
 * shield state, and writes the values back. The returned ChargeStep then says whether to jump,
 * raise the shield, hold the body or redraw the charge bar.
 */
#include "fighter/jump_shield.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "arena/destroy_in_time.h"
#include "fighter/energy_shield.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {
constexpr float kBarLength = 2;      // bar x scale at a full charge
constexpr float kBarHeight = 0.27f;
constexpr float kJumpStopDelay = 0.1f;  // seconds
constexpr float kMoveVolume = 0.5f;
}  // namespace

void PlayerAbility::start() {
  GameManag = GameManager::get();
  if (GameObject* s = Shield.get()) {
    bouclier = s->get_component<BouclierAbility>();
    des = s->get_component<DestroyInTime>();
  }
  if (GameManager* gm = GameManag.get()) {
    JUMP_TIME = gm->jumpTime;
    JUMP_FORCE = gm->jumpForce;
  }
  // A source that is already set is kept; the shared sound object is only the fallback.
  if (!source)
    if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
}

void PlayerAbility::show_progress(float f) {
  // A charge of 0.25 gives a bar scale of 0.5 and a glow alpha of 0.5.
  if (GameObject* bar = skillBar.get()) bar->transform().set_local_scale(Vec3{f * kBarLength, kBarHeight, 1});
  if (SpriteRenderer* glow = skillInt.get()) glow->color = Color{1, 1, 1, f * kBarLength};
}

void PlayerAbility::fixed_update() {
  PlayerDirection* pd = playDir.get();
  if (!pd) return;
  GameManager* gm = GameManag.get();
  // Without a game manager the shield is allowed.
  const bool shield_rule = gm ? gm->EnergyShield : true;
  ShieldStrength strength;
  if (des) strength.timeToDesactive = des->timeToDesactive;
  if (bouclier) strength.sizeMax = bouclier->sizeMax;
  const bool shield_on = Shield && Shield->active_self();

  ChargeStep s = step(pd->direction.y, pd->ColTime, shield_rule, shield_on, strength);

  // The values go back before raise_shield, so the shield is switched on with its new lifetime and
  // maximum size.
  if (des) des->timeToDesactive = strength.timeToDesactive;
  if (bouclier) bouclier->sizeMax = strength.sizeMax;
  if (s.jump) {
    if (Rigidbody2D* body = pd->RelativeCorpsPoint.get()) body->add_force(pd->direction * JUMP_FORCE, ForceMode::Impulse);
    invoke("JumpStop", kJumpStopDelay, [this] { JumpStop(); });
    if (source) source->play_one_shot(PowerJump, kMoveVolume);
  }
  if (s.raise_shield) raise_shield();
  // Holding clears the velocity on every step that asks for it, so the body doesn't drift or build
  // up a fall.
  if (s.hold_body)
    if (Rigidbody2D* body = pd->RelativeCorpsPoint.get()) body->set_velocity({});
  // An empty progress leaves the bar as it was, which differs from a progress of 0.
  if (s.progress) show_progress(*s.progress);
}

void PlayerAbility::raise_shield() {
  PlayerDirection* pd = playDir.get();
  log::debug("shield raised, stick y ", pd->direction.y);
  GameObject* shield = Shield.get();
  if (!shield) return;
  if (Rigidbody2D* body = pd->RelativeCorpsPoint.get())
    shield->transform().set_position(Vec3{body->position(), shield->transform().position().z});
  // The shield stops what the fighter's own weapons stop: it lives on its weapon layer.
  if (layers::valid_team(pd->Team)) shield->set_layer(layers::kTeamWeapon[pd->Team]);
  // Off and on again runs on_enable even for a shield that is already up, which puts it back to
  // its starting size. Position and layer are set before this, so they are in place when it comes
  // on.
  shield->set_active(false);
  shield->set_active(true);
  if (source) source->play_one_shot(PowerBlock, kMoveVolume);
}

}  // namespace hf
