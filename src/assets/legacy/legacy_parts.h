// Building blocks that the first-generation templates share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/weapons/shot_parts.h"
#include "platform/engine/ref.h"

namespace hf {
class CircleCollider2D;
class HingeJoint2D;
class PointEffector2D;
class PlayerDirection;
class ParticleSystem;
}

namespace hf::assets::legacy {

// A weapon held by its grip at the local origin: its body, a box of `size` centred at `centre`
// and the hinge the mount ties to the hand.
GameObject* held_root(const std::string& name, GameObject* parent, float mass, Vec2 size, Vec2 centre);
// A weapon that no joint holds: a disc of `radius` metres whose body has `mass` and `drag`.
GameObject* free_disc(const std::string& name, GameObject* parent, float mass, float radius, float drag);
// `n` objects made by `make(i)`, all switched off.
std::vector<Ref<GameObject>> pool(int n, const std::function<GameObject*(int)>& make);
// The objects of `a` and then of `b`.
std::vector<Ref<GameObject>> joined(std::vector<Ref<GameObject>> a, const std::vector<Ref<GameObject>>& b);
// An indicator disc on `root` at `at`.
SpriteRenderer* indicator(GameObject* root, Vec2 at, float size);
// A steady stream of small particles from `o` that fade out: `rate` a second, up to
// `speed` metres a second and `size` metres across, living 0.2 to 0.5 s.
ParticleSystem* steady_trail(GameObject* o, Color c, float rate, float speed, float size);
// A push away from `o`, of a reach and force that the script sets.
PointEffector2D* knock_back(GameObject* o, CircleCollider2D** reach);
// An instance of the registered template `name` under `parent`, switched off; null while the
// template is not registered.
GameObject* instance(const char* name, GameObject* parent);
// A bomb of the bomb kit's, held back until its first throw: its sprite is off while it waits,
// so that it counts as free.
GameObject* waiting_bomb(const char* name, GameObject* parent);
// A blast of the weapon's own, built switched off so that mounting the weapon sets nothing off.
GameObject* waiting_blast(GameObject* parent, const std::string& name, const BlastTuning& t);
// The bind of a template whose script needs nothing of its carrier but the input.
template <class Script>
void drive(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Script* s = root.template get_component<Script>()) s->sk.drive_by(carrier, bot);
}

}  // namespace hf::assets::legacy
