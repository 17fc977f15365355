/*
 * Builds the impact template from two objects: a root that shows the sparks and times itself out,
 * and a child whose trigger circle carries the point effector. Switching the root off stops both
 * together.
 */
#include "assets/weapons/impact_template.h"

#include "arena/destroy_in_time.h"
#include "assets/weapons/kit_parts.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets {

using namespace impact_tuning;

GameObject* build_impact(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = e.create_object("Impact", parent);
  root->set_layer(layers::kTeamWeapon[0]);
  auto* ps = root->add_component<ParticleSystem>();
  // Fourteen sparks at 2.4 to 8 m/s, 0.06 to 0.12 across before kSparkScale is applied.
  ps->config = burst(Color{0, 1, 1}, 14, 8, 0.3f, 0.12f);
  ps->config.scale = kSparkScale;
  root->add_component<DestroyInTime>()->timeToDesactive = kLifeSteps;

  GameObject* push = e.create_object("Push", root);
  push->set_layer(layers::kTeamWeapon[0]);
  auto* area = push->add_component<CircleCollider2D>();
  // As a trigger the circle marks the effector's reach without being a solid obstacle to bodies.
  area->set_trigger(true);
  area->set_radius(kPushRadius);
  auto* effector = push->add_component<PointEffector2D>();
  effector->set_force_magnitude(kPushForce);
  // Authored as team 0's: team 1's body layer without team 0's means every other team.
  effector->set_collider_mask(layers::mask(layers::kTeamBody[1]));
  // Switched off last, once both objects are complete.
  root->set_active(false);
  return root;
}

void register_impact_template() {
  engine().register_template(kImpactTemplate, [](GameObject* parent) { return build_impact(parent); });
}

}  // namespace hf::assets
