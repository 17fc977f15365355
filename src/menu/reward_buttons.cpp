/*
 * Runs reward buttons that lock for a wait after use. The time of the last restart is kept in
 * Prefs as ticks, and while a button is locked, update compares it with the clock, writes the
 * countdown and finally opens the button with an animation. A click asks the AdManager for a video
 * by code; reward_button_step takes such a code and restarts the wait through pressedAfterReward.
 * HundredReward puts a stored count of videos before that restart. load_time must come before the
 * first IsReady, as both start methods do.
 */
#include "menu/reward_buttons.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/service_texts.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"
#include "platform/system/system.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "services/ad_manager.h"

namespace hf {

namespace {
// One tick is 100 nanoseconds.
constexpr uint64_t kTicksPerMs = 10'000;

// Held as an engine service, so all the buttons read the same clock; while fn is empty, now()
// takes the local time.
struct RewardClock {
  std::function<uint64_t()> fn;
};
RewardClock& clock_service() { return engine().service<RewardClock>(); }

// An unsigned decimal of the whole text, or 0: a damaged store opens the button.
uint64_t parse_ticks(const std::string& s) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first non-digit, so the end test refuses "12x"; a number too big for
  // 64 bits also gives 0.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return 0;
  return v;
}

// Truncates, so 9.8 is written 09.
std::string two_digits(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v));
  return buf;
}
}  // namespace

uint64_t TimedReward::now() {
  if (auto& f = clock_service().fn) return f();
  return static_cast<uint64_t>(local_ticks_now());
}

void TimedReward::set_clock(std::function<uint64_t()> clock) { clock_service().fn = std::move(clock); }

// A clock set back before the last restart would make the unsigned difference huge and open
// the button at once: while the clock reads earlier than the restart, the whole wait is still
// to come, so turning the clock back never pays early and never pays twice. The stored restart
// is kept, so the wait ends when the clock passes it by the wait.
float TimedReward::remaining() const {
  const uint64_t t = now();
  if (t < lastPressTicks) return msToWait / 1000.0f;
  // Whole milliseconds count: with a wait of 60000 ms, 150,000,000 ticks are 15000 ms and leave 45
  // s.
  const uint64_t elapsed_ms = (t - lastPressTicks) / kTicksPerMs;
  return (msToWait - static_cast<float>(elapsed_ms)) / 1000.0f;
}

// Exactly 0 still counts as waiting.
bool TimedReward::IsReady() const { return remaining() < 0; }

// For 3725.5 s the hours are 1, the rest 125.5, the minutes 2 and the seconds 5.5, written 05.
std::string TimedReward::countdown_text() const {
  const float r = remaining();
  const int h = static_cast<int>(r) / 3600;
  const float rest = r - 3600.0f * static_cast<float>(h);
  const int m = static_cast<int>(rest) / 60;
  const float s = std::fmod(rest, 60.0f);
  return std::string(strings::kTextCountdownStart) + std::to_string(h) + strings::kTextCountdownHours +
         two_digits(static_cast<float>(m)) + strings::kTextCountdownMinutes + two_digits(s) +
         strings::kTextCountdownEnd;
}

void TimedReward::load_time() { lastPressTicks = parse_ticks(Prefs::get_string(storeKey, "")); }

// Only locks: a ready button keeps the state it has, and if that is open, update plays no opening.
void TimedReward::start() {
  load_time();
  if (!IsReady()) set_open(false);
}

void TimedReward::set_open(bool open) {
  if (UiButton* b = ClickButton.get()) b->interactable = open;
}

void TimedReward::pressedAfterReward() {
  lastPressTicks = now();
  // Stored at once, so the new wait survives a restart of the game.
  Prefs::set_string(storeKey, std::to_string(lastPressTicks));
  Prefs::save();
  set_open(false);
}

void TimedReward::update() {
  // The interactable flag is the state: an open button returns here, so the opening below runs
  // once and not on every frame.
  if (!ClickButton || ClickButton->interactable) return;
  if (!IsReady()) {
    if (Time) Time->text = countdown_text();
    return;
  }
  set_open(true);
  if (Time) Time->text = strings::kTextRewardReady;
  on_opening();
  opening_animation();
}

void TimedReward::opening_animation() {
  if (GameObject* s = sablier.get()) {
    tween::move_local_y(s, 7.8f, 1).set_ease(tween::Ease::OutCubic);
    Ref<TimedReward> self(this);
    // The delay equals the length of the rise, so the fall starts when the rise ends; the squash
    // follows at 1.5 s.
    tween::move_local_y(s, -9.2f, 0.5f).set_ease(tween::Ease::InCubic).set_delay(1).on_complete([self] {
      if (self) self->SmashSablier();
    });
  }
  const auto& table = star_table();
  // The shorter list sets the end, so a star without a table row stays still.
  for (size_t k = 0; k < stars.size() && k < table.size(); ++k) {
    GameObject* star = stars[k].get();
    if (!star) continue;
    const RewardStar& st = table[k];
    Ref<TimedReward> self(this);
    // The index is captured, not the star, so StarReseizeNormal looks it up again. A star with
    // delay 0.1 peaks at 0.6 s and comes to rest at 1.1 s.
    const int index = static_cast<int>(k);
    tween::scale(star, Vec3{st.peak, st.peak, 0}, 0.5f)
        .set_ease(tween::Ease::InOutBack)
        .set_delay(st.delay)
        .on_complete([self, index] {
          if (self) self->StarReseizeNormal(index);
        });
  }
}

void TimedReward::SmashSablier() {
  GameObject* s = sablier.get();
  if (!s) return;
  Ref<TimedReward> self(this);
  tween::scale_y(s, 0.33f, 0.5f).set_ease(tween::Ease::OutCubic).on_complete([self] {
    if (self) self->RestoreTailleSablier();
  });
}

void TimedReward::RestoreTailleSablier() {
  if (GameObject* s = sablier.get()) tween::scale_y(s, 0.62f, 0.25f).set_ease(tween::Ease::InCubic);
}

void TimedReward::StarReseizeNormal(int k) {
  const auto& table = star_table();
  if (k < 0 || static_cast<size_t>(k) >= table.size() || static_cast<size_t>(k) >= stars.size()) return;
  GameObject* star = stars[static_cast<size_t>(k)].get();
  if (!star) return;
  const RewardStar& st = table[static_cast<size_t>(k)];
  tween::scale(star, Vec3{st.rest, st.rest, 0}, 0.5f).set_ease(st.circ ? tween::Ease::OutCirc : tween::Ease::OutCubic);
}

// ---- the members ---------------------------------------------------------------------------

namespace {
// Without an AdManager the click does nothing.
void request_reward(int code) {
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewardVideo(code);
}
}  // namespace

void TwentyFiveReward::Click() { request_reward(25); }
void FiftyReward::Click() { request_reward(50); }
void SeventyFiveReward::Click() { request_reward(75); }

const std::vector<RewardStar>& TwentyFiveReward::star_table() const {
  static const std::vector<RewardStar> t = {{0.2f, 0, 0.1f}, {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.25f}};
  return t;
}

const std::vector<RewardStar>& FiftyReward::star_table() const {
  static const std::vector<RewardStar> t = {{0.2f, 0, 0.1f},       {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.25f},
                                            {0.4f, 0.3f, 0.25f}, {0.3f, 0.4f, 0.15f}, {0.2f, 0.5f, 0.1f}};
  return t;
}

const std::vector<RewardStar>& SeventyFiveReward::star_table() const {
  static const std::vector<RewardStar> t = {{0.2f, 0, 0.1f},      {0.3f, 0.1f, 0.15f}, {0.4f, 0.2f, 0.2f},
                                            {0.5f, 0.3f, 0.25f}, {0.5f, 0.4f, 0.25f}, {0.4f, 0.5f, 0.2f},
                                            {0.5f, 0.6f, 0.25f}, {0.3f, 0.7f, 0.15f}, {0.2f, 0.8f, 0.1f}};
  return t;
}

const std::vector<RewardStar>& HundredReward::star_table() const {
  static const std::vector<RewardStar> t = {
      {0.2f, 0, 0.1f},          {0.3f, 0.1f, 0.15f},      {0.4f, 0.2f, 0.2f},       {0.66f, 0.3f, 0.33f},
      {0.5f, 0.4f, 0.25f},      {0.5f, 0.5f, 0.25f},      {0.66f, 0.6f, 0.33f},     {0.4f, 0.7f, 0.2f},
      {0.5f, 0.8f, 0.25f},      {0.5f, 0.6f, 0.25f, true}, {0.3f, 0.7f, 0.15f, true}, {0.2f, 0.8f, 0.1f, true}};
  return t;
}

const std::vector<RewardStar>& TokenSwapTimer::star_table() const {
  // Empty, so the opening moves no stars.
  static const std::vector<RewardStar> t;
  return t;
}

void HundredReward::start() {
  load_time();
  clickCount = Prefs::get_int(strings::kKeyRewardClicks, 0);
  maxClicks = Prefs::get_int(strings::kKeyRewardMaxClicks, 5);
  // The text is the number of videos left: 2 of 5 used shows 3.
  if (buttonText) buttonText->text = std::to_string(maxClicks - clickCount);
  const bool ready = IsReady();
  // If the wait ended while the game was closed, the button may already be open and update never
  // reaches on_opening, so a used-up count is reset here too.
  if (ready && clickCount == 5) {
    clickCount = 0;
    if (buttonText) buttonText->text = std::to_string(maxClicks);
  }
  if (!ready) {
    set_open(false);
    if (buttonText) buttonText->text = strings::kTextRewardLocked;
  }
}

// update reads only ClickButton, so the main menu's button has to change along with it here.
void HundredReward::set_open(bool open) {
  TimedReward::set_open(open);
  if (UiButton* b = ClickButtonMainMenu.get()) b->interactable = open;
}

// The fresh count is stored at once, so the next start does not read the used-up one.
void HundredReward::on_opening() {
  if (buttonText) buttonText->text = strings::kTextRewardFresh;
  maxClicks = 5;
  clickCount = 0;
  store_counts();
}

// With a limit of 5, counts 0 to 4 ask for a video and 5 restarts the wait.
void HundredReward::ButtonClicked() {
  if (clickCount < maxClicks)
    request_reward(50);
  else if (clickCount > 4)
    pressedAfterReward();
}

// Expects the count to be raised already, as reward_button_step does. With a limit of 5, the fifth
// video shows 0 and locks the button.
void HundredReward::UpdateButtonText() {
  if (buttonText) buttonText->text = std::to_string(maxClicks - clickCount);
  // Stored at once as well as on destroy: a game that is killed keeps the count it paid.
  store_counts();
  if (clickCount == maxClicks) pressedAfterReward();
}

void HundredReward::store_counts() const {
  Prefs::set_int(strings::kKeyRewardMaxClicks, maxClicks);
  Prefs::save();
  Prefs::set_int(strings::kKeyRewardClicks, clickCount);
  Prefs::save();
}

void HundredReward::on_destroy() { store_counts(); }

// Codes 25 and 75 restart their button's wait at once. Code 50 goes to the HundredReward, whose
// own click asks for it, and counts one step towards its limit; another code does nothing.
void reward_button_step(int code) {
  Engine& e = engine();
  if (code == 25) {
    if (auto* b = e.find_object_of_type<TwentyFiveReward>(true)) b->pressedAfterReward();
  } else if (code == 75) {
    if (auto* b = e.find_object_of_type<SeventyFiveReward>(true)) b->pressedAfterReward();
  } else if (code == 50) {
    if (auto* b = e.find_object_of_type<HundredReward>(true)) {
      b->clickCount += 1;
      b->UpdateButtonText();
    }
  }
}

// A button that is not found gets no row. The clicks are -1 where no count is kept, and the
// remaining time is negative once the wait is over.
std::vector<RewardButtonState> reward_button_states() {
  std::vector<RewardButtonState> out;
  auto add = [&out](const char* name, TimedReward* r, int clicks) {
    if (!r) return;
    out.push_back({name, r->ClickButton && r->ClickButton->interactable, r->remaining(), clicks});
  };
  Engine& e = engine();
  add("25", e.find_object_of_type<TwentyFiveReward>(true), -1);
  add("50", e.find_object_of_type<FiftyReward>(true), -1);
  add("75", e.find_object_of_type<SeventyFiveReward>(true), -1);
  HundredReward* h = e.find_object_of_type<HundredReward>(true);
  add("100", h, h ? h->clickCount : -1);
  add("swap", e.find_object_of_type<TokenSwapTimer>(true), -1);
  return out;
}

}  // namespace hf
