/*
 * Adds the tournament's own parts to a match canvas: the round banner, the won and lost panels
 * with their offers, the stage progress bar and the object that sets up the level's opponents. The
 * widgets are created hidden and handed to the match set-up, the referee and the opponent object,
 * which hold them for later use. Several are handed over in lists where position carries the
 * meaning, so the order of creation matters. Button clicks go straight to the overlay.
 */
#include "assets/modes/tournament_scene.h"

#include <string>

#include "assets/fighter_template.h"
#include "assets/modes/level_strings.h"
#include "core/texts.h"
#include "fighter/match_camera.h"
#include "fighter/player_direction.h"
#include "modes/after_game_upgrade.h"
#include "modes/game_begin.h"
#include "modes/in_game_manag.h"
#include "modes/stickman_manag.h"
#include "modes/tournament_opponent.h"
#include "modes/weapon_choose.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace hf::assets {

namespace {

const Color kGold{1, 0.84f, 0.2f, 1};
const Color kDim{0.3f, 0.32f, 0.4f, 1};
const Color kBannerBack{0.06f, 0.07f, 0.12f, 0.85f};
// Fight 1 sits at x -220, fight 3 at 0 and the final at 220.
constexpr float kMarkerGap = 110;  // canvas units between the five round markers

UiRect at(Vec2 anchor, Vec2 pos, Vec2 size) { return UiRect::at(anchor, pos, size); }

GameObject* outlined_text(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r,
                          float size, Color c) {
  GameObject* o = ui::make_text(parent, name, text, r, size, c);
  o->get_component<UiText>()->outline_copies = 4;
  return o;
}

GameObject* button(GameObject* parent, const std::string& name, const std::string& label, const UiRect& r,
                   std::function<void()> fn) {
  GameObject* b = ui::make_button(parent, name, label, r);
  b->get_component<UiButton>()->add_listener(std::move(fn));
  return b;
}

// The round marker of fight i (0-4) of a stage, on the banner's row.
Vec2 marker_at(int i) { return {(static_cast<float>(i) - 2) * kMarkerGap, 0}; }

// The banner that grows in at the start of a tournament fight: stage, round, the row of the
// stage's five fights with the current one lit (the final with its own larger mark), and the
// fourth and fifth fights' announcement.
void build_round_banner(GameObject* canvas, GameBegin* begin, zert1* opponent) {
  GameObject* banner = ui::make_panel(canvas, "RoundBanner", at({0.5f, 0.5f}, {0, 60}, {900, 480}), kBannerBack);
  // The banner lies over the middle of the canvas; with this off its background does not catch
  // clicks meant for what is behind it.
  banner->get_component<UiImage>()->raycast_target = false;
  begin->stageText = outlined_text(banner, "Stage", "", at({0.5f, 1}, {0, -55}, {800, 80}), 60, Color::white())
                         ->get_component<UiText>();
  begin->roundText = outlined_text(banner, "Round", "", at({0.5f, 1}, {0, -150}, {800, 110}), 96, kGold)
                         ->get_component<UiText>();
  begin->rNum = outlined_text(banner, "RoundCount", "", at({1, 1}, {-80, -55}, {160, 70}), 48, Color::white())
                    ->get_component<UiText>();
  // The announcement of a stage's fourth and fifth fights: the text over its shadow.
  GameObject* shadow = ui::make_text(banner, "AnnounceShadow", "", at({0.5f, 0.5f}, {4, -104}, {880, 110}), 60,
                                     Color{0, 0, 0, 0.7f});
  // Created after the shadow so that it is drawn on top; the shadow sits 4 units right and 4 down.
  // Both have to be given the same words, which is why the opponent receives the pair.
  GameObject* announce = outlined_text(banner, "Announce", "", at({0.5f, 0.5f}, {0, -100}, {880, 110}), 60,
                                       Color{1, 0.45f, 0.3f, 1});
  opponent->annT = {Ref<UiText>(announce->get_component<UiText>()), Ref<UiText>(shadow->get_component<UiText>())};
  GameObject* slider = ui::make_slider(banner, "RoundSlider", at({0.5f, 0}, {0, 45}, {560, 26}), 0);
  auto* s = slider->get_component<UiSlider>();
  // Whole steps from 0 to 4 give one stop for each of the five fights.
  s->max_value = 4;
  s->whole_numbers = true;
  // The slider only displays the round; the player cannot drag it.
  s->interactable = false;
  begin->roundSlider = s;
  // Ceps: 0 the row of five fights, 1-4 the mark of fights 1 to 4, 5 the final's.
  GameObject* row = ui::make_panel(banner, "Rounds", at({0.5f, 0.5f}, {0, 0}, {600, 100}), Color{0, 0, 0, 0});
  row->get_component<UiImage>()->raycast_target = false;
  // Dim circles of 56 units. The row and the banner share the same centre, so the 72-unit marks
  // made below at the same positions cover them exactly.
  for (int i = 0; i < 5; ++i)
    ui::make_image(row, "Fight" + std::to_string(i + 1), at({0.5f, 0.5f}, marker_at(i), {56, 56}),
                   i == 4 ? Color{0.55f, 0.45f, 0.2f, 1} : kDim, SpriteShape::Circle);
  begin->Ceps.push_back(row);
  // Here i counts from 0 while the list index is the fight number, since the row already took
  // place 0: i = 2 becomes Ceps[3], the mark of fight 3.
  for (int i = 0; i < 4; ++i)
    begin->Ceps.push_back(ui::make_image(banner, "Mark" + std::to_string(i + 1), at({0.5f, 0.5f}, marker_at(i), {72, 72}),
                                         kGold, SpriteShape::Circle));
  begin->Ceps.push_back(ui::make_image(banner, "FinalMark", at({0.5f, 0.5f}, marker_at(4), {96, 96}),
                                       Color{1, 0.35f, 0.2f, 1}, SpriteShape::Circle));
  // The row is hidden along with the marks, so activating the banner alone shows neither.
  for (auto& c : begin->Ceps) c->set_active(false);
  // Starts at zero size for the grow-in. The banner stays invisible until it has been both
  // activated and scaled up.
  banner->transform().set_local_scale(Vec3{0, 0, 0});
  banner->set_active(false);
  begin->ssob = banner;
}

// The end of a tournament fight: won (next round), lost (restart the stage, or continue for
// gold or an advert), and the stage's progress bar.
void build_stage_panels(GameObject* canvas, StickmanManag* referee, inGameManag* overlay) {
  // Beside the after-match panel: the round's way on at the right, the continue offers at the left.
  auto panel = [&](const char* name, const char* title) {
    // Fully transparent and ignoring clicks, the panel only groups its title and buttons; the
    // buttons still take their own clicks.
    GameObject* p = ui::make_panel(canvas, name, at({1, 0.5f}, {-280, -40}, {460, 470}), Color{0, 0, 0, 0});
    p->get_component<UiImage>()->raycast_target = false;
    outlined_text(p, "Title", title, at({0.5f, 1}, {0, -50}, {440, 80}), 60, kGold);
    // The listeners here keep the plain overlay pointer and use it untested, so the overlay has to
    // outlive these buttons.
    button(p, "Home", strings::kTextHome, at({0.5f, 0}, {0, 80}, {400, 110}), [overlay] { overlay->HomeG(); });
    p->set_active(false);
    return p;
  };
  // Shared by both panels, so the main button is in the same place after a win and after a loss.
  const UiRect primary = at({0.5f, 0.5f}, {0, 0}, {400, 110});
  GameObject* won = panel("RoundWon", strings::kTextRoundWon);
  button(won, "NextRound", strings::kTextNextRound, primary, [overlay] { overlay->NextRound(); });
  GameObject* lost = panel("RoundLost", strings::kTextRoundLost);
  button(lost, "RestartStage", strings::kTextRestartStage, primary, [overlay] { overlay->RestartStage(); });
  // The label and the click use the same constant, so the price shown is the price asked for. The
  // button belongs to the canvas, not to the lost panel, so showing that panel does not bring up
  // the offer.
  GameObject* pay = button(canvas, "PayToContinue",
                           std::string(strings::kTextPayContinue) + " " + std::to_string(kContinuePrice) +
                               strings::kTextGoldSuffix,
                           at({0, 0.5f}, {280, 40}, {440, 110}), [overlay] { overlay->PayToContinue(kContinuePrice); });
  GameObject* watch = button(canvas, "WatchToContinue", strings::kTextWatchContinue, at({0, 0.5f}, {280, -110}, {440, 110}),
                             [overlay] { overlay->WatchToContinue(); });
  for (GameObject* b : {pay, watch}) b->set_active(false);
  // The order is fixed: 0 won, 1 lost, 2 pay, 3 watch.
  referee->bxu = {Ref<GameObject>(won), Ref<GameObject>(lost), Ref<GameObject>(pay), Ref<GameObject>(watch)};

  GameObject* bar_back = ui::make_image(canvas, "StageProgress", at({0.5f, 1}, {0, -300}, {640, 40}), kDim);
  // Stretched over the backing with an inset of 4, which leaves a dim rim around the gold.
  GameObject* bar = ui::make_image(bar_back, "Fill", UiRect::stretch(4), kGold);
  // Anchored to the bar's right edge and centred 70 units beyond it, so the 120-wide text begins
  // 10 units past the bar.
  GameObject* count = outlined_text(bar_back, "Count", "", at({1, 0.5f}, {70, 0}, {120, 60}), 44, Color::white());
  auto* progress = bar_back->add_component<essergorp>();
  progress->slider = bar->get_component<UiImage>();
  // Only the first text is wired; the second entry is deliberately an empty Ref.
  progress->TE = {Ref<UiText>(count->get_component<UiText>()), Ref<UiText>()};
  // The component is disabled as well as its object hidden, so activating the bar does not by
  // itself start the progress running.
  progress->set_enabled(false);
  bar_back->set_active(false);
  referee->sl = progress;
}

}  // namespace

// Expects the four fighters to exist already. The opponent object is made first because the banner
// stores its announcement texts in it.
void build_tournament_parts(GameObject* canvas, GameBegin* begin, StickmanManag* referee, inGameManag* overlay,
                            cameraDualJoystick* camera, const std::array<PlayerDirection*, 4>& fighters) {
  auto* opponent = engine().create_object("LevelOpponent")->add_component<zert1>();
  // Keeps the address of the level list, not a copy, so the list must last as long as the opponent
  // object.
  opponent->mbf = &tournament_levels();
  // Slots 1 and 2 are the fighters handed to the opponent object; slots 0 and 3 are not passed on.
  opponent->charact2 = fighters[1];
  opponent->charact3 = fighters[2];
  opponent->cam1 = camera;
  opponent->paint = [](PlayerDirection& p, const std::string& colours) { paint_fighter(&p, colours); };
  build_round_banner(canvas, begin, opponent);
  build_stage_panels(canvas, referee, overlay);
  // Captures nothing and looks the object up at each call, inactive ones included, so it does not
  // hold on to one match's object. With none present it answers 0 and 0.
  weaponChoose::hooks().tournament_extras = [] {
    zert1* z = engine().find_object_of_type<zert1>(true);
    return z ? std::pair<int, int>{z->a2, z->a3} : std::pair<int, int>{0, 0};
  };
}

}  // namespace hf::assets
