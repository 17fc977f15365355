/*
 * Builds the objects of a match and wires them to each other by direct references. The camera,
 * sound, backdrop and limits come first, then the referee, weapon hand-out and overlay, then four
 * fighters, and last the canvas whose buttons call the overlay. Slot order is the shared key:
 * index 0 to 3 means the same fighter in the begin, hand-out, painter and accessory parts. Many
 * objects are made hidden and handed to the component that will show them. Later steps use
 * pointers made by earlier ones, so the order of construction matters.
 */
#include "assets/match_scene.h"

#include <string>

#include "assets/accessories.h"
#include "assets/sounds/clips.h"
#include "assets/fighter_moves.h"
#include "assets/fighter_template.h"
#include "assets/maps/layouts.h"
#include "assets/maps/map_table.h"
#include "assets/modes/tournament_scene.h"
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/layers.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "editor/text_fade.h"
#include "fighter/body_guards.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/match_camera.h"
#include "fighter/player_direction.h"
#include "fighter/skin_helpers.h"
#include "modes/ads_show_game.h"
#include "modes/after_game_upgrade.h"
#include "modes/football_setup.h"
#include "modes/game_begin.h"
#include "modes/in_game_manag.h"
#include "modes/set_colour.h"
#include "modes/stickman_manag.h"
#include "modes/survival.h"
#include "modes/weapon_choose.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/shape.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"
#include "services/ad_manager.h"
#include "weapons/effects/endgame.h"

namespace hf::assets {

namespace {

// ---- framing and arena values -----------------------------------------------------
constexpr Vec3 kCameraStart{0, 3, -10};
constexpr float kCameraMargin = 1;  // squared metres of the re-targeting margin
// Margins round the fighters' box, metres: tall enough that the all-fighters framing, which
// looks 2 m below the box's centre, keeps every head well below the pause button.
constexpr Vec2 kCameraContour{8, 12};
// The limits: positions and sizes (unit boxes scaled), metres. The top one sits above the
// highest point a jump of the default force reaches (about 30 m with the present fighter).
constexpr Vec3 kLimitPos[4] = {{42, 10, 0}, {-42, 10, 0}, {0, 45, 0}, {0, -16, 0}};
// Order is right, left, top, bottom, as in the positions and in limit(). The right zone covers x
// from 41 to 43 and y from -45 to 65; the top one covers x from -55 to 55, so the zones overlap at
// the corners and leave no gap.
constexpr Vec3 kLimitScale[4] = {{2, 110, 1}, {2, 110, 1}, {110, 2, 1}, {110, 2, 1}};
// The backdrop: a vertical gradient line, its start at the top.
constexpr Vec3 kBackdropPos{0, 12, 28};
// The line is one unit long, so this makes it 48 m high: centred at 12, it runs from 36 down to
// -12.
constexpr Vec3 kBackdropScale{1, 48, 1};
constexpr float kBackdropWidth = 400;
constexpr int kReleaseSteps = 45;  // about when the Go banner lands

// ---- UI ---------------------------------------------------------------------------
const Color kPanel{0.08f, 0.1f, 0.16f, 0.92f};
const Color kGold{1, 0.84f, 0.2f, 1};
const Color kExp{0.45f, 0.85f, 1, 1};

UiRect at(Vec2 anchor, Vec2 pos, Vec2 size) { return UiRect::at(anchor, pos, size); }

// Fills just the first text of the pair; the second stays an empty reference, so users of the pair
// must accept one that is unset.
TextPair text_pair(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r, float size,
                   Color c) {
  GameObject* o = ui::make_text(parent, name, text, r, size, c);
  auto* t = o->get_component<UiText>();
  t->outline_copies = 4;
  t->outline_color = Color{0, 0, 0, 0.8f};
  return {Ref<UiText>(t), Ref<UiText>()};
}

// The callbacks passed in below capture the overlay as a raw pointer, so the overlay has to live
// as long as the buttons do.
GameObject* button(GameObject* parent, const std::string& name, const std::string& label, const UiRect& r,
                   std::function<void()> fn) {
  GameObject* b = ui::make_button(parent, name, label, r);
  b->get_component<UiButton>()->add_listener(std::move(fn));
  return b;
}

// Shows who won once the referee has ended the match.
struct WinnerBanner : Behaviour<WinnerBanner> {
  Ref<StickmanManag> referee;
  Ref<UiText> text;
  bool shown = false;
  // Polls the referee each frame until the match has ended, then acts once: the shown flag stops
  // later frames from writing the text again.
  void update() override {
    StickmanManag* r = referee.get();
    if (shown || !r || !r->ended || !text) return;
    shown = true;
    const int t = r->WinningTeam;
    // The team is checked before it indexes the names. With no valid team the text is the bare
    // winning phrase, and the colour falls back to entry 0.
    text->text = std::string(layers::valid_team(t) ? strings::kTextTeamNames[t] : "") + strings::kTextWins;
    text->color = weaponChoose::kTeamScoreColours[layers::valid_team(t) ? t : 0];
    text->game_object()->set_active(true);
  }
};

// Escape pauses and resumes on a desktop.
struct PauseKey : Behaviour<PauseKey> {
  Ref<inGameManag> overlay;
  void update() override {
    inGameManag* o = overlay.get();
    if (!o || !Input::key_down(Key::Escape)) return;
    // The open panel is tested first, so Escape resumes whatever the time scale is. With the panel
    // closed, it pauses only while time is running, so a game already stopped by something else is
    // left alone.
    if (o->PausePanel && o->PausePanel->active_self())
      o->Resume();
    else if (engine().time().time_scale > 0)
      o->PauseG();
  }
};

// A lethal zone on the lava layer, so that the bots' ground probes keep them off the edges.
GameObject* limit(int i) {
  static const char* names[4] = {"LimitRight", "LimitLeft", "LimitTop", "LimitBottom"};
  // The zone is made one unit square so that the scale set next equals its size in metres.
  GameObject* o = build_lethal_zone(names[i], kLimitPos[i].xy(), {1, 1});
  o->transform().set_local_scale(kLimitScale[i]);
  return o;
}

GameObject* sky_disc(const char* name, Vec3 pos, float size, Color c, bool half) {
  GameObject* o = engine().create_object(name);
  o->transform().set_position(pos);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Circle;
  sr->size = {size, size};
  sr->color = c;
  sr->sorting_order = -90;
  if (half) {
    GameObject* shade = engine().create_object("Shade", o);
    // A dark disc of the same size covers part of the bright one and leaves a crescent: at size 5
    // it is shifted by 1.5 across and 0.5 up. Its sorting order is one higher, so it draws on top.
    shade->transform().set_local_position(Vec3{size * 0.3f, size * 0.1f, -0.1f});
    auto* s2 = shade->add_component<SpriteRenderer>();
    s2->shape = SpriteShape::Circle;
    s2->size = {size, size};
    s2->color = Color{0.05f, 0.05f, 0.12f, 1};
    s2->sorting_order = -89;
  }
  // Starts hidden; both discs are handed to GameBegin.
  o->set_active(false);
  return o;
}

// A bar 80 high about y = 5 spans -35 to 45. Placed at 44 and 1.2 wide, it covers x from 43.4 to
// 44.6, just beyond the side limit's outer face at 43.
GameObject* side_bar(const char* name, float x) {
  GameObject* o = engine().create_object(name);
  o->transform().set_position(Vec3{x, 5, 5});
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = {1.2f, 80};
  sr->color = Color{0.05f, 0.06f, 0.1f, 1};
  sr->sorting_order = 5;
  o->set_active(false);
  return o;
}

// The advert manager of the process: a match started without the menu brings it up (a copy
// made by a later load gives way to the first). A rewarded advert watched in the match grants
// the tournament's continue.
void add_advert_manager() {
  engine().create_object(strings::kAdManagerObject)->add_component<AdManager>();
  // The action is process-wide and replaced at each scene build. It looks the overlay up when it
  // runs instead of capturing it, so it keeps no pointer to an overlay from an earlier match.
  AdManager::match_reward_action() = [](int mode) {
    if (mode == modes::kSurvival) SurvivorMapGeneration::grant_continue();
    // Survival has been dealt with above and leaves here along with the other modes; only the
    // tournament needs the overlay.
    if (mode != modes::kTournament) return;
    if (inGameManag* overlay = engine().find_object_of_type<inGameManag>(true)) overlay->PayToContinue(0);
  };
}

}  // namespace

void build_match_scene() {
  Engine& e = engine();
  // May be null. The volume, the fighters' colours and the football check below each allow for
  // that, with defaults or by skipping the step.
  GameManager* gm = GameManager::get();

  // ---- camera, sound, backdrop, limits, sky ----
  GameObject* cam = e.create_object(strings::kCameraObject);
  cam->set_tag("MainCamera");
  cam->transform().set_position(kCameraStart);
  auto* camera = cam->add_component<Camera>();
  camera->orthographic_size = camera_framing::kBaseSize;
  cam->add_component<AudioSource>();
  auto* framing = cam->add_component<cameraDualJoystick>();
  framing->cam = camera;
  framing->dd = kCameraMargin;
  framing->contourX = kCameraContour.x;
  framing->contourY = kCameraContour.y;
  auto* close_up = cam->add_component<WinCam>();
  close_up->cam = camera;
  // The close-up drives the same camera as the framing, so it starts disabled and is passed to the
  // framing as its end-of-game behaviour.
  close_up->set_enabled(false);
  framing->endGameBehavior = close_up;
  // The mini-game forces its weapons and field before the set-up and the hand-out read them.
  if (gm && gm->Mode == modes::kFootball) {
    // The scope stays open until cam1 is set, and closes with this block before the objects below
    // are made.
    Engine::BuildScope scope(e);
    e.create_object("FootballSetUp")->add_component<FootballSetUp>()->cam1 = framing;
  }

  GameObject* sound = e.create_object(strings::kSharedSoundObject);
  // One source shared by the referee, the countdown and the after-match panel. Without a game
  // manager it keeps its default volume.
  auto* shared = sound->add_component<AudioSource>();
  if (gm) shared->volume = gm->VolumeSoundEffect;

  GameObject* backdrop = e.create_object(strings::kBackgroundObject);
  backdrop->transform().set_position(kBackdropPos);
  backdrop->transform().set_local_scale(kBackdropScale);
  auto* line = backdrop->add_component<LineRenderer>();
  // The points are local, so the object's position and scale decide where the line runs. In world
  // space the scaling would have no effect on them.
  line->use_world_space = false;
  line->positions = {Vec3{0, 0.5f, 0}, Vec3{0, -0.5f, 0}};
  line->start_width = line->end_width = kBackdropWidth;
  line->sorting_order = -100;

  GameBegin* begin = e.create_object("GameBegin")->add_component<GameBegin>();
  begin->count = kReleaseSteps;
  begin->camera = camera;
  // Whatever its name suggests, SwordCharge receives the backdrop's gradient line.
  begin->SwordCharge = line;
  // The slots follow limit()'s order: right, left, top, bottom.
  for (int i = 0; i < 4; ++i) begin->LimiteDeLaMap[static_cast<size_t>(i)] = limit(i);
  begin->FULLMOON = sky_disc("FullMoon", {13, 11, 20}, 5, Color{0.98f, 0.96f, 0.85f, 1}, false);
  begin->SEMIMOON = sky_disc("SemiMoon", {-13, 11, 20}, 5, Color{0.98f, 0.96f, 0.85f, 1}, true);
  begin->BarreGauche = side_bar("BarLeft", -44);
  begin->BarreDroite = side_bar("BarRight", 44);
  GameObject* map_name = e.create_object("MapName");
  map_name->transform().set_position(Vec3{0, 9, 0});
  auto* map_text = map_name->add_component<TextRenderer>();
  map_text->size = 1.2f;
  map_text->outline_copies = 4;
  map_text->sorting_order = 300;
  begin->ManpNum = map_text;
  // A level map's name stands for 2 s, then fades out over the next 2.
  auto* name_fade = map_name->add_component<textMpDisap>();
  name_fade->tx = map_text;
  // Takes a fraction of the whole time: up to 0.5 the name is opaque, at 0.75 the value is 0.5,
  // and at 1 it is 0. The clamp keeps it from going negative past the end.
  name_fade->curve = [](float t) { return t < 0.5f ? 1.0f : clamp01(2 * (1 - t)); };
  // Gives the match set-up its access to the map table by number. It passes on null for 21 and for
  // numbers outside the table, so the receiver has to handle that.
  GameBegin::hooks().built_in_map = [](int n) -> const BuiltInMap* { return maps::built_in_map(n); };

  // ---- sticks ----
  GameObject* sticks = e.create_object("Joysticks");
  GameObject* stick_objs[2];
  const char* stick_names[2] = {strings::kLeftStickObject, strings::kRightStickObject};
  for (int i = 0; i < 2; ++i) {
    // Stick 0 takes the left half of the screen and stick 1 the right half, so their touch areas
    // don't overlap.
    stick_objs[i] = make_floating_joystick(sticks, i, i == 0 ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1});
    stick_objs[i]->set_name(stick_names[i]);
    stick_objs[i]->set_active(false);  // shown by human input when a human takes it
  }

  // ---- referee, hand-out, overlay, advert pacing ----
  auto* referee = e.create_object(strings::kMatchManagerObject)->add_component<StickmanManag>();
  referee->cam = framing;
  referee->source = shared;
  referee->KO = clip(ClipRole::Death);
  referee->Joystick = {Ref<GameObject>(stick_objs[0]), Ref<GameObject>(stick_objs[1])};
  // The referee and the framing refer to each other, so this half of the link waits until the
  // referee exists.
  framing->sMan = referee;

  auto* handout = e.create_object("WeaponChoose")->add_component<weaponChoose>();
  // Receives the parent of both sticks, not a single stick.
  handout->JoystickCanvas = sticks;

  GameObject* overlay_obj = e.create_object("InGameManager");
  auto* overlay = overlay_obj->add_component<inGameManag>();
  overlay->sM = referee;
  overlay->source1 = overlay_obj->add_component<AudioSource>();
  overlay->source2 = overlay_obj->add_component<AudioSource>();
  // The third source is kept for looping music, apart from the two used for other sounds, so those
  // can play without replacing the music's clip.
  auto* music = overlay_obj->add_component<AudioSource>();
  music->loop = true;
  music->clip = clip(ClipRole::MusicMatch);
  overlay->source3 = music;
  // Both music fields get the same track here.
  overlay->PlayerMusic2 = overlay->PlayerMusicSurvival = music->clip;
  overlay->coinSound = clip(ClipRole::Coin);
  overlay->wrongSound = clip(ClipRole::Failure);
  overlay_obj->add_component<PauseKey>()->overlay = overlay;
  auto* ads = e.create_object("AdsShowGame")->add_component<AdsShowGame>();
  add_advert_manager();

  auto* ready_go = sound->add_component<ReadyGo>();
  ready_go->source = shared;
  ready_go->ReadyGo1 = clip(ClipRole::Countdown);

  // ---- fighters and their score texts ----
  std::array<PlayerDirection*, 4> fighters{};
  for (int s = 0; s < 4; ++s) {
    // The feet come from map 0's arena whichever map will be played; this is just a starting place
    // for construction.
    Vec2 feet = maps::arena_of(0).spawns[static_cast<size_t>(s)];
    // Without a game manager, each slot falls back to its own default colour string.
    const std::string colours = gm ? gm->colour(s) : strings::kDefaultColour[s];
    PlayerDirection* pd = build_fighter(feet, colours);
    add_jump_and_shield(pd);
    add_body_guards(pd, cam);
    fighters[static_cast<size_t>(s)] = pd;
    GameObject* root = pd->game_object();
    root->set_name("Fighter" + std::to_string(s + 1));
    // Human input waits to be switched on by the hand-out.
    if (auto* input = pd->get_component<humCont>()) input->set_enabled(false);
    // From here on the same index s is used in every array, which keeps a fighter's body,
    // direction, character data and input together. Filling one array in another order would mix
    // fighters up.
    begin->Player[static_cast<size_t>(s)] = root;
    begin->rbjoueur[static_cast<size_t>(s)] = pd->corpsR;
    handout->player[static_cast<size_t>(s)] = root;
    handout->playDir[static_cast<size_t>(s)] = pd;
    handout->PlayersChar[static_cast<size_t>(s)] = pd->CharData;
    handout->humanCont[static_cast<size_t>(s)] = pd->get_component<humCont>();
    GameObject* score = e.create_object("Score" + std::to_string(s + 1));
    auto* text = score->add_component<TextRenderer>();
    text->size = 0.9f;
    text->outline_copies = 4;
    text->sorting_order = 300;
    // Hidden until something else turns it on; the hand-out holds the text.
    score->set_active(false);
    handout->score[static_cast<size_t>(s)] = text;
  }
  // The colours of each slot, or of its team in a team game, painted when the match starts.
  auto* painter = e.create_object("SetColour")->add_component<SetColour>();
  // A missing part is stored as null instead of being skipped, so a part keeps the same position
  // in each fighter's list.
  for (size_t s = 0; s < 4; ++s)
    for (GameObject* part : fighter_parts(fighters[s]))
      painter->player[s].push_back(part ? part->get_component<SpriteRenderer>() : nullptr);
  // Each slot's head accessory, placed when the match starts.
  auto* skins = e.create_object("SkinDistrib")->add_component<SkinDistrib>();
  skins->SkinList = accessory_list();
  // Each fighter must have its head by now, as these lines follow the pointer without a check.
  skins->tete1 = fighters[0]->tete->game_object();
  skins->tete2 = fighters[1]->tete->game_object();
  skins->tete3 = fighters[2]->tete->game_object();
  skins->tete4 = fighters[3]->tete->game_object();

  // ---- the overlay's canvas ----
  GameObject* canvas = ui::make_canvas("MatchCanvas", 10);
  GameObject* ready = ui::make_text(canvas, "Ready", strings::kTextReady, at({0.5f, 0.5f}, {0, 120}, {700, 160}), 110,
                                    Color{1, 0.9f, 0.3f, 1});
  GameObject* go = ui::make_text(canvas, "Go", strings::kTextGo, at({0.5f, 0.5f}, {0, -60}, {700, 180}), 150,
                                 Color{0.4f, 1, 0.5f, 1});
  for (GameObject* b : {ready, go}) {
    b->get_component<UiText>()->outline_copies = 6;
    // Zero scale as well as inactive: activating the banner alone shows nothing until its scale is
    // raised too.
    b->transform().set_local_scale(Vec3{0, 0, 0});
    b->set_active(false);
  }
  begin->ready = ready;
  begin->go = go;
  GameObject* winner = ui::make_text(canvas, "Winner", "", at({0.5f, 1}, {0, -170}, {1200, 150}), 110, kGold);
  winner->get_component<UiText>()->outline_copies = 6;
  winner->set_active(false);
  // The watcher sits on the canvas and not on the text, because the text's object starts inactive
  // and is switched on by the watcher itself.
  auto* banner = canvas->add_component<WinnerBanner>();
  banner->referee = referee;
  banner->text = winner->get_component<UiText>();

  // Pause button and panel.
  GameObject* pause = button(canvas, "PauseButton", strings::kTextPause, at({0.5f, 1}, {0, -60}, {110, 90}),
                             [overlay] { overlay->PauseG(); });
  GameObject* pause_panel = ui::make_panel(canvas, "PausePanel", at({0.5f, 0.5f}, {0, 0}, {640, 520}), kPanel);
  ui::make_text(pause_panel, "Title", strings::kTextPaused, at({0.5f, 1}, {0, -90}, {600, 110}), 90);
  button(pause_panel, "Resume", strings::kTextResume, at({0.5f, 0.5f}, {0, -10}, {420, 110}),
         [overlay] { overlay->Resume(); });
  button(pause_panel, "Home", strings::kTextHome, at({0.5f, 0.5f}, {0, -150}, {420, 110}),
         [overlay] { overlay->HomeG(); });
  pause_panel->set_active(false);
  GameObject* dim = ui::make_image(canvas, "PauseDim", UiRect::stretch(), Color{0, 0, 0, 0.35f});
  // The dimming image covers the full canvas, so it must not catch clicks meant for the controls.
  dim->get_component<UiImage>()->raycast_target = false;
  dim->set_active(false);
  // Later siblings draw on top, and the dim was made after the panel. Taking the panel's index
  // puts it just underneath: if the panel is at 4 and the dim at 5, they change places.
  dim->transform().set_sibling_index(pause_panel->transform().sibling_index());
  overlay->Pause = pause;
  overlay->PausePanel = pause_panel;
  overlay->PausePane2 = dim;

  // After-match panel.
  GameObject* panel = ui::make_panel(canvas, strings::kAfterMatchObject, at({0.5f, 0.5f}, {0, -40}, {820, 470}), kPanel);
  // Sits on the panel itself, which is hidden once its contents are in place; the referee keeps
  // the reference through which it can be reached.
  auto* agu = panel->add_component<AfterGameUpgrade>();
  agu->source = shared;
  agu->coin = clip(ClipRole::Coin);
  agu->levelUpSound = clip(ClipRole::Victory);
  agu->Golds = text_pair(panel, "GoldTotal", "0", at({0.5f, 1}, {-120, -80}, {420, 90}), 72, kGold);
  // The result is dropped because this label never changes, unlike the total beside it.
  text_pair(panel, "GoldLabel", strings::kTextGoldSuffix, at({0.5f, 1}, {150, -80}, {260, 90}), 56, kGold);
  agu->addGold = text_pair(panel, "GoldGain", "", at({0.5f, 1}, {0, -165}, {600, 80}), 60, kGold);
  agu->addExp = text_pair(panel, "ExpGain", "", at({0.5f, 1}, {0, -245}, {700, 80}), 56, kExp);
  // The two gain lines start hidden on their own, so showing the panel doesn't reveal them with
  // empty text.
  set_text_active(agu->addGold, false);
  set_text_active(agu->addExp, false);
  agu->Exp = text_pair(panel, "Level", "", at({0.5f, 0}, {0, 130}, {600, 70}), 54, Color::white());
  GameObject* bar_back = ui::make_image(panel, "LevelBarBack", at({0.5f, 0}, {0, 70}, {640, 36}), Color{0.2f, 0.22f, 0.3f, 1});
  GameObject* bar = ui::make_image(bar_back, "LevelBar", UiRect::stretch(4), kExp);
  agu->LevelBar = bar->get_component<UiImage>();
  GameObject* level_up = ui::make_text(panel, "LevelUp", strings::kTextLevelUp, at({0.5f, 1}, {-40, 50}, {420, 90}), 64,
                                       Color{0.5f, 1, 0.5f, 1});
  level_up->get_component<UiText>()->outline_copies = 4;
  level_up->set_active(false);
  agu->levelUpNotice = level_up;
  // A child of the notice, so the new level's number appears and disappears with it.
  agu->levelUpText = text_pair(level_up, "NewLevel", "", at({1, 0.5f}, {50, 0}, {120, 90}), 64, Color{0.5f, 1, 0.5f, 1});
  GameObject* coins_on = ui::make_image(panel, "CoinIcon", at({0.5f, 1}, {-330, -80}, {60, 60}), kGold, SpriteShape::Circle);
  agu->coinsType = {Ref<GameObject>(coins_on), Ref<GameObject>()};
  panel->set_active(false);
  referee->agu = agu;

  // A child of the canvas, not of the after-match panel, so it can show whether or not that panel
  // is up.
  GameObject* offline = ui::make_text(canvas, "Offline", strings::kTextOffline, at({0.5f, 0}, {0, 80}, {1400, 70}), 44,
                                      Color{1, 0.5f, 0.4f, 1});
  offline->set_active(false);
  agu->wifiWarning = offline;

  // End buttons.
  GameObject* replay = ui::make_panel(canvas, "EndButtons", at({0.5f, 0}, {0, 210}, {900, 130}), Color{0, 0, 0, 0});
  // The strip is fully transparent but would still catch clicks across its area; with this off,
  // just the buttons on it respond.
  replay->get_component<UiImage>()->raycast_target = false;
  button(replay, "Replay", strings::kTextReplay, at({0.5f, 0.5f}, {-220, 0}, {400, 120}), [overlay] { overlay->Replay(); });
  button(replay, "Home", strings::kTextHome, at({0.5f, 0.5f}, {220, 0}, {400, 120}), [overlay] { overlay->HomeG(); });
  replay->set_active(false);
  // The referee and the overlay both hold this same object, so either can show or hide it.
  referee->ReplayButton = replay;
  overlay->ReplayButton = replay;

  // Occupies the same place and size as the end buttons, so the two groups would overlap if shown
  // together.
  GameObject* rate = ui::make_panel(canvas, "RatePrompt", at({0.5f, 0}, {0, 210}, {900, 130}), Color{0, 0, 0, 0});
  rate->get_component<UiImage>()->raycast_target = false;
  // Both answers go to one method: true for rating, false for later.
  button(rate, "Rate", strings::kTextRate, at({0.5f, 0.5f}, {-220, 0}, {400, 120}), [overlay] { overlay->Rate(true); });
  button(rate, "Later", strings::kTextLater, at({0.5f, 0.5f}, {220, 0}, {400, 120}), [overlay] { overlay->Rate(false); });
  rate->set_active(false);
  referee->RateButton = rate;
  overlay->RateButton = rate;

  // Transition overlays: the fade, and the black screen just before a reload.
  GameObject* black = ui::make_image(canvas, strings::kBlackTransitionObject, UiRect::stretch(), Color::black());
  // Made after the panels and buttons, so it draws over them once shown. It stays inactive until
  // needed, while the fade below is active from the start.
  black->set_active(false);
  overlay->blackTransVar = black;
  GameObject* fade = ui::make_image(canvas, strings::kTransitionObject, UiRect::stretch(), Color::black());
  // The fade covers the whole canvas and stays active, so it must let clicks through to the
  // buttons beneath it.
  fade->get_component<UiImage>()->raycast_target = false;
  auto* trans = fade->add_component<TransisionScene>();
  trans->image = fade->get_component<UiImage>();
  trans->Transparent = 1;
  overlay->transition = fade;
  // The advert pacing shares the overlay's fade instead of having one of its own.
  ads->transi = fade;

  // Called last, in whichever mode, because it takes the canvas, referee, overlay, framing and
  // fighters finished above.
  build_tournament_parts(canvas, begin, referee, overlay, framing, fighters);
}

}  // namespace hf::assets
