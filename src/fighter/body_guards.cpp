/*
 * Holds the contact-driven guards of a ragdoll and the growth pick-up. Collision, trigger and
 * visibility callbacks raise scores or switch components on, and the fixed updates then spend
 * those scores or apply the force. Several guards disable themselves when idle and rely on
 * callbacks still reaching them in that state. add_body_guards wires two of them onto a finished
 * fighter.
 */
#include "fighter/body_guards.h"

#include <algorithm>

#include "arena/destroy_in_time.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
// The fighter's own colliders and bodies, leaving out spawned objects that live below it.
bool own_part(const Component* c) { return !c->get_component<DestroyInTime>(); }
}  // namespace

// ---- securl -----------------------------------------------------------------------------

void securl::count(const Collision2D& c) {
  GameObject* o = c.game_object;
  PlayerDirection* p = playdir.get();
  if (!o || !o->compare_tag(strings::kTagGround) || o->layer() != layers::kTerrain) return;
  if (p && p->GoDown) return;
  // A single lasting contact adds 2 per step and fixed_update takes 1 away, a net gain of 1. The
  // long-contact lift thus comes after about 150 steps, the early one after about 10.
  num += kContactScore;
}

void securl::fixed_update() {
  ++beg;
  if (num <= 0) return;
  const int before = num;
  --num;
  GameObject* root = player.get();
  if (!root) return;
  if (correct) {
    for (Collider2D* c : root->get_components_in_children<Collider2D>(true))
      if (own_part(c)) c->set_enabled(true);
    num = 0;
    correct = false;
  } else if (before > kLongContact || (num >= kEarlyScore && beg <= kEarlySteps)) {
    // Jumping the step count past kEarlySteps closes the early window, so the low threshold lifts
    // a fighter only once.
    beg = 100;
    for (Collider2D* c : root->get_components_in_children<Collider2D>(true))
      if (own_part(c)) c->set_enabled(false);
    // Every body is sent to the same point, which is why the colliders have to be off first:
    // overlapping parts would push each other apart.
    const Vec2 to = transform().position2() + Vec2{0, kLift};
    for (Rigidbody2D* rb : root->get_components_in_children<Rigidbody2D>(true))
      if (own_part(rb)) rb->move_position(to);
    // num is left above zero here. The next step needs that to get past the early return and
    // switch the colliders back on.
    correct = true;
  }
}

// ---- Regroup ----------------------------------------------------------------------------

void Regroup::start() {
  cpw = GameManager::get();
  // The pull starts switched off; the visibility callbacks turn it on and off from then on.
  if (Regroup* r = RegroupScript.get()) r->set_enabled(false);
}

void Regroup::on_became_invisible() {
  GameManager* gm = cpw.get();
  Regroup* r = RegroupScript.get();
  if (!gm || !r) return;
  if (!gm->Gravity) r->set_enabled(true);
  if (gm->TwoPlayerSurvival) r->set_enabled(true);
}

void Regroup::on_became_visible() {
  if (Regroup* r = RegroupScript.get()) r->set_enabled(false);
}

void Regroup::fixed_update() {
  Rigidbody2D* body = corps.get();
  GameObject* to = dirAttir.get();
  if (!body || !to) return;
  const Vec2 d = to->transform().position2() - transform().position2();
  // A part already at the target has no direction to normalize. Beyond that, the pull has the same
  // strength at any distance.
  if (d.length() <= 1e-5f) return;
  body->add_force(d.normalized() * kPull, ForceMode::Impulse);
}

// ---- TraverseCol ------------------------------------------------------------------------

float TraverseCol::weapon_stun(Vec2 v) { return std::min(v.sqr_length() / kStunSpeed + kStunBase, kStunMax); }

void TraverseCol::start() {
  if (!source)
    if (GameObject* cam = engine().find(strings::kCameraObject)) source = cam->get_component<AudioSource>();
  Manager = engine().find(strings::kGameStateObject);
  Ref<TraverseCol> self(this);
  // The layer is read after a short delay, so one assigned in the meantime is the layer restored
  // later.
  invoke("InitLayer", kInitLayerDelay, [self] {
    if (self) self->InitLayer();
  });
  set_enabled(false);
}

void TraverseCol::InitLayer() { layer = game_object()->layer(); }

void TraverseCol::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  if (layers::is_body_layer(o->layer())) {
    invincib += kBodyContact;
    // The score does not decay while the component is disabled. Four contacts make 80, which
    // passes 70; the part then stays untouchable for 80 steps, until the count reaches exactly 0.
    if (invincib >= kPassThrough) {
      game_object()->set_layer(layers::kUntouchable);
      set_enabled(true);
    }
  }
  if (o->compare_tag(strings::kTagWeapon)) {
    // A hit at relative speed 20 adds 400 / 29 + 136, about 150; the cap of 340 is reached near
    // speed 77.
    const float k = weapon_stun(c.relative_velocity);
    for (auto& e : {equil1, equil2})
      if (Equilibre* q = e.get()) q->stun += k;
  }
}

void TraverseCol::fixed_update() {
  if (invincib < 0) return;
  --invincib;
  if (invincib == 0) {
    set_enabled(false);
    if (!AiPart) game_object()->set_layer(layer);
  }
}

// ---- ColideResetJump --------------------------------------------------------------------

void ColideResetJump::on_trigger_enter(Collider2D& other) {
  GameObject* o = other.game_object();
  if (!mutation || !o || (o->layer() != layers::kTeamWeapon[0] && o->layer() != layers::kTeamBody[1])) return;
  // The flag is cleared before anything grows, so other parts touching the trigger cannot grow the
  // fighter again.
  mutation = false;
  Stickman = o;
  game_object()->set_active(false);
  GameObject* parent = o->parent_object();
  if (!parent) return;
  for (Rigidbody2D* rb : parent->get_components_in_children<Rigidbody2D>(true)) {
    Transform& t = rb->transform();
    const Vec3 s = t.local_scale();
    t.set_local_scale(Vec3{s.x * kGrowth, s.y * kGrowth, s.z});
  }
}

// ---- on the fighter ---------------------------------------------------------------------

void add_body_guards(PlayerDirection* fighter, GameObject* attract) {
  if (!fighter || !fighter->corpsR || !fighter->tete) return;
  GameObject* root = fighter->game_object();
  GameObject* torso = fighter->corpsR->game_object();
  auto* lift = torso->add_component<securl>();
  lift->player = root;
  lift->playdir = fighter;
  auto* pull = fighter->tete->game_object()->add_component<Regroup>();
  // The component is its own switch target, so its visibility callbacks enable and disable itself.
  pull->RegroupScript = pull;
  pull->corps = fighter->corpsR;
  pull->dirAttir = attract;
}

}  // namespace hf
