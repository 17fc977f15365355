// The match scene's set-up: gravity from the rules, the intro banners, the fighters held still
// and then released, the map (a built-in template, a random pick from the player's pool, or a
// field another mode builds), the slots' outline styles and the backdrop.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "modes/built_in_map.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"

namespace hf {

class GameBegin : public Behaviour<GameBegin> {
 public:
  // Map builders that other modes plug in, for the life of the engine. Unset, their maps build
  // nothing.
  struct Hooks {
    // Survival field mapSurvival (-1, -2 or -3).
    std::function<void(GameBegin&, int mapSurvival)> survival;
    // The football field (map -3), from the game state's round.
    std::function<void(GameBegin&)> football;
    // Level file saveMaps[index], rebuilt tile by tile.
    std::function<void(GameBegin&, int index)> level_editor;
    // The table of built-in maps: the entry of map n, or null.
    std::function<const BuiltInMap*(int number)> built_in_map;
  };
  static Hooks& hooks();

  Ref<GameObject> ready, go, ssob;          // the Ready, Go and round banners
  std::array<Ref<Rigidbody2D>, 4> rbjoueur;  // the fighters' main bodies, slots 1 to 4
  static constexpr float kInstDelay = 0.5f;  // seconds from building a level-editor map to inst
  int count = 45;                            // physics steps until the bodies are released
  int MapSelection = -1;  // the game state's map outside survival
  int RandomMap = 0;
  Ref<LineRenderer> SwordCharge;             // the backdrop
  int minMap = 0;
  Ref<GameObject> FULLMOON, SEMIMOON;
  Ref<GameObject> BarreGauche, BarreDroite;
  // Right, left, top and bottom limits of the arena.
  std::array<Ref<GameObject>, 4> LimiteDeLaMap;
  // The tournament round display.
  Ref<UiText> rNum, roundText, stageText;
  Ref<UiSlider> roundSlider;  // 0 to 4: the rounds of the stage already won
  std::vector<Ref<GameObject>> Ceps;
  std::array<Ref<GameObject>, 4> Player;     // the fighters' roots, slots 1 to 4
  Ref<Camera> camera;
  Ref<TextRenderer> ManpNum;                 // a level-editor map's name

  Ref<GameManager> gameState;
  std::vector<std::string> saveMaps;
  std::vector<bool> mapRand;
  std::vector<int> mapAvailable;

  void start() override;
  void fixed_update() override;

  void HideReady();
  void HideGo();
  void HideRound();
  void RepeatScene();
  // Switches off every sprite-size adapter of the scene (once a level-editor map is built).
  void inst();

  // One step of the release count: true on the step that releases the bodies.
  static bool release_step(int& count);

 private:
  void banners();
  void choose_map();
  void apply_outlines();
  void build_map();
  void build_built_in(int number);
  void set_backdrop(Color start, Color end);
  void release_bodies();
};

}  // namespace hf
