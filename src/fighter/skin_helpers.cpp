/*
 * Dresses a fighter: places accessories, copies colours from the sprites beneath them, mirrors
 * sprites to the walking direction and animates a tail. Most helpers find their fighter or parent
 * by climbing the object tree in start, so they must already be attached by then. Afterwards they
 * read the shared PlayerDirection, whose direction drives both the mirroring and the tail's swing.
 */
#include "fighter/skin_helpers.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

// Doubled channel products bring out mixed colours but vanish for pure ones, hence two fallbacks.
// Pure red gives products of 0, so it becomes half red (0.5, 0, 0); black is still below 0.1 after
// halving and becomes grey (0.3, 0.3, 0.3).
Color accent_colour(Color c) {
  Color a{2 * c.r * c.g, 2 * c.g * c.b, 2 * c.r * c.b, 1};
  if (a.r + a.g + a.b < 0.3f) a = {c.r / 2, c.g / 2, c.b / 2, 1};
  if (a.r + a.g + a.b < 0.1f) a = {c.r + 0.3f, c.g + 0.3f, 0.3f, 1};
  return a;
}

// ---- SkinDistrib ----------------------------------------------------------------------

void SkinDistrib::start() {
  cvu = GameManager::get();
  GameManager* gm = cvu.get();
  if (!gm) return;
  const std::array<Ref<GameObject>, 4> heads{tete1, tete2, tete3, tete4};
  // Blue, red, green, purple.
  for (int k = 0; k < 4; ++k) {
    GameObject* head = heads[static_cast<size_t>(k)].get();
    const int v = gm->accessory(k);
    // Numbers below 1 or past the end of the list leave the head bare, just as 1 does, so the
    // index below stays in range.
    if (!head || v == 1 || v < 1 || v > static_cast<int>(SkinList.size())) continue;
    GameObject* a = engine().instantiate(SkinList[static_cast<size_t>(v - 1)], {}, 0, head);
    if (!a) continue;
    // The template's own local placement on the head, in front of it.
    a->transform().set_local_position(Vec3{0, 0, 0});
    a->transform().set_local_rotation(0);
    const Vec3 at = a->transform().position();
    // Depth is set in world space after the local reset, so it does not depend on the head's own
    // z; x and y stay on the head.
    a->transform().set_position(Vec3{at.x, at.y, kDepth});
  }
}

// ---- colours --------------------------------------------------------------------------

void adaptSkin::update() {
  SpriteRenderer* head = tete.get();
  if (!head) return;
  if (SpriteRenderer* s = sp[0].get()) s->color = head->color;
  if (iron)
    if (SpriteRenderer* s = sp[1].get()) s->color = accent_colour(head->color);
}

void getColor::start() {
  Ref<getColor> self(this);
  // The colour is read when the delay ends, so paint applied meanwhile is picked up. The Ref is
  // tested then because the component may be gone.
  invoke("color", kDelay, [self] {
    if (self) self->apply();
  });
}

void getColor::apply() {
  GameObject* parent = game_object()->parent_object();
  SpriteRenderer* under = parent ? parent->get_component<SpriteRenderer>() : nullptr;
  if (!under) return;
  const Color c = under->color;
  // iron wins over particle when both are set, and the plain single-sprite case comes last.
  if (iron) {
    if (SpriteRenderer* s = sp[0].get()) s->color = c;
    if (SpriteRenderer* s = sp[1].get()) s->color = accent_colour(c);
  } else if (particle) {
    if (ParticleSystem* p = ps.get()) p->config.start_color = c;
  } else if (SpriteRenderer* s = sp[0].get()) {
    s->color = c;
  }
}

// ---- facing ---------------------------------------------------------------------------

void dirAdapatSkin::start() {
  GameObject* parent = game_object()->parent_object();
  GameObject* grand = parent ? parent->parent_object() : nullptr;
  // The search starts at the grandparent, so the hub may sit on a sibling branch of this sprite's
  // parent.
  if (grand) dir = grand->get_component_in_children<PlayerDirection>(true);
  sp = get_component<SpriteRenderer>();
}

void dirAdapatSkin::fixed_update() {
  PlayerDirection* d = dir.get();
  SpriteRenderer* s = sp.get();
  // With no sideways movement the sprite keeps its last facing.
  if (!d || !s || d->direction.x == 0) return;
  s->flip_x = d->direction.x < 0;
}

void SkinOrientation::start() {
  skin = get_component<SpriteRenderer>();
  Ref<SkinOrientation> self(this);
  invoke_repeating("orient", kFirst, kPeriod, [self] {
    if (self) self->orient();
  });
}

void SkinOrientation::orient() {
  SpriteRenderer* s = skin.get();
  if (!s) return;
  if (PlayerDirection* d = dir.get(); d && d->direction != Vec2{}) direction = d->direction;
  // Both tests below share one positive threshold, so a small or zero f counts as the left side:
  // walking straight up gives f = 0, which flips the sprite, or unflips it with reverse. An
  // orientation of -1 swaps the sides.
  const float f = direction.x * orientation;
  // xy redirects the flip to the vertical axis in the normal branch; the reverse branch uses
  // flip_x regardless.
  bool& axis = xy ? s->flip_y : s->flip_x;
  if (reverse) {
    if (f > kThreshold) s->flip_x = true;
    if (f < kThreshold) s->flip_x = false;
  } else {
    if (f > kThreshold) axis = false;
    if (f < kThreshold) axis = true;
  }
}

// ---- joined parts and the tail ---------------------------------------------------------

void compSkin::start() {
  GameObject* parent = game_object()->parent_object();
  if (HingeJoint2D* h = hj.get(); h && parent) h->set_connected_body(parent->get_component<Rigidbody2D>());
}

void apQueue::start() {
  if (LineRenderer* l = lineRend.get()) l->set_position_count(lenght);
  // A negative length gives an empty tail, which update skips. Both arrays need the same size
  // because they are indexed together.
  segmentPoses.assign(static_cast<size_t>(std::max(lenght, 0)), Vec3{});
  segmentV.assign(static_cast<size_t>(std::max(lenght, 0)), Vec3{});
  GameObject* root = game_object();
  while (root->parent_object()) root = root->parent_object();
  playdir = root->get_component<PlayerDirection>();
  if (PlayerDirection* p = playdir.get()) rb = p->AvanceCorps;
  if (Rigidbody2D* body = rb.get()) {
    transform().set_parent(&body->transform(), false);
    transform().set_local_position(Vec3{0, 0, 0});
  }
  // The tail starts laid out behind its root, not gathered at the origin.
  if (GameObject* t = targetDir.get())
    for (size_t i = 0; i < segmentPoses.size(); ++i)
      segmentPoses[i] = Vec3{t->transform().position2() + t->transform().up() * (targetDist * static_cast<float>(i)), 0};
}

void apQueue::update() {
  PlayerDirection* p = playdir.get();
  // The swing.
  const Vec2 d = p ? p->direction : Vec2{};
  if (d != Vec2{}) {
    transform().set_rotation(std::atan2(-d.y, -d.x) * kRad2Deg + 90 + swingValDep);
    --timeSwing;
    // Walking uses just the sign of swingVal. From a timeSwing of 50 the offset runs from 0 to 50
    // degrees over 51 frames, then restarts at 0, and a non-zero swingVal sends it to the other
    // side.
    swingValDep += swingVal > 0 ? 1.0f : -1.0f;
    if (timeSwing < 0) {
      timeSwing = 50;
      swingVal = -swingVal;
      swingValDep = 0;
    }
  } else {
    --timeSwing;
    if (timeSwing < 0) {
      // At rest the tail turns at a random rate of up to 2 degrees per frame, redrawn when the
      // frame count runs out.
      timeSwing = rng().range(50, 200);
      swingVal = rng().range(-2.0f, 2.0f);
    }
    transform().rotate(swingVal);
  }
  // The points.
  GameObject* t = targetDir.get();
  if (!t || segmentPoses.empty()) return;
  const float dt = game_time().delta_time;
  segmentPoses[0] = t->transform().position();
  const Vec2 up = t->transform().up();
  // Points go from root to tip because each goal lies targetDist beyond the previous point's
  // position of this same frame.
  for (size_t i = 1; i < segmentPoses.size(); ++i) {
    const Vec3 goal = segmentPoses[i - 1] + Vec3{up * targetDist, 0};
    // segmentV carries each point's velocity between frames. The default smoothing time is 0.02 +
    // 1/40 = 0.045 s; trailSpeed must not be 0.
    segmentPoses[i] = smooth_damp(segmentPoses[i], goal, segmentV[i], smoothSpeed + 1 / trailSpeed, dt);
  }
  if (LineRenderer* l = lineRend.get()) l->positions = segmentPoses;
}

}  // namespace hf
