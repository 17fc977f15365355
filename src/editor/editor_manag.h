// The level editor's one controller: tool modes, the tile being placed, the selection with its
// median marker, touch editing, the editor camera, map files, backdrop colours and water, the
// spawn height, the play-test and the editor's advert pacing. Buttons and sliders of the
// editor scene call its operations; each frame it follows the first touch on the editing
// surface.
//
// Times: the advert tick, delayed calls and the opening animation count seconds; the camera
// floor's pull counts one physics step (0.02 s) per frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class AudioSource;
class Camera;
class CharHP;
class GameManager;
class LineRenderer;
class Pied;
class PlayerDirection;
class Rigidbody2D;
class TextRenderer;
class Tile;
class camMapEdi;
struct UiDropdown;
struct UiImage;
struct UiInputField;
struct UiSlider;
struct UiText;
struct UiToggle;

namespace editor_ids {
// Elements of RemoveTest the code addresses by index.
inline constexpr int kHiddenByTools = 7;
inline constexpr int kSpawnMarkerA = 10;
inline constexpr int kSpawnMarkerB = 11;
inline constexpr int kShownByTools = 12;
inline constexpr int kZoomOut = 13;  // widens the view
inline constexpr int kZoomIn = 14;   // narrows it
inline constexpr int kRemoveTestCount = 15;
}  // namespace editor_ids

class EditorManag : public Behaviour<EditorManag> {
 public:
  // ---- tuning values (set in the scene) ----
  // Orthographic size bounds of the editor camera (half the view height, metres).
  static constexpr float kZoomMin = 10, kZoomMax = 110;
  // The spawn a new map starts with, metres; the spawn moves in steps of 10 and not below -6.
  static constexpr float kDefaultSpawnY = 2.8289f;
  static constexpr float kSpawnStep = 10, kSpawnFloor = -6;
  static constexpr float kMapNameAboveSpawn = 6.5411f;
  // Frames of pose hold at the start of a play-test.
  static constexpr int kPoseHoldFrames = 11;
  // Advert pacing: a tick every 10 s; 60 counted ticks make an advert due.
  static constexpr float kAdTickSeconds = 10;
  static constexpr int kAdTicksDue = 60;
  // The camera is pulled back above this height, metres.
  static constexpr float kCameraFloor = -17;

  // ---- tools and tiles ----
  int OPTION = 0;
  int Type = 0;
  std::vector<std::string> tiles;  // template names by tile id
  std::vector<bool> scalable;  // by tile id
  float minSize = 1;
  std::vector<Ref<UiImage>> Icon;  // by tool mode
  Ref<UiImage> IconTile;
  std::vector<Ref<UiImage>> tilesBtn;
  Ref<UiImage> TileUsed;
  Ref<GameObject> TileList, TileButton;

  // ---- selection ----
  std::vector<Ref<GameObject>> selectTiles;
  Vec2 pointMedian;
  Ref<GameObject> Median;
  std::vector<Ref<GameObject>> selectOption;

  // ---- touch and cursor ----
  bool clickScreen = false, endClickScreen = false, touchtileBegin = false, touchtileEnd = false;
  Ref<GameObject> tileSelect;
  Vec2 posSelect;
  Vec2 startPosClick, startPos;
  Vec2 touc, touc2, pastPos;  // cursor positions (world metres: the cursor lies under the finger)
  Vec2 pres, past;
  Vec2 camPoint;
  Vec2 tileBegin, tileEnd;
  Ref<GameObject> tile;
  bool CreateTile = false;
  Ref<GameObject> cursor;
  Ref<GameObject> SelectZone;
  Ref<GameObject> cam;
  Ref<Camera> camSettings;

  // ---- map management ----
  std::string MapNameFile;
  Ref<TextRenderer> MapNum;
  Ref<UiInputField> mapTextInput;
  Ref<UiText> nameRefusal;  // why a typed name was refused
  Ref<UiDropdown> mapList;
  Ref<GameObject> MapAffichage;
  std::vector<std::string> mapsOption;
  std::vector<std::string> saveFiles;  // map names of the level folder, in listing order
  Ref<GameObject> confirm;
  int confirmType = 0;
  Ref<GameObject> DeleteMapScreen;
  bool confirmLoad = false, selectTab = false;

  // ---- play-test ----
  bool test = false;
  std::vector<Ref<Rigidbody2D>> bodyPart;
  std::array<Ref<Pied>, 2> pieds;
  Ref<PlayerDirection> playDir;
  std::vector<Vec2> originPose;
  Vec2 offsetCharacter{0, kDefaultSpawnY};
  int charReset = 0;
  Ref<camMapEdi> camEdit;
  std::vector<Ref<GameObject>> RemoveTest;
  std::vector<Ref<GameObject>> AddForTest;
  Ref<GameObject> stopButton, playButton, trans;
  float zoomMemo = 0;
  Vec2 posCamMemo;
  int ad = 0;
  bool adRed = false;

  // ---- background and water ----
  Ref<GameObject> bgPanel;
  Ref<UiSlider> r, g, b;
  Ref<LineRenderer> bg;
  Color TOPCOL, BOTCOL, topCol, botCol;
  bool top_bot = true;
  Ref<UiImage> colPreview;
  Ref<UiToggle> topTog, botTog;
  std::vector<Ref<GameObject>> waters;
  std::vector<Ref<GameObject>> waterSelect;

  // ---- sound ----
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> button_option, button_place1, button_place2, button_zoom, button_test1, button_select,
      button_null;
  std::array<std::shared_ptr<AudioClip>, 4> othersSND;  // 0 saved, 1 flip, 2 spawn and name prompt, 3 colour side
  std::shared_ptr<AudioClip> lastSound;                  // the clip played last (what a player heard)
  Ref<GameManager> cow;
  Ref<GameObject> editorTransition;

  // ---- lifecycle ----
  void awake() override;
  void start() override;
  void update() override;

  // ---- tools (buttons) ----
  void SetObject(int option);
  void rotate45();
  void rotateM45();
  void flipX();
  void flipY();
  void copy();
  void Erase();
  void zoom(int val);
  void afficheTile();
  void ChooseTile(int num);
  void RemoveTiles();
  void quit();
  void setMedianPoint();
  void setSelectedObject();
  void desetSelectedObject();
  void DisableEditTranz();

  // ---- touch editing ----
  void PointerDown();
  void PointerUp();
  void pickTile(Vec2 screen);
  void toggleTileAtTap(Vec2 screen);

  // ---- maps ----
  void SaveMap();
  void endEditFileName(const std::string& text);
  void sMap();
  void LoadMap();
  void mapListChanged();
  void lMap();
  void setmap();
  void trueReset();
  void resetAffMap();
  void ApplicationCrashRipOff();
  void setFileToValue();
  void confLoadFunct();
  void ShowDeleteMapScreen();
  void RemoveDeleteMapScreen();
  void DeleteMap();
  void DMap();
  void CreateNewMap();
  void cNMap();
  void confirmF();
  void copyMap();
  void destroyAllTile();

  // ---- play-test and adverts ----
  void testing(int type);
  void testingEx();
  void Simul();
  void endTestRestore();
  void adT();
  void show();

  // ---- background, water and spawn ----
  void afficheBackground();
  void red(float value);
  void green(float value);
  void blue(float value);
  void changeTopBotCol(int state);
  void setTopColor(Color c);
  void setBotColor(Color c);
  void ApplyColor();
  void quitBgnWithoutApply();
  void quitBgn();
  void afficheWater();
  void ChooseWater(int num);
  void showWaterChoice(int num);
  void upSpawn();
  void downSpawn();
  void setBackground();
  void setSpawn();

  // ---- helpers shared with the tile components and the tests ----
  // A new tile of that id at a position, from its template; null for an unknown id.
  GameObject* make_tile(int id, Vec3 position, float rotation = 0);
  bool highlighted(const GameObject* t) const;
  void add_to_selection(GameObject* t);
  void remove_from_selection(GameObject* t);
  void clear_selection();
  // The world point under a screen point, through the editor camera.
  Vec2 world_at(Vec2 screen) const;
  void reset_pose();

 // When the camera pans at the screen's edges: below or above each threshold (percent of the
  // screen), the speed in metres per second is base - percent (or percent - base).
  struct EdgeRow {
    float left_below, left_base, right_above, right_base, down_below, down_base, up_above, up_base;
  };

 private:
  void play(const std::shared_ptr<AudioClip>& c, float volume = 1);
  void set_shown(const Ref<GameObject>& o, bool on);
  bool shown(const Ref<GameObject>& o) const;
  void refresh_files();
  void show_map_name(const std::string& name);
  void place_cursor(Vec2 screen);
  Vec2 cursor_world() const;
  void begin_box();
  void span_box();
  void size_new_tile();
  void edge_pan(Vec2 screen, const EdgeRow& row);
  void size_rule_at_release(bool keep_selected);
  void move_selection_release();
  void box_release();
  void rotate_by(float degrees);
  void flip(bool x_axis);
  void set_slider_channels(Color c);
  void phase_began();
  void phase_moved();
  void phase_stationary();
  void phase_ended();
  void phase_cancelled();
  bool surface_press_ = false;
  Vec2 cursor_screen_;  // the touch under way began on the editing surface
};

}  // namespace hf
