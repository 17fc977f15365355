// The component on every placed tile: its record, and the switch between its editing state
// and the play behaviour of its kind (chosen by the record's id).
#pragma once

#include "arena/movers.h"
#include "arena/tile_blocks.h"
#include "editor/level_file.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

// Tile ids with a meaning of their own beyond their template.
namespace tile_ids {
inline constexpr int kSpawnPoint = 22;
inline constexpr int kWater = 25;
inline constexpr int kBottomColour = 26;
inline constexpr int kTopColour = 27;
// Editor markers: never drawn or solid in play.
inline constexpr bool is_marker(int id) { return id == kSpawnPoint || (id >= kWater && id <= kTopColour); }
}  // namespace tile_ids

class Tile : public Behaviour<Tile> {
 public:
  static constexpr float kBugDelay = 0.04f;    // seconds before tile 7 leaves the tile layer
  static constexpr int kMoverRestStep = 160;   // leg-1 count a mover is reset to after play
  static constexpr int kBlinkOffset = 147;     // start count of the second blinking kind

  TileData tileData;
  Ref<Rigidbody2D> rb;
  Ref<HingeJoint2D> hj;
  Ref<SpriteRenderer> sp;
  Ref<BoxCollider2D> bc;
  Ref<blinkBlock> bb;
  Ref<MovibleObject> mo;
  Ref<small> sm;
  bool scalable = true;  // template data; no behaviour reads it

  // Mass of a tile whose local scale is s: |s|^2 / d, kept within [lo, hi].
  static float mass_rule(Vec3 s, float d, float lo, float hi);

  void Test();
  void RemoveTest();
  void setBug();
  // Copies the tile's pose into its record.
  void OnSave();

 private:
  void set_alpha_one();
  // Arms the driver of tiles 18 to 21 at the start of play, or detaches it at the end.
  void drive(bool arm);
};

}  // namespace hf
