/*
 * Implements the three actions a saber release can set off, all working on the blades, hands and
 * stance flag held by one SaberCont. Each starts in activated, which passes its arguments to
 * begin, and then runs step by step in fixed_update. The stance switch flips the shared flag and
 * sets up the hinges again; the shot and the spin read the flag to choose directions and speeds.
 */
#include "weapons/kits/saber/saber_abilities.h"

#include "platform/engine/engine.h"

namespace hf {

namespace {
// Changes just the rotation bit, so other constraints on the body stay as they are. A null body is
// skipped, which lets callers pass an absent hand or blade.
void hold_turn(Rigidbody2D* b, bool on) {
  if (!b) return;
  const unsigned c = b->constraints();
  b->set_constraints(on ? (c | Constraints::FreezeRotation) : (c & ~Constraints::FreezeRotation));
}
}  // namespace

// ---- saberStance ---------------------------------------------------------------------------

void saberStance::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = time;
  SaberCont* s = saberC.get();
  if (!s) return;
  s->stance = !s->stance;
  HingeJoint2D* j0 = s->hjs[0].get();
  HingeJoint2D* j1 = s->hjs[1].get();
  Rigidbody2D* b0 = s->rbgloves[0].get();
  Rigidbody2D* b1 = s->rbgloves[1].get();
  if (!j0 || !j1 || !b0 || !b1) return;
  GameObject* second = j1->game_object();
  // The second blade and its hinge stay off while pose, anchor, connected body and limits change
  // one by one, so the hinge comes back with a consistent set.
  second->set_active(false);
  j1->set_enabled(false);
  if (s->stance) {
    b1->set_rotation(b0->rotation());
    b1->set_position(b0->position());
    j1->set_auto_configure_connected_anchor(false);
    j1->set_connected_anchor(kJoinedAnchor);
    j1->set_connected_body(b0);
    // Equal limits leave this hinge no play: blade 1 stays half a turn from blade 0. Blade 0's own
    // hinge is then freed, so the pair can turn about the first hand.
    j1->set_limits(180, 180);
    j0->set_use_limits(false);
    j0->set_limits(-kFreeLimit, kFreeLimit);
  } else if (Rigidbody2D* hand2 = s->hand(1)) {
    b1->set_rotation(hand2->rotation());
    b1->set_position(hand2->position());
    j1->set_auto_configure_connected_anchor(false);
    j1->set_connected_anchor(kDualAnchor);
    j1->set_connected_body(hand2);
    j1->set_limits(-kDualLimit, kDualLimit);
    j0->set_use_limits(true);
    j0->set_limits(-kDualLimit, kDualLimit);
  }
  j1->set_enabled(true);
  second->set_active(true);
  turn_blades();
  if (!s->stance) {
    b0->set_angular_drag(kDualDrag);
    b1->set_angular_drag(kDualDrag);
  }
  play_clip(source.get(), s->stance ? soundMono : soundDual, kVolume);
  hold_hands(true);
}

// Needs saberC to be set; both callers test it. When joined, a first hand at 30 degrees puts blade
// 0 at 30 and blade 1 at 210, the half turn that the hinge's limits of 180 demand.
void saberStance::turn_blades() {
  SaberCont* s = saberC.get();
  Rigidbody2D* b0 = s->rbgloves[0].get();
  Rigidbody2D* b1 = s->rbgloves[1].get();
  if (!b0 || !b1) return;
  if (Rigidbody2D* hand1 = s->hand(0)) b0->set_rotation(hand1->rotation());
  if (s->stance)
    b1->set_rotation(b0->rotation() + 180);
  else if (Rigidbody2D* hand2 = s->hand(1))
    b1->set_rotation(hand2->rotation());
}

void saberStance::hold_hands(bool on) {
  for (int k = 0; k < 2; ++k) hold_turn(saberC ? saberC->hand(k) : nullptr, on);
}

void saberStance::fixed_update() {
  --time;
  if (saberC) turn_blades();
  if (time <= 0) {
    set_enabled(false);
    hold_hands(false);
  }
}

// ---- saberDoubleShot -----------------------------------------------------------------------

Vec3 saberDoubleShot::spawn(size_t i) const {
  return SpawnPoint[i] ? SpawnPoint[i]->transform().position() : transform().position();
}

void saberDoubleShot::hold_blades(bool on) {
  if (saberC)
    for (auto& b : saberC->rbgloves) hold_turn(b.get(), on);
}

void saberDoubleShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  time = timeMax = timeAb;
  SaberCont* s = saberC.get();
  if (!s) return;
  // Copied so that a stance switch during the charge can't change which way blade 0's laser flies.
  stance = s->stance;
  play_clip(source.get(), shot);
  // The effects are made on first use and kept for later shots. They go by their place in
  // ListPrefabEffect: 0 is the laser, 1 the charge glow.
  if (!FirstTime) {
    FirstTime = true;
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* blade = s->rbgloves[i].get();
      GameObject* laser = make_effect(0, nullptr, blade);
      Laser[i] = laser ? laser->get_component<Rigidbody2D>() : nullptr;
      LaserPrep[i] = make_effect(1, blade ? blade->game_object() : nullptr, blade);
      if (LaserPrep[i] && LaserPrep[i]->transform().child_count() > 0) {
        GameObject* muzzle = LaserPrep[i]->transform().child(0)->game_object();
        // Once detached, the muzzle flash stays where it is placed instead of following the blade.
        // This must run once per glow, as a different child would be first afterwards.
        muzzle->transform().set_parent(nullptr);
        muzzle->set_active(false);
        LaserEffect[i] = muzzle;
      }
    }
  }
  for (size_t i = 0; i < 2; ++i) {
    if (LaserPrep[i]) {
      LaserPrep[i]->transform().set_position(spawn(i));
      LaserPrep[i]->set_active(true);
    }
    if (LaserEffect[i]) {
      LaserEffect[i]->transform().set_position(spawn(i));
      LaserEffect[i]->set_active(false);
    }
  }
  hold_blades(true);
}

void saberDoubleShot::fixed_update() {
  count_step();
  if (time >= timeMax - 40)
    for (size_t i = 0; i < 2; ++i)
      if (LaserPrep[i]) LaserPrep[i]->transform().set_position(spawn(i));
  // time counts down from timeMax, so the equality lets the shot out on a single step: from 100,
  // at 61. The glow above follows the blades down to 60, one step longer.
  if (time != timeMax - kCharge || !saberC) return;
  Rigidbody2D* body = playDir ? playDir->AvanceCorps.get() : nullptr;
  for (size_t i = 0; i < 2; ++i) {
    Rigidbody2D* laser = Laser[i].get();
    Rigidbody2D* blade = saberC->rbgloves[i].get();
    if (laser) {
      Transform& t = laser->transform();
      t.set_position(spawn(i));
      if (blade) t.set_rotation(blade->rotation());
      laser->game_object()->set_active(true);
      const float sign = i == 0 && stance ? 1.0f : -1.0f;
      laser->add_force(PowerHit * (SpeedBullet * sign), ForceMode::Impulse);
    }
    if (LaserEffect[i]) {
      LaserEffect[i]->transform().set_position(spawn(i));
      if (SpawnPoint[i]) LaserEffect[i]->transform().set_rotation(SpawnPoint[i]->transform().rotation());
      LaserEffect[i]->set_active(true);
    }
  }
  hold_blades(false);
  // Runs after the loop because it needs the velocities the impulses gave. A laser at (10, 0)
  // pushes the body with (-20, 0); in the joined stance the lasers are driven opposite ways, so
  // their recoils work against each other.
  if (body)
    for (auto& l : Laser)
      if (l) body->add_force(l->velocity() * kRecoil, ForceMode::Impulse);
}

// ---- saberRotate ---------------------------------------------------------------------------

void saberRotate::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  SaberCont* s = saberC.get();
  if (!s) return;
  play_clip(source.get(), spin);
  if (!FirstTime) {
    FirstTime = true;
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* blade = s->rbgloves[i].get();
      Champ[i] = make_effect(0, blade ? blade->game_object() : nullptr, blade);
    }
  }
  for (auto& c : Champ) {
    if (!c) continue;
    c->transform().set_local_position(kChampAt);
    c->set_active(true);
  }
  for (auto& b : s->rigid)
    if (b) b->set_velocity(b->velocity() + PowerHit * kThrow);
}

void saberRotate::fixed_update() {
  --time;
  SaberCont* s = saberC.get();
  if (!s) return;
  stanceMult = s->stance ? kJoinedMult : kDualMult;
  // In the dual stance each blade leads, and its hand and arm copy its rotation.
  if (!s->stance)
    for (int k = 0; k < 2; ++k)
      if (Rigidbody2D* blade = s->rbgloves[static_cast<size_t>(k)].get()) {
        if (Rigidbody2D* hand = s->hand(k)) hand->set_rotation(blade->rotation());
        if (Rigidbody2D* arm = s->arm(k)) arm->set_rotation(blade->rotation());
      }
  // An aim with x at 0 is treated like one to the left. The velocity is replaced each step, not
  // added to, so it can't build up: aiming right in the dual stance gives -60 along the blade's
  // right axis. When joined, the blades lie half a turn apart, so equal speeds point opposite ways
  // and turn the pair.
  const float sign = PowerHit.x > 0 ? -1.0f : 1.0f;
  for (auto& b : s->rbgloves)
    if (b) b->set_velocity(b->transform().right() * (static_cast<float>(stanceMult) * sign));
  if (time > 0) return;
  set_enabled(false);
  for (int k = 0; k < 2; ++k) {
    for (Rigidbody2D* part : {s->hand(k), s->arm(k), s->rbgloves[static_cast<size_t>(k)].get()})
      if (part) part->set_velocity({});
  }
}

}  // namespace hf
