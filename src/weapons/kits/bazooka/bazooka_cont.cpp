/*
 * Runs the launcher and its banana shot. The controller counts the cooldown, turns the tube,
 * steers it and then fires; activePower hands the shot to BazookaBanana, whose activated launches
 * a pooled banana and whose fixed_update spreads the recoil over the following steps. PowerHit
 * points away from the shot, so its sign decides both the flight and the kind of recoil.
 */
#include "weapons/kits/bazooka/bazooka_cont.h"

#include "platform/engine/engine.h"

namespace hf {

void BazookaCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                             int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  mirror.take(hj.get());  // the template faces right
  posXHj = mirror.posX();
  if (sp) posSp = sp->transform().local_position().x;
  if (spIndic) {
    posspIndic = spIndic->transform().local_position().x;
    spIndic->color = ready_colour();
  }
}

void BazookaCont::face(float x) {
  if (x == 0) return;
  const float s = x > 0 ? 1.0f : -1.0f;
  // With the side unchanged there is nothing to mirror. On a change the positions come from the
  // recorded offsets, not the current ones, so repeated turns cannot drift.
  if (s == mirror.side()) return;
  mirror.face(s);
  for (auto [r, at] : {std::pair{sp.get(), posSp}, std::pair{spIndic.get(), posspIndic}}) {
    if (!r) continue;
    Vec3 p = r->transform().local_position();
    r->transform().set_local_position(Vec3{at * s, p.y, p.z});
    r->flip_y = x < 0;
  }
}

void BazookaCont::fixed_update() {
  mirror.count_step();
  const bool cooled = count_down();
  if (playDir) face(playDir->direction.x);
  if (cooled && spIndic) spIndic->color = ready_colour();
  take_direction();
  handle(RbBazzoka.get(), maniement);
  arm_and_fire(0);
  constant_shot();
}

void BazookaCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (spIndic) spIndic->color = kUsedTint;
  fire(BananaShot.get(), numAbility);
}

void BazookaBanana::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  maxTime = timeAb;
  play_clip(source.get(), shot);
  // The flag stays false until the first shot, which creates the back-blast (entry 1 of the effect
  // list) and the bananas (entry 0, this kit's ability number). Later shots reuse them.
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(1, arme.get(), rb.get());
    if (Flow) {
      Flow->transform().set_local_position(kFlowAt);
      Flow->transform().set_rotation(transform().rotation());
    }
    for (auto& b : bullets) {
      GameObject* o = make_effect(numAb, arme.get(), rb.get());
      b = o ? o->get_component<Rigidbody2D>() : nullptr;
    }
  }
  if (Flow) {
    Flow->set_active(false);  // a puff still showing starts over
    Flow->set_active(true);
  }
  if (!bullets.empty()) {
    // The pool is used in a ring: with three bananas the shots take 0, 1, 2, 0, and the fourth
    // takes back the first even if it is still flying. Old motion is cleared before the impulse,
    // or it would add to the new shot.
    if (Rigidbody2D* b = bullets[static_cast<size_t>(bananeNum)].get()) {
      GameObject* o = b->game_object();
      o->set_active(false);
      Transform& t = o->transform();
      t.set_position(SpawnPoint ? SpawnPoint->transform().position() : transform().position());
      t.set_rotation(0);
      t.set_position(t.position() + Vec3{defaultpos, 0});
      b->set_velocity({});
      b->set_angular_velocity(0);
      o->set_active(true);
      b->add_force(-PowerHit * SpeedBullet, ForceMode::Impulse);
    }
    bananeNum = (bananeNum + 1) % static_cast<int>(bullets.size());
  }
  // A PowerHit.y of -0.8 is a steep upward shot and lifts; exactly -0.7 or above pushes back.
  PowerRecul = PowerHit.y < kUpward ? kLift : kPushBack;
  if (rb) {
    rb->move_position(rb->position() + PowerHit * Recoil * game_time().fixed_delta_time);
    rb->set_constraints(rb->constraints() | Constraints::FreezeRotation);
  }
}

void BazookaBanana::fixed_update() {
  count_step();
  // Steps since the shot: with maxTime 12 and time 11, k is 1. The push acts on steps 1 to 4, the
  // lift on 1 to 9.
  const int k = maxTime - time;
  Rigidbody2D* body = playDir ? playDir->AvanceCorps.get() : nullptr;
  if (body && PowerRecul == kPushBack && k >= 1 && k <= kPushSteps)
    body->add_force(PowerHit * -static_cast<float>(kPushBack), ForceMode::Impulse);
  // The impulse shrinks as the fighter speeds up: 15 * 8 = 120 at rest, 40 at a rise of 10, and
  // none from 15 on.
  if (body && PowerRecul == kLift && k >= 1 && k <= kLiftSteps && body->velocity().y < kLiftSpeed)
    body->add_force({0, (kLiftSpeed - body->velocity().y) * kLiftGain}, ForceMode::Impulse);
  // The rotation freeze of the shot lasts until the first step.
  if (rb && k >= 1 && k <= kLiftSteps) rb->set_constraints(Constraints::None);
}

}  // namespace hf
