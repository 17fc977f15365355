// Drawn parts the map props are made of: solid platforms, lethal boxes and discs, and plain
// sprites. Metres; positions are local to the parent.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hf {
class GameObject;
class SpriteRenderer;
}  // namespace hf

namespace hf::assets::props {

// Sorting orders: parallax layers farthest behind (from kParallaxSorting for the farthest up
// to the backdrop props), backdrop props behind the fight, props just over the map's ground,
// and water over the ground.
inline constexpr int kParallaxSorting = -90;
inline constexpr int kBackdropSorting = -80;
inline constexpr int kPropSorting = 12;
inline constexpr int kHazardSorting = 14;
inline constexpr int kWaterSorting = 20;

namespace colours {
inline const Color kPlatform{0.50f, 0.40f, 0.30f, 1};
inline const Color kPlatformLip{0.78f, 0.66f, 0.46f, 1};
inline const Color kHazard{0.86f, 0.16f, 0.12f, 1};
inline const Color kMetal{0.46f, 0.50f, 0.56f, 1};
inline const Color kRock{0.44f, 0.42f, 0.46f, 1};
}  // namespace colours

// An empty object at `at` under parent.
GameObject* holder(GameObject* parent, const std::string& name, Vec2 at);
// A walkable box with a lighter top lip, on the terrain layer and tagged as ground.
GameObject* platform(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c = colours::kPlatform);
// A solid lethal box on the lava layer (the crusher's edge, the saw's rim).
GameObject* lethal_box(GameObject* parent, const std::string& name, Vec2 at, Vec2 size);
GameObject* lethal_disc(GameObject* parent, const std::string& name, Vec2 at, float radius);
// A sprite of `shape` on a new child object.
SpriteRenderer* sprite(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c, int sorting);
// A star outline with `points` tips, for saws and bursts.
std::vector<Vec2> star(int points, float inner, float outer);

}  // namespace hf::assets::props
