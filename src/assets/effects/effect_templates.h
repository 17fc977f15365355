// Templates of the shared projectiles and effects that kits place, switch and tune. Each is
// built switched off (a pool made from it plays nothing until its first use) and authored as
// team 0's; Effect.Init binds it to its owner.
#pragma once

#include <vector>

namespace hf::assets {

inline constexpr const char* kHomingTemplate = "HomingShot";
inline constexpr const char* kTrailIndicatorTemplate = "TrailIndicator";
inline constexpr const char* kSteeredMissileTemplate = "SteeredMissile";
inline constexpr const char* kBurstRingTemplate = "BurstRing";
inline constexpr const char* kBobTemplate = "BobShot";
inline constexpr const char* kOrbitTemplate = "OrbitShot";
inline constexpr const char* kDartTemplate = "StunDart";
inline constexpr const char* kPortalPairTemplate = "PortalPair";
inline constexpr const char* kElectricTrapTemplate = "ElectricTrap";
inline constexpr const char* kTeleportTemplate = "TeleportMark";
inline constexpr const char* kTeleportKnifeTemplate = "TeleportKnife";
inline constexpr const char* kInkBlobTemplate = "InkBlob";
inline constexpr const char* kCardTemplate = "ThrownCard";
inline constexpr const char* kShurikenStarTemplate = "ShurikenStar";
inline constexpr const char* kBallTemplate = "Ball";
inline constexpr const char* kBananaTemplate = "BananaPeel";
inline constexpr const char* kPlasmaTemplate = "StickyPlasma";
inline constexpr const char* kElecBladeTemplate = "ElectricBlade";
inline constexpr const char* kParalyseTrapTemplate = "ParalyseTrap";
inline constexpr const char* kInvisBubbleTemplate = "InvisibilityBubble";
inline constexpr const char* kMountainSeedTemplate = "MountainSeed";
inline constexpr const char* kCageMarkerTemplate = "CageMarker";
inline constexpr const char* kMineTemplate = "Mine";
inline constexpr const char* kPuffLeaverTemplate = "PuffLeaver";
inline constexpr const char* kLiftedThrusterTemplate = "LiftedThruster";
inline constexpr const char* kBouncingLaserTemplate = "BouncingLaser";

// Tuning the Parts leave to the templates.
namespace effect_tuning {
inline constexpr int kRingShots = 7;            // projectiles of the burst ring
inline constexpr float kRingShotMass = 40;      // kilograms: the burst impulse gives 10 m/s
inline constexpr float kBobAcc = 0.2f, kBobMax = 3;
inline constexpr float kOrbitAcc = 0.5f, kOrbitTurn = 6;  // turn in degrees per step
inline constexpr float kDartAcc = 0.5f;
inline constexpr int kPortalLife = 400;         // steps
inline constexpr float kTeleportExit = 3;       // metres per second upwards, before the 1.1
inline constexpr int kInkPieces = 2;
inline constexpr int kInkBlobLife = 200;        // steps
inline constexpr int kInkPieceLife = 150;
inline constexpr float kBananaStun = 1.5f;      // seconds
inline constexpr int kPlasmaLife = 60;          // steps once stuck
inline constexpr float kElecBladeDamage = 0.08f;
inline constexpr float kMountainMax = 0.45f, kMountainRatio = 3, kMountainDamping = 5;
inline constexpr int kMountainLife = 150;       // steps
inline constexpr float kMineForce = 900;        // newtons of its blast's push
inline constexpr int kEffectLife = 250;         // steps of the effects that end by time-out
}  // namespace effect_tuning

// Registers every template above with the current engine.
void register_effect_templates();
// Every template name above, in a fixed order (tests and the showcase spawn them all).
const std::vector<const char*>& effect_template_names();

}  // namespace hf::assets
