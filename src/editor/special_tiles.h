// The tiles that carry a map's settings rather than ground: the spawn point (tile 22), the
// water marker (tile 25) and the backdrop colour tiles (26 bottom, 27 top). They apply their
// values to the scene shortly after they appear, in the editor and in a match alike, and in
// the editor put the defaults back when they are removed.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class Camera;
class EditorManag;
class GameBegin;
class GameManager;
class LineRenderer;
class SpriteRenderer;

// Seconds between a special tile's first activation and applying its values.
inline constexpr float kSpecialTileDelay = 0.04f;
inline constexpr float kSpawnTileDelay = 0.02f;

class spawnPoint : public Behaviour<spawnPoint> {
 public:
  Ref<GameManager> Gmanag;
  Ref<EditorManag> Emanag;
  Ref<GameBegin> gb;

  void awake() override;
  void start() override;
  void on_destroy() override;
  void setSpawn();
};

class backgroundTile : public Behaviour<backgroundTile> {
 public:
  Ref<GameManager> Gmanag;
  Ref<LineRenderer> bg;
  Ref<Camera> cam;
  bool top = false, bot = false;
  Color col;
  Color defaultCol;

  void awake() override;
  void start() override;
  void on_destroy() override;
  void setColors();
};

class backgroundMapEdit : public Behaviour<backgroundMapEdit> {
 public:
  Ref<GameManager> Gmanag;
  Ref<EditorManag> Emanag;
  Ref<GameObject> waterType;
  Ref<SpriteRenderer> sp;
  std::vector<Color> colFond;  // water colour by type 0, 1, 2

  void awake() override;
  void start() override;
  void on_destroy() override;
  void setColors();

 private:
  void show_type(int type);
};

// The colour a colour tile stores: red and green in its position, blue in its scale x.
Color colour_of_tile(const GameObject* tile);

}  // namespace hf
