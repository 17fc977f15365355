/*
 * Drives the mace's jump and slam and launches the ice path where it lands. activated prepares the
 * path, moves the mace to its wall layer and freezes rotations; fixed_update then applies the rise
 * and fall impulses, drags a grabbed body and undoes the layer and freezes when the time is up. A
 * terrain or prop contact during the fall sets Impact, which blocks further contacts until the
 * next release.
 */
#include "weapons/kits/mace/mace_cont.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "platform/engine/engine.h"
#include "weapons/framework/team.h"

namespace hf {

// For a floor normal (0, 1), a target to the right gives (1, 0) and one to the left gives (-1, 0).
// The result keeps the length of n.
Vec2 quarter_turn_toward(Vec2 n, Vec2 toward) {
  return signed_angle(n, toward) >= 0 ? Vec2{-n.y, n.x} : Vec2{n.y, -n.x};
}

MaceCont::MaceCont() { cooldownTint = kUsedTint; }

void MaceCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                          int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  if (spTeam && colTeam) spTeam->color = colTeam->at(numTeam);
  tint(Color::white());
}

// Whole-number half, then clamped: 1 step gives 0 and is raised to 1, 30 give 15, and 60 give 30,
// cut to 24.
int MaceAb::ice_speed(int steps) { return std::clamp(steps / 2, kMinSpeed, kMaxSpeed); }

namespace {
// Forces of the jump in newtons, given for one physics step of 0.02 s.
constexpr float kStep = 0.02f;
constexpr float kSideways = 150;  // per unit of the aim's x
constexpr float kRise = 1000, kFall = -300, kMaceFall = -500;
}  // namespace

// Already multiplied by the step length, so it must be applied as an impulse: the rise gives 1000
// x 0.02 = 20 upward, the fall 6 downward, and a full sideways aim 3.
Vec2 MaceAb::body_impulse(bool rising, float aim_x) {
  return {aim_x * kSideways * kStep, (rising ? kRise : kFall) * kStep};
}

Vec2 MaceAb::mace_impulse(bool rising) { return rising ? Vec2{} : Vec2{0, kMaceFall * kStep}; }

void MaceAb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  grab = false;
  TotalTime = time;
  if (!FirstTime) {
    FirstTime = true;
    GameObject* o = make_effect(numAbility, rbMace ? rbMace->game_object() : nullptr, rbMace.get());
    if (o) o->transform().set_local_position(Vec3{});
    icePath = o ? o->get_component<Rigidbody2D>() : nullptr;
  }
  // Switched off here so that the slam's set_active(true) enables it afresh and IcePath::on_enable
  // resets its counters.
  if (icePath) icePath->game_object()->set_active(false);
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
  Impact = false;
  IcePower = 0;
  freeze(playDir ? playDir->AvanceCorps.get() : nullptr);
  freeze(rbMace.get());
}

void MaceAb::freeze(Rigidbody2D* b) {
  if (!b) return;
  for (auto& f : frozen_)
    if (f.first.get() == b) return;  // still frozen by this jump: what it had before stays saved
  frozen_.emplace_back(b, b->constraints());
  b->set_constraints(b->constraints() | Constraints::FreezeRotation);
}

// A null `only` releases every saved body. Entries are erased as they are restored, so repeated
// calls for the same body do nothing.
void MaceAb::thaw(Rigidbody2D* only) {
  for (auto it = frozen_.begin(); it != frozen_.end();) {
    if (!only || it->first.get() == only) {
      if (it->first) it->first->set_constraints(it->second);
      it = frozen_.erase(it);
    } else {
      ++it;
    }
  }
}

void MaceAb::fixed_update() {
  if (!count_step()) {
    grab = false;
    game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
    thaw(nullptr);
  }
  if (rbMace) vel = rbMace->velocity();
  Rigidbody2D* body = playDir ? playDir->AvanceCorps.get() : nullptr;
  const bool rising = time > TotalTime - kRiseSteps;
  // The mace may turn again once the fall begins, while the owner's body stays frozen until the
  // jump ends.
  if (!rising) thaw(rbMace.get());
  if (body) body->add_force(body_impulse(rising, playDir->direction.x), ForceMode::Impulse);
  if (rbMace && !rising) rbMace->add_force(mace_impulse(rising), ForceMode::Impulse);
  ++IcePower;
  if (!Impact && grab) {
    if (!grabRb) {
      grab = false;
    } else {
      // The reach is compared squared: 80 means a little under 9 metres between the two bodies.
      if (rbMace && (grabRb->position() - rbMace->position()).sqr_length() > kGrabReachSquared) grab = false;
      grabRb->set_velocity(vel);
    }
  }
}

void MaceAb::on_collision_enter(const Collision2D& c) {
  if (!enabled() || Impact || !c.game_object) return;
  const int layer = c.game_object->layer();
  // The time test ignores ground touched during the rise, which would otherwise set off the slam
  // at take-off.
  if ((layer == layers::kTerrain || layer == layers::kProp) && time <= TotalTime - kRiseSteps) {
    const Vec2 n = c.contact_count > 0 ? c.contacts[0].normal : Vec2{0, 1};
    const Vec2 point = c.contact_count > 0 ? c.contacts[0].point : transform().position2();
    // Cuts the remaining time short, so the jump does not run on for its full duration after the
    // slam.
    time = 1;
    Impact = true;
    if (icePath) {
      GameObject* path = icePath->game_object();
      // It slides on its own from here: out of the mace's hierarchy, which would carry it along.
      path->transform().set_parent(nullptr);
      path->transform().set_position(Vec3{point, 0});
      // Points the path's up axis along the normal: a floor's (0, 1) gives 90 - 90 = 0 degrees, a
      // wall's (-1, 0) gives 90.
      path->transform().set_rotation(std::atan2(n.y, n.x) * kRad2Deg - 90);
      icePath->set_velocity({});
      path->set_active(true);
      icePath->set_velocity(quarter_turn_toward(n, PowerHit) * static_cast<float>(ice_speed(IcePower)));
    }
    play_clip(source.get(), explosion);
    return;
  }
  if (layers::is_body_layer(layer) && c.rigidbody) {
    // A later body replaces the one held, so a single body is dragged at a time.
    grabRb = c.rigidbody;
    grab = true;
  }
}

}  // namespace hf
