/*
 * Maintains the tree of game objects and derives world poses from local ones on demand. World
 * values are not cached: each read climbs the parent links and combines the local values it meets.
 * Pose setters store local values and take a fresh number from a shared counter, which lets a
 * reader detect a change anywhere up the chain; the physics write skips that step. Activation runs
 * the other way, from a parent down to its children, with the engine told of each change.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
// One counter serves all transforms, so a newer change has a larger stamp whichever object it was
// made on.
uint64_t g_stamp = 0;
}

// ---- Transform -------------------------------------------------------------

void Transform::touch() { stamp_ = ++g_stamp; }

uint64_t Transform::world_stamp() const {
  uint64_t s = stamp_;
  // Taking the newest stamp on the chain makes an ancestor's move count as a change here: own
  // stamp 4 under a parent stamped 9 gives 9.
  for (GameObject* p = owner_->parent_; p; p = p->parent_) s = std::max(s, p->transform_.stamp_);
  return s;
}

Transform::Affine Transform::local_affine() const {
  // Most parents (fighter roots, map holders) are not turned: skip the trigonometry for them.
  float c = 1, s = 0;
  if (local_rot_ != 0) {
    float r = local_rot_ * kDeg2Rad;
    c = std::cos(r);
    s = std::sin(r);
  }
  Affine m;
  m.a = c * local_scale_.x;
  m.b = s * local_scale_.x;
  m.c = -s * local_scale_.y;
  m.d = c * local_scale_.y;
  m.tx = local_pos_.x;
  m.ty = local_pos_.y;
  m.tz = local_pos_.z;
  m.sz = local_scale_.z;
  return m;
}

// Each ancestor's map is multiplied on the left, so the child's own map applies first. A child at
// x 3 under an unrotated root at x 10 with scale 2 lands at 2 * 3 + 10 = 16.
Transform::Affine Transform::world_affine() const {
  Affine m = local_affine();
  for (GameObject* p = owner_->parent_; p; p = p->parent_) {
    Affine q = p->transform_.local_affine();
    Affine r;
    r.a = q.a * m.a + q.c * m.b;
    r.b = q.b * m.a + q.d * m.b;
    r.c = q.a * m.c + q.c * m.d;
    r.d = q.b * m.c + q.d * m.d;
    r.tx = q.a * m.tx + q.c * m.ty + q.tx;
    r.ty = q.b * m.tx + q.d * m.ty + q.ty;
    r.tz = q.tz + m.tz * q.sz;
    r.sz = q.sz * m.sz;
    m = r;
  }
  return m;
}

void Transform::set_local_position(Vec3 p) {
  local_pos_ = p;
  touch();
}

Vec3 Transform::position() const {
  if (!owner_->parent_) return local_pos_;
  Affine m = world_affine();
  return {m.tx, m.ty, m.tz};
}

void Transform::set_position(Vec3 p) {
  if (GameObject* par = owner_->parent_) {
    Vec2 l = par->transform_.inverse_transform_point(p.xy());
    Affine pm = par->transform_.world_affine();
    // A parent with zero depth scale puts all its children at one depth, so there is nothing to
    // solve for and the local depth becomes 0.
    float z = pm.sz != 0 ? (p.z - pm.tz) / pm.sz : 0;
    local_pos_ = {l.x, l.y, z};
  } else {
    local_pos_ = p;
  }
  touch();
}

float Transform::world_rotation_raw() const {
  float r = local_rot_;
  for (GameObject* p = owner_->parent_; p; p = p->parent_) r += p->transform_.local_rot_;
  return r;
}

void Transform::set_local_rotation(float degrees) {
  local_rot_ = degrees;
  touch();
}

void Transform::set_rotation(float degrees) {
  float parent_rot = owner_->parent_ ? owner_->parent_->transform_.world_rotation_raw() : 0;
  // Uses the unwrapped parent sum: asking for 90 under parents that add up to 30 stores 60.
  local_rot_ = degrees - parent_rot;
  touch();
}

// The unwrapped angle matters because halving it makes the sign depend on full turns: 90 degrees
// gives about 0.707, 450 gives about -0.707.
float Transform::rotation_quat_z() const { return std::sin(world_rotation_raw() * kDeg2Rad * 0.5f); }
float Transform::local_rotation_quat_z() const { return std::sin(local_rot_ * kDeg2Rad * 0.5f); }

void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touch();
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a turned child sits
// under an unevenly scaled parent.
Vec3 Transform::lossy_scale() const {
  Vec3 s = local_scale_;
  for (GameObject* p = owner_->parent_; p; p = p->parent_) {
    const Vec3& q = p->transform_.local_scale_;
    s = {s.x * q.x, s.y * q.y, s.z * q.z};
  }
  return s;
}

Vec2 Transform::right() const { return hf::rotate(Vec2{1, 0}, world_rotation_raw()); }
Vec2 Transform::up() const { return hf::rotate(Vec2{0, 1}, world_rotation_raw()); }

Vec2 Transform::transform_point(Vec2 l) const {
  Affine m = world_affine();
  return {m.a * l.x + m.c * l.y + m.tx, m.b * l.x + m.d * l.y + m.ty};
}

Vec3 Transform::transform_point(Vec3 l) const {
  Affine m = world_affine();
  return {m.a * l.x + m.c * l.y + m.tx, m.b * l.x + m.d * l.y + m.ty, m.tz + l.z * m.sz};
}

Vec2 Transform::inverse_transform_point(Vec2 w) const {
  Affine m = world_affine();
  float det = m.a * m.d - m.b * m.c;
  // A zero scale on x or y flattens the map, which then has no inverse; the local origin is
  // returned instead.
  if (std::fabs(det) < 1e-12f) return {};
  float x = w.x - m.tx, y = w.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

Vec2 Transform::transform_direction(Vec2 l) const { return hf::rotate(l, world_rotation_raw()); }
Vec2 Transform::inverse_transform_direction(Vec2 w) const { return hf::rotate(w, -world_rotation_raw()); }

Vec2 Transform::transform_vector(Vec2 l) const {
  Affine m = world_affine();
  return {m.a * l.x + m.c * l.y, m.b * l.x + m.d * l.y};
}

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

void Transform::set_parent(Transform* parent, bool world_position_stays) {
  GameObject* np = parent ? parent->owner_ : nullptr;
  if (np == owner_->parent_) return;
  if (np && (np == owner_ || parent->is_child_of(this))) return;  // would make a cycle
  // These must be read before the links change, because they are computed through the old parent
  // chain.
  Vec3 wp = position();
  float wr = world_rotation_raw();
  Vec3 ws = lossy_scale();
  if (GameObject* old = owner_->parent_) {
    auto& v = old->children_;
    v.erase(std::remove(v.begin(), v.end(), owner_), v.end());
  }
  owner_->parent_ = np;
  if (np) {
    np->children_.push_back(owner_);
    if (np->scene_ != owner_->scene_ && has_engine()) owner_->scene_ = np->scene_;
  }
  if (world_position_stays) {
    set_position(wp);
    set_rotation(wr);
    Vec3 ps = np ? np->transform_.lossy_scale() : Vec3{1, 1, 1};
    // Divides the new parent's scale out, so world 6 under a parent of 2 stores 3. A zero parent
    // scale cannot be divided out, and the world value is stored as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    local_scale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  touch();
  // Runs after relinking so the object takes on its new parent's active state; a root counts as
  // having an active parent.
  owner_->refresh_active(np ? np->active_in_hierarchy_ : true);
}

int Transform::child_count() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::child(int i) const {
  if (i < 0 || i >= child_count()) return nullptr;
  return &owner_->children_[i]->transform_;
}

Transform* Transform::find(std::string_view name) const {
  // The first child matching each path part is taken without backtracking: if two children are
  // named "a", "a/b" looks for "b" only under the first.
  const Transform* cur = this;
  while (true) {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    Transform* next = nullptr;
    for (GameObject* c : cur->owner_->children_)
      if (c->name() == head) {
        next = &c->transform_;
        break;
      }
    if (!next || slash == std::string_view::npos) return next;
    cur = next;
    name = name.substr(slash + 1);
  }
}

int Transform::sibling_index() const {
  GameObject* p = owner_->parent_;
  if (!p) return 0;
  auto& v = p->children_;
  return static_cast<int>(std::find(v.begin(), v.end(), owner_) - v.begin());
}

void Transform::set_sibling_index(int index) {
  GameObject* p = owner_->parent_;
  if (!p) return;
  auto& v = p->children_;
  v.erase(std::remove(v.begin(), v.end(), owner_), v.end());
  // The index counts positions after the object is taken out: moving A to 1 in A, B, C gives B, A,
  // C, and anything past the end means last.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, owner_);
}

Transform* Transform::root() const {
  GameObject* o = owner_;
  while (o->parent_) o = o->parent_;
  return &o->transform_;
}

bool Transform::is_child_of(const Transform* other) const {
  // The walk starts at the object itself, so a transform counts as its own child.
  for (GameObject* p = owner_; p; p = p->parent_)
    if (&p->transform_ == other) return true;
  return false;
}

void Transform::set_world_pose_from_physics(Vec2 p, float rotation_degrees) {
  // Runs for every moving body each step: the parent's map is built once, and the depth is
  // kept as it is (the world depth does not change while the parent stays).
  GameObject* par = owner_->parent_;
  if (!par) {
    local_pos_.x = p.x;
    local_pos_.y = p.y;
    local_rot_ = rotation_degrees;
    return;
  }
  const Transform& pt = par->transform_;
  Affine m = pt.world_affine();
  float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) {
    local_pos_.x = local_pos_.y = 0;
  } else {
    float x = p.x - m.tx, y = p.y - m.ty;
    local_pos_.x = (m.d * x - m.c * y) / det;
    local_pos_.y = (-m.b * x + m.a * y) / det;
  }
  local_rot_ = rotation_degrees - pt.world_rotation_raw();
}

// ---- GameObject ------------------------------------------------------------

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

uint32_t detail::component_type_number(const std::type_info& type) {
  // Keyed by the type's identity, not its name: a type that had two records would only get
  // two numbers, each with its own correct entries in the lookup tables.
  static std::unordered_map<const std::type_info*, uint32_t> numbers;
  // The map's size is read before the insertion, so new types get 0, 1, 2 and so on, while a known
  // type keeps its number.
  return numbers.try_emplace(&type, static_cast<uint32_t>(numbers.size())).first->second;
}

// A component awaiting destruction still turns up in lookups until its owner is cleared too.
bool GameObject::component_dead(const Component* c) { return c->destroy_pending_ && !c->owner_; }

void GameObject::set_layer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::set_layer_recursive(int layer) {
  set_layer(layer);
  for (auto* c : children_) c->set_layer_recursive(layer);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner and type number are set before the engine is told, so the component is already
  // complete and in the list at that point. typeid on the dereferenced pointer gives the derived
  // type.
  c->owner_ = this;
  Component* raw = c.get();
  raw->type_number_ = detail::component_type_number(typeid(*raw));
  components_.push_back(std::move(c));
  engine().on_component_attached(raw);
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // Under an inactive parent only the object's own flag changes; the refresh finds the same
  // combined state and stops.
  refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

void GameObject::refresh_active(bool parent_active) {
  bool now = parent_active && active_self_ && !destroy_pending_;
  if (now == active_in_hierarchy_) {
    // Children only change when this object changes.
    return;
  }
  // Stored before the engine call, so code run from it already sees the new state.
  active_in_hierarchy_ = now;
  if (now) ++activation_count_;
  engine().object_activation_changed(this, now);
  // Copy: callbacks may re-parent children.
  auto kids = children_;
  for (auto* ch : kids) ch->refresh_active(now);
}

}  // namespace hf
