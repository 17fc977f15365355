/*
 * Drives an ink blob from flight to one of its three ends. A contact either ties the brush to the
 * struck body or calls end_as for a bar; fixed_update counts steps, calls end_as for a crate when
 * flight lasts too long, and pulls a tied body. end_as lays out a free pooled piece along the line
 * and switches the blob off. Blobs share the brush's single joint, so a tie must be checked for
 * ownership before it is used or released. solidEncre then reshapes crate pieces step by step.
 */
#include "weapons/effects/ink.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/player_direction.h"
#include "weapons/effects/effect_support.h"

namespace hf {

namespace {

// Bodies, weapons, wall-colliding weapon parts and props: what a blob ties to.
bool tie_layer(int l) {
  return l == 8 || l == 9 || l == 11 || l == 12 || l == layers::kProp || l == 18 || l == 19 || (l >= 22 && l <= 27);
}

}  // namespace

void Encre::awake() {
  // Pieces leave the blob's hierarchy so that bars and crates remain when the blob is deactivated.
  for (auto& piece : Solid)
    if (piece) piece->transform().set_parent(nullptr);
}

void Encre::start() {
  if (!source) source = shared_sound_source();
  TraitEncre = get_component<LineRenderer>();
}

bool Encre::holds_own_tie() const {
  // The brush has one joint; it is this blob's only while it holds this blob's struck body.
  return dj && CorpsGrab && dj->connected_body() == CorpsGrab.get();
}

void Encre::on_enable() {
  if (!FirstTime) {
    // The brush is looked up once. If inkAb is not an InkThrower with a body at that moment, later
    // activations do not try again.
    FirstTime = true;
    auto* thrower = dynamic_cast<InkThrower*>(inkAb.get());
    if (thrower && thrower->rb) {
      encreOrigin = thrower->rb->game_object();
      Pinceau = thrower->rb->game_object();
      dj = Pinceau->get_component<DistanceJoint2D>();
    }
  }
  if (!source) source = shared_sound_source();
  if (!TraitEncre) TraitEncre = get_component<LineRenderer>();
  if (cc) cc->set_enabled(true);
  if (sp) sp->set_enabled(true);
  // A joint that another blob holds is that blob's tie; only a free joint is reset.
  if (dj && !dj->connected_body()) dj->set_enabled(false);
  traitFin = game_object();
  state = kFlying;
  count = 0;
  Col = false;
}

void Encre::on_disable() {
  // A blob that ended as a bar or crate has another state here and leaves the joint alone.
  if (state == kTied) {
    if (holds_own_tie()) {
      dj->set_enabled(false);
      dj->set_connected_body(nullptr);
    }
    CorpsGrab = nullptr;
  }
  count = 0;
  Col = false;
}

void Encre::late_update() {
  if (!TraitEncre || !encreOrigin || !traitFin) return;
  TraitEncre->set_position_count(2);
  TraitEncre->set_position(0, Vec3{encreOrigin->transform().position2(), 0});
  TraitEncre->set_position(1, Vec3{traitFin->transform().position2(), 0});
}

void Encre::on_collision_enter(const Collision2D& c) {
  // Col makes the first accepted contact final. Contacts are ignored until count reaches 4, which
  // gives the blob time to get clear of the brush.
  if (Col || count <= kDeafSteps || state == kCrate) return;
  GameObject* o = c.game_object;
  if (!o) return;
  if (tie_layer(o->layer()) && !o->get_component<Encre>()) {
    Rigidbody2D* body = c.rigidbody ? c.rigidbody : o->get_component<Rigidbody2D>();
    play_clip(source.get(), PowerAbilityLink);
    state = kTied;
    // The blob vanishes but its object stays active, because it still draws the line and pulls the
    // body.
    if (cc) cc->set_enabled(false);
    if (sp) sp->set_enabled(false);
    if (dj && body) {
      dj->set_connected_body(body);  // a tie of an earlier blob ends here: the joint is ours now
      dj->set_enabled(true);
    }
    // Without a body CorpsGrab is null, and the next fixed_update switches the blob off.
    CorpsGrab = body;
    if (body) traitFin = body->game_object();
    const float d = encreOrigin && body ? distance(encreOrigin->transform().position2(), body->position()) : 0;
    // The distance is truncated: 12.7 metres takes 24 from the counter, so a longer tie lasts
    // longer.
    if (dit) dit->time -= 2 * static_cast<int>(d);
    Dist = d;
    Col = true;
    return;
  }
  // Terrain tagged as a block is passed over and the flight goes on. Other contacts harden the
  // blob, including one with another blob, which the tie test excludes.
  if (o->layer() == layers::kTerrain && o->compare_tag(strings::kTagBlock)) return;
  end_as(kBar, PowerAbilitySolid);
}

void Encre::end_as(State s, const ClipRef& sound) {
  state = s;
  Col = true;
  if (cc) cc->set_enabled(false);
  if (sp) sp->set_enabled(false);
  // The piece takes the line's ends before the blob goes.
  lay_out(s == kBar);
  game_object()->set_active(false);
  play_clip(source.get(), sound);
}

void Encre::fixed_update() {
  // count is compared before it is raised, so the value 29 marks the 30th step. The count also
  // rises while tied.
  if (count++ == kCrateStep - 1 && state == kFlying) {
    end_as(kCrate, PowerAbilityCaisse);
    return;
  }
  if (state != kTied) return;
  if (!CorpsGrab || !CorpsGrab->game_object()->active_in_hierarchy()) {
    game_object()->set_active(false);
    return;
  }
  if (!holds_own_tie()) {  // a newer blob's tie has taken the joint over
    game_object()->set_active(false);
    return;
  }
  PlayerDirection* owner = effec ? effec->playDir.get() : nullptr;
  if (!owner) return;
  const Vec2 v = owner->AvanceCorps ? owner->AvanceCorps->velocity() : Vec2{};
  const Vec2 s = owner->direction;
  // The pull grows with the angle between the owner's motion and the stick, and with the distance
  // at the strike, not the current one. An angle of 90 and Dist 10 give 90 * 2 * 1.5 = 270 times
  // the stick vector.
  float a = angle_between(v, s);
  if (s != Vec2{}) a = clamp(a, kMinPull, kMaxPull);
  CorpsGrab->add_force(s * (a * (Dist / 5) * 1.5f));
}

void Encre::lay_out(bool bar) {
  // Takes the first existing piece that is switched off. Its index also selects the matching
  // entries of the parallel lists, so these must keep the order of Solid; a shorter list yields
  // null and that part is skipped.
  size_t i = 0;
  while (i < Solid.size() && !(Solid[i] && !Solid[i]->active_self())) ++i;
  if (i == Solid.size()) return;  // every piece is in use: only the blob goes
  GameObject* piece = Solid[i].get();
  const Vec2 b = traitFin ? traitFin->transform().position2() : transform().position2();
  const Vec2 p = encreOrigin ? encreOrigin->transform().position2() : b;
  const Vec2 d = b - p;
  Transform& t = piece->transform();
  // With the brush at (0, 0) and the blob at (6, 8), the piece is centred at (3, 4), turned 53.1
  // degrees less angleRot, and scaled to 10 in x.
  t.set_position(Vec3{(b + p) * 0.5f, 0});
  t.set_rotation(std::atan2(d.y, d.x) * kRad2Deg - angleRot);
  // A blob that never left the brush still gives its piece a collider with a size.
  t.set_local_scale(Vec3{std::max(d.length(), kMinPieceLength), 1, 1});
  auto at = [&](auto& list) { return i < list.size() ? list[i].get() : nullptr; };
  solidEncre* shape = at(soldEncre);
  if (Rigidbody2D* rb = at(rbs)) {
    rb->set_constraints(bar ? Constraints::FreezeAll : Constraints::None);
    rb->set_velocity({});
    rb->set_angular_velocity(0);
  }
  if (shape) {
    // The reshaping runs for crates alone; a bar keeps its length.
    shape->set_enabled(!bar);
    if (shape->barAcier) shape->barAcier->game_object()->set_active(bar);
    if (shape->Box) shape->Box->game_object()->set_active(!bar);
  }
  if (CollisionWeapon* cw = at(colWeaps)) {
    cw->set_enabled(!bar);
    cw->TimeCollision = bar ? kPieceInertSteps : 0;
    cw->TimeReCollision = bar ? kPieceInertSteps : 0;
  }
  if (SpriteRenderer* s = at(sps)) s->color = bar ? Color{0, 0, 0, 1} : Color{0, 1, 1, 1};
  piece->set_layer(bar ? layers::kTerrain : layers::kProp);
  piece->set_tag(bar ? strings::kTagBounceGround : strings::kTagGround);
  piece->set_active(true);
  // Written after activation, so a counter reset on enabling cannot undo it. The negative start is
  // what lengthens the piece's life.
  if (DestroyInTime* life = at(dits)) life->time = -(bar ? kBarLifeBonus : kCrateLifeBonus);
}

// ---- solidEncre ------------------------------------------------------------------------

void solidEncre::on_enable() {
  // The collider stays off while the crate is still long and thin; fixed_update turns it on.
  if (box) box->set_enabled(false);
}

void solidEncre::on_disable() {
  // Restored so that the piece has its collider if it is next used as a bar, where this behaviour
  // is disabled.
  if (box) box->set_enabled(true);
}

void solidEncre::fixed_update() {
  const Vec3 s = transform().local_scale();
  const float x = s.x, y = s.y;
  const float before = xDim;
  if (std::fabs(std::fabs(x) - std::fabs(y)) > kSquareTolerance) {
    if (before > 1 && before < 15 && box) box->set_enabled(true);
    // Both sides close a quarter of the gap, so it halves per step and their sum stays the same:
    // 20 x 1 becomes 15.25 x 5.75, then 12.875 x 8.125.
    if (x > y) xDim = x - kClosing * std::fabs(x - y);
    if (x < y) xDim = x + kClosing * std::fabs(y - x);
    if (y > x) yDim = y - kClosing * std::fabs(y - x);
    if (y < x) yDim = y + kClosing * std::fabs(x - y);
  } else {
    // Once nearly square, both sides take the same value and lose DimChanger per step until they
    // are no longer above 5; the last step may land up to half a unit below.
    if (xDim > kMinSide) xDim = yDim = xDim - DimChanger;
    if (before < kSolidBelow && box) box->set_enabled(true);
  }
  transform().set_local_scale(Vec3{xDim, yDim, 1});
}

}  // namespace hf
