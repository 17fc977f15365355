// The main menu's controller (scene 0): it takes the set-up over from the game state, lets the
// player choose mode, slots, teams, map and weapons, validates the set-up and hands it to the
// match. One component on the menu canvas; the scene builder fills in its references. Its
// operations are spread over one file per concern: start-up and hand-off, modes and slots,
// maps, the touch dispatcher, gold and level.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "menu/popup_tween.h"

namespace hf {

class GameManager;
class MenuSelect;
struct SkinManager;
class Unlockables;
struct AudioSource;
struct UiDropdown;
struct UiImage;
struct UiSlider;
struct UiText;

class MenuManager : public Behaviour<MenuManager> {
 public:
  // ---- consent ------------------------------------------------------------------------
  Ref<GameObject> gdprAff;  // the consent panel
  Ref<GameObject> updateCheck;  // the version check's object, switched on at start
  void AcceptGDPR();
  void RefuseGDPR();

  // ---- working copy and state ------------------------------------------------------------
  Ref<GameManager> Gmanaj;
  Ref<Unlockables> unlocks;
  int ColorBleu = 0, ColorRouge = 0, ColorVert = 0, ColorViolet = 0;  // skins of slots 1-4
  std::string color_1, color_2, color_3, color_4;
  int outline1 = 1, outline2 = 1, outline3 = 1, outline4 = 1;
  float VolumeMusic = 0.1f, VolumeSoundEffect = 0.125f;
  bool BarreDeVie = false;
  bool LeftUser = false;
  int mapBattle = 21;
  int mapSurvival = -1;
  std::vector<std::string> saveMaps;
  int tourStage = 1;
  bool TransitionIncoming = false;
  bool act = false;
  int Page = 0;
  std::vector<int> savedWeap;
  bool ini = true;

  // ---- scene objects: start-up and hand-off ----------------------------------------------
  std::vector<Ref<GameObject>> MainPage;
  Ref<GameObject> Transition, TransitionScene, goTranzImage, blackCubeImage;
  std::array<Ref<GameObject>, 4> LocksLevel;
  Ref<GameObject> player4But, player34shade, modeBut;
  std::vector<Ref<GameObject>> UnlockLevel8;
  std::array<Ref<UiDropdown>, 2> Dropdowns;  // left, right
  std::vector<std::string> playerOption, cpuOption;
  Ref<AudioSource> source, soundEffect;
  std::shared_ptr<AudioClip> ButtonPress1, ButtonPress3, ButtonPress6, ButtonPress7, clickSound1, wrongSound, Coin;

  // ---- scene objects: modes and slots ----------------------------------------------------
  Ref<GameObject> screenMapSelect, boutonGo, home, Parameter, ParamPanel, ReturnPar, OptionPannel;
  Ref<GameObject> MapModeSelection, MapModeSelection_2;
  Ref<GameObject> PLayer1Selection, PLayer2Selection;
  std::array<Ref<UiText>, 4> textsNone;  // two a column: left 0, 1; right 2, 3
  Ref<UiText> textGauche, textDroite;
  std::array<Ref<UiImage>, 4> imageTeamGauche, imageTeamDroite;
  std::array<Ref<GameObject>, 4> TeamToggleGauche, TeamToggleDroite;
  Ref<GameObject> TeamOptionGauche, TeamOptionDroite;
  Ref<GameObject> LeftUserButton, RandSameButton, SwitckStick;
  std::array<Ref<GameObject>, 2> LeftUserAffichage, RandSameAffichage, IconSwitch;
  std::array<Ref<GameObject>, 2> addPlayer;  // left, right
  std::array<Ref<GameObject>, 2> columns;    // the two column panels
  // The slot buttons of each column: weapon and outline switch.
  std::array<Ref<GameObject>, 2> WeaponButton, OutlineButton;
  std::array<Ref<UiText>, 2> weaponLabel, outlineLabel;
  Ref<GameObject> tourBtn;
  Ref<UiText> tourTxt;
  std::array<Ref<GameObject>, 2> tourArrow;  // previous, next
  Ref<GameObject> MiniGameLock;
  std::array<Ref<GameObject>, 3> Background;

  // ---- scene objects: maps ----------------------------------------------------------------
  std::array<Ref<UiText>, 2> MapEdit;
  Ref<GameObject> dice, mapRandButton, toggleCheck, toggleCheckBan, randomTxt, buyMapButton;
  std::array<Ref<GameObject>, 2> ArrowMap;
  Ref<GameObject> CoeurBouton, CoeurActive, CoeurDesactive;

  // ---- scene objects: item page -------------------------------------------------------------
  Ref<GameObject> Items;       // the item page: colours, weapons or accessories
  Ref<UiText> itemsTitle;
  std::vector<Ref<GameObject>> weaponCells;  // cell n is weapon number n (0 random)
  std::vector<Ref<GameObject>> skinCells;    // cell n - 1 is accessory number n
  std::vector<Ref<GameObject>> colorCells;   // one per colour code
  std::vector<std::string> weaponName;       // by weapon number
  std::vector<std::string> skinName;         // by accessory number - 1
  int itemSide = 0;                          // column the page serves: 0 left, 1 right
  Ref<MenuSelect> menuSelect;
  Ref<SkinManager> skinManag;
  Ref<GameObject> colourHint;  // shown on a colour page that paints one part per tap

  // ---- scene objects: fighter previews -----------------------------------------------------
  // The body-part images of the left and right preview, in colour-string order, and part 11
  // (a second picture of the left leg) that takes part 7's colour.
  std::vector<Ref<UiImage>> spritePerso1, spritePerso2;
  Ref<GameObject> outlineBleu, outlineRouge;  // left and right preview outline: a dark copy of every part
  std::vector<Ref<UiImage>> AllColorButton1, AllColorButton2;
  Ref<UiText> WeaponBlueText, WeaponRedText;
  Ref<UiImage> IconButton, IconButtons, Icon2Button, Icon2Buttons;  // colour icons, left and right
  bool OnlyBlue = false, OnlyRed = false, OnlyGreen = false, OnlyPurple = false, OnlyAll = true;

  // ---- scene objects: gold and level -------------------------------------------------------
  std::vector<Ref<UiText>> CoinAff, LevelAff;
  Ref<UiImage> LevelBar;
  int expNextLevel = 0, expNextLevelTot = 0, expLastLevelTot = 0;

  MenuManager();
  struct ModeRow;  // one mode button's differences

  void start() override;
  void update() override;

  // ---- start-up and hand-off -------------------------------------------------------------
  void takeData();
  void Go();
  bool CheckSetup();
  void TransfertData();
  void StartGameInit();
  void ChangeScene();
  void mapEdit();
  // The main page's editor button: the editor when the game has one, else the refusal sound.
  void editorButton();
  bool editorReady = false;
  Ref<GameObject> editorLock;
  void homeButton();
  void SetTransition();
  void TransitionEnd();
  bool go_pending() const { return go_pending_; }

  // ---- modes and slots -------------------------------------------------------------------
  void Player1Button(int param);
  void Player2Button(int param);
  void Player3Button(int param);
  void Player4Button(int param);
  void SurvivalButton(int param);
  void miniGames(int param);
  void boggle(int param);
  void SwitchPlayer();
  void DropDownGaucheChanged(int v);
  void DropDownDroiteChanged(int v);
  void setTeamButtonGauche(int num);
  void setTeamButtonDroite(int num);
  void AddPlayer(int cote);
  void tourChange(int num);
  void buyMiniGames();
  void setRandButton();
  void SetLeftOption(bool leftUser);
  void SetRandomSameWeapon(bool same);
  void IconSwitchButton();
  void Param();
  void returnParam();
  int& outline_of(int slot);
  // Slot shown by a column on the current page: 0-3.
  int column_slot(int side) const { return side == 0 ? (Page == 1 ? 2 : 0) : (Page == 1 ? 3 : 1); }

  // ---- maps -------------------------------------------------------------------------------
  void SetMap(int NumMap);
  void mapMinus();
  void mapPlus();
  void setRandMap();
  void getRandomMap(int mapNumt);
  void SetHealthBar(bool healthbar);
  void SetArrowMap(bool state);

  // ---- touch dispatcher and item page -----------------------------------------------------
  void activate();
  void disarm();  // the 0.2 s lock-out after a handled tap
  void TouchButton(Vec2 screen);
  void open_weapon_page(int side) { open_item_page(side, 1); }
  // Opens the item page of a column listing colours (0), weapons (1) or accessories (2).
  void open_item_page(int side, int type);
  void choose_weapon(int number);
  void choose_accessory(int number);
  void close_item_page();
  void refresh_weapon_cells();
  void refresh_skin_cells();

  // ---- fighter previews --------------------------------------------------------------------
  void SetWeapon(int Player1, int weaponNumber);
  void SetSkin(int Player1, int skinNumber);
  Color AssignALLColor(char skinNum, int joueur1);
  void InitImages();
  void setcolorIcon(char col, int joueur1);
  void Outlined(int Player1);
  void SetOutline(int Player1);
  void SetAllColor(int slot);
  void SetAllColor1() { SetAllColor(0); }
  void SetAllColor2() { SetAllColor(1); }
  void SetAllColor3() { SetAllColor(2); }
  void SetAllColor4() { SetAllColor(3); }
  // A column's preview, label, icons and outline from its slot's choices; repaint only paints
  // its parts and colour icon.
  void refresh_preview(int side);
  void repaint(int side);
  std::string& color_of(int slot);

  // ---- gold and level ----------------------------------------------------------------------
  void levelCalc();
  void showGold();
  // Hands the advert manager the menu's reward actions (codes -1 to -4) and gold refresh.
  void connect_rewards();
  void CoinPerMatchButton();
  void ExpPerMatchButton();
  void buyMiniGamesWithAds();
  void swapWithAds();
  void showVideoOtherOption(int opt);

  // ---- audio page ---------------------------------------------------------------------------
  Ref<UiSlider> musicBar, seBar;     // 0-1: music volume x 5, effects volume x 4
  Ref<UiImage> MusicImage, SFImage;  // the bars' filled images
  float memoSlide = 0.125f;          // effects volume at the last bar change
  Ref<GameObject> ParamMusic, Sound;
  std::shared_ptr<AudioClip> Bip2;
  void audioSettings();
  void removeAudioSettings();
  void SetMusicVolume(float value);
  void SetEffectsVolume(float value);

  // ---- links, privacy, quit and the side panel --------------------------------------------
  Ref<GameObject> QuitWindow;
  // The settings button's states: the first shown while the side panel is open, the second
  // while it is closed.
  std::array<Ref<GameObject>, 2> optionButton;
  void Discord();
  void Tiktok();
  void Insta();
  void Twitter();
  void Youtube();
  void ZV();
  void ZV2019();
  void ZVR();
  void PrivacyPolicies();
  void Terms();
  void PrivacyButton();
  void quitButton();
  void CancelQuit();
  void AcceptQuit();
  void ShowQuitWindow();
  void ShowSettingsPannel();
  void HideSettingsPannel();
  void Option();

  // ---- social pop-ups -------------------------------------------------------------------------
  enum Popup { kTiktok, kDiscord, kYoutube, kInstagram, kTweeter, kAnnouncement, kPopupCount };
  std::array<PopupParts, kPopupCount> popups;
  void ShowTiktokPopup() { show_social(kTiktok); }
  void ShowDiscordPopup() { show_social(kDiscord); }
  void ShowYoutubePopup() { show_social(kYoutube); }
  void ShowInstagramPopup() { show_social(kInstagram); }
  void ShowTweeterPopup() { show_social(kTweeter); }
  void ShowAnnouncementPopup() { show_social(kAnnouncement); }
  void HideTiktokPopup() { hide_social(kTiktok); }
  void HideDiscordPopup() { hide_social(kDiscord); }
  void HideYoutubePopup() { hide_social(kYoutube); }
  void HideInstagramPopup() { hide_social(kInstagram); }
  void HideTweeterPopup() { hide_social(kTweeter); }
  void HideAnnouncementPopup() { hide_social(kAnnouncement); }

  // Plays a clip on the effects source at the effects volume times scale.
  void play(const std::shared_ptr<AudioClip>& clip, float scale = 1);

 private:
  void answer(int accepted);
  void beep();
  void open_link_with_sound(const char* url);
  void show_option_states();
  void show_social(Popup p);
  void hide_social(Popup p);
  void mode_button(const ModeRow& row, int param);
  void slot_defaults(int code, int previous);
  void show_column(int side);
  void refresh_absent_texts();
  void apply_level_gates();
  int level_count() const { return static_cast<int>(saveMaps.size()); }
  int mode_level_gate(int code) const;
  bool go_pending_ = false;
};

// The level display's numbers for an amount of experience.
struct LevelNumbers {
  int level = 0;
  int next_total = 0;  // experience at which the next level starts
  int next_left = 0;   // experience still needed
  int last_total = 0;  // experience at which this level started
  float fill = 0;      // of the level bar
};
LevelNumbers level_numbers(int exp);

// Font size of a level file's name on the map page: longer names get smaller letters.
int level_name_font_size(const std::string& name);

}  // namespace hf
