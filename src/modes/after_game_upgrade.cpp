/*
 * Plays the payout as a chain of delayed calls: the setters write their text or keep a value at
 * once, and named invokes reveal it later. Sound and level text come at 1.0 s, gold at 1.1 s,
 * experience at 1.7 s and the level-up notice at 2.5 s, each counted from its own setter's call.
 * The progress slider is separate: activate starts it and fixed_update moves it until it is close
 * to its target.
 */
#include "modes/after_game_upgrade.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/names.h"
#include "core/texts.h"
#include "modes/match_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
constexpr float kCoinSoundAt = 1.0f;   // seconds after the payout
constexpr float kGoldShownAt = 1.1f;
constexpr float kExpShownAt = 1.7f;
constexpr float kLevelShownAt = 1.0f;
constexpr float kLevelUpAt = 2.5f;
constexpr float kPanelVolume = 0.7f;
constexpr int kFrontOrder = 400, kBackOrder = 399;
}  // namespace

// Without the first text nothing is written, even if the copy exists; a missing copy alone does no
// harm.
void set_text(TextPair& pair, const std::string& text) {
  if (!pair[0]) return;
  pair[0]->text = text;
  if (pair[1]) pair[1]->text = pair[0]->text;
}

void set_text_active(TextPair& pair, bool on) {
  for (auto& t : pair)
    if (t) t->game_object()->set_active(on);
}

// ---- AfterGameUpgrade -------------------------------------------------------------

void AfterGameUpgrade::awake() {
  // A source set beforehand is kept; the shared sound object is only the fallback.
  if (!source)
    if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
  Gmanag = GameManager::get();
  for (auto& r : firstPlan)
    if (r) r->sorting_order = kFrontOrder;
  for (auto& r : seconPlan)
    if (r) r->sorting_order = kBackOrder;
}

void AfterGameUpgrade::GoldF(int value) { set_text(Golds, std::to_string(value)); }
void AfterGameUpgrade::GoldM(int value) { set_text(MoalGolds, std::to_string(value)); }

// The gain is written now, but timeAff makes it visible, together with the new total.
void AfterGameUpgrade::addGoldF(int value) {
  set_text(addGold, std::string(strings::kTextPlusPrefix).append(std::to_string(value)));
  invoke("soundCoin", kCoinSoundAt, [this] { soundCoin(); });
  invoke("timeAff", kGoldShownAt, [this] { timeAff(); });
}

void AfterGameUpgrade::soundCoin() {
  if (source) source->play_one_shot(coin, kPanelVolume);
}

void AfterGameUpgrade::timeAff() {
  // The total is read when the delay ends, so the coins must have been credited by then.
  if (GameManager* gm = Gmanag.get()) GoldF(gm->coins);
  set_text_active(addGold, true);
}

void AfterGameUpgrade::addExpF(int value) {
  log::debug("experience gained: ", value);
  set_text(addExp, std::string(strings::kTextPlusPrefix).append(std::to_string(value)).append(strings::kTextExpSuffix));
  invoke("timeAffExp", kExpShownAt, [this] { timeAffExp(); });
}

void AfterGameUpgrade::timeAffExp() { set_text_active(addExp, true); }

void AfterGameUpgrade::ExpF(int value) {
  // Kept in a field because changeLevel runs a second later; a further ExpF call before that
  // replaces the level shown.
  levelNext = value;
  invoke("changeLevel", kLevelShownAt, [this] { changeLevel(); });
}

void AfterGameUpgrade::changeLevel() { set_text(Exp, strings::kTextLevelPrefix + std::to_string(levelNext)); }

void AfterGameUpgrade::LevelUp(int newLevel) {
  set_text(levelUpText, std::to_string(newLevel));
  invoke("activateLevelUp", kLevelUpAt, [this] { activateLevelUp(); });
}

void AfterGameUpgrade::activateLevelUp() {
  if (levelUpNotice) levelUpNotice->set_active(true);
  if (source) source->play_one_shot(levelUpSound, kPanelVolume);
}

// Stores the experience bounds of the level and sets the bar at once, without a delay.
void AfterGameUpgrade::levelCalc(int level, int exp) {
  match_rules::LevelBounds b = match_rules::level_bounds(level);
  expNextLevelTot = b.next;
  expLastLevelTot = b.last;
  if (UiImage* bar = LevelBar.get()) bar->fill_amount = match_rules::level_bar_fill(level, exp);
}

// ---- essergorp --------------------------------------------------------------------

void essergorp::activate(float v, float newVal) {
  // Only the first call takes effect: application stays true after the glide ends, so later calls
  // are ignored.
  if (application) return;
  val = v;
  NewVVal = newVal;
  set_enabled(true);
  application = true;
}

void essergorp::fixed_update() {
  // Each step covers a thirtieth of the remaining gap, so the glide slows as it nears the target.
  // From 1 to 2 the first step gives 1.033, and the gap drops below 0.1 after 68 steps.
  val += (NewVVal - val) / 30;
  value = val;
  // The bar is full at 4: a value of 1 fills a quarter, and anything above 4 is clamped.
  if (UiImage* s = slider.get()) s->fill_amount = clamp01(val / 4);
  if (std::fabs(value - NewVVal) < 0.1f) {
    // The glide would only creep closer to the target, so it ends within 0.1 of it. The round text
    // is written here, from the target and not from the gliding value.
    set_enabled(false);
    set_text(TE, std::to_string(static_cast<int>(std::lround(NewVVal))) + strings::kTextRoundCountSuffix);
  }
}

// ---- BulletGame -------------------------------------------------------------------

void BulletGame::start() {
  GameManag = GameManager::get();
}

}  // namespace hf
