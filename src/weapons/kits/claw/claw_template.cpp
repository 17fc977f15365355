// The claw: the boxing gloves' two-hand kit with three blades on each hand, its flurry first.
#include "assets/weapons/shot_parts.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/boxing/boxing_template.h"

namespace hf {

namespace {

inline constexpr const char* kClawKitTemplate = "ClawKit";
inline constexpr const char* kClawWaveTemplate = "ClawWave";

// Per ability 0 (flurry) and 1 (double punch).
constexpr int kDurations[2] = {50, 130};
constexpr int kCooldowns[2] = {130, 180};
constexpr Color kColours[2] = {Color{0.85f, 0.9f, 1}, Color{0.7f, 0.35f, 1}};
constexpr assets::HitTuning kClaw{0.07f, 6, 6, 5, 4};
constexpr assets::BoltTuning kSlash{{0.75f, 0.14f}, 1.0f, 18, assets::HitTuning{0.08f, 6, 8, 6, 5},
                                    Color{0.75f, 0.5f, 1}, 0};

const WeaponData& claw_data() {
  static const WeaponData data{{kDurations[0], kDurations[1]}, {kCooldowns[0], kCooldowns[1]},
                               {kColours[0], kColours[1]}};
  return data;
}

// Three curved blades from the knuckles toward the striking end.
std::vector<Vec2> blades() {
  return {{-0.17f, -0.12f}, {-0.28f, -0.58f}, {-0.09f, -0.18f}, {-0.03f, -0.7f}, {0.07f, -0.18f},
          {0.2f, -0.62f},   {0.17f, -0.12f},  {0.17f, -0.06f},  {-0.17f, -0.06f}};
}

GameObject* build_claw(GameObject* parent) {
  static const ParticleConteneur slashes{{kClawWaveTemplate}};
  static const GlovePairKit kit{
      "Claws",
      GloveLook{kColours[0], Color{0.22f, 0.2f, 0.28f}, blades(), {0.42f, 0.56f}, {0, -0.36f}, Color{0.75f, 0.5f, 1}},
      0.28f,
      kClaw,
      false,
      22,
      FlurryTuning{45, 20, 8, 18, 3, 9},
      5.5f,
      &claw_data(),
      &slashes};
  return build_glove_pair(parent, kit);
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kClawWaveTemplate, [](GameObject* p) { return assets::build_bolt(p, kClawWaveTemplate, kSlash); }},
};
}  // namespace
extern const KitRecord claw;
const KitRecord claw{18, "Claw", {kClawKitTemplate, build_claw}, kEffects};
}  // namespace kits

}  // namespace hf
