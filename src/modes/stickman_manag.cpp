/*
 * Follows a match from its first second to its payment. Each removal of a fighter leads to
 * StickmanRemoved, which updates the running gains and then either lets the match go on or ends it
 * once. The end goes through the panels, the victory points and the payment in that order, and all
 * of them rely on the WinningTeam set just before. The level taken from the stored experience at
 * the start is compared with the one after the payment to detect a level-up.
 */
#include "modes/stickman_manag.h"

#include "core/counters.h"
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "fighter/char_hp.h"
#include "fighter/match_camera.h"
#include "fighter/player_direction.h"
#include "modes/after_game_upgrade.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "platform/system/system.h"

namespace hf {

namespace {
// The test is "greater than", so the prompt can first appear at a count of 10.
constexpr int kRatePromptAfter = 9;  // deaths counted since the menu opened
constexpr float kLevelBarDelay = 1;  // seconds
constexpr int kWarnOneIn = 30;
}  // namespace

std::unique_ptr<Component> StickmanManag::clone() const { return std::make_unique<StickmanManag>(*this); }

void StickmanManag::start() {
  Gmanag = GameManager::get();
  // A source that is already set is kept; the shared sound object is only the fallback.
  if (!source)
    if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
  started_at_ = game_time().time;
  GameManager* gm = Gmanag.get();
  if (gm) {
    level = match_rules::level_of_exp(gm->exp);
    if (AfterGameUpgrade* a = agu.get()) {
      a->GoldF(gm->coins);
      a->ExpF(level);
      a->changeLevel();
      a->levelCalc(level, gm->exp);
    }
  }
  invoke("MinTimeFunc", kMinMatchSeconds, [this] { MinTimeFunc(); });
}

double StickmanManag::elapsed_seconds() const { return game_time().time - started_at_; }

// Compares each remaining fighter with the first one found. Empty references are skipped, and an
// empty list counts as one team.
bool StickmanManag::one_team_left() const {
  int team = -1;
  for (auto& t : targets) {
    if (!t) continue;
    if (team < 0)
      team = t->Team;
    else if (t->Team != team)
      return false;
  }
  return true;
}

void StickmanManag::play_ko() {
  if (source) source->play_one_shot(KO, 1);
}

void StickmanManag::StickmanRemoved() {
  log::debug("fighter removed, ", targets.size(), " left");
  // A death after the end pays nothing more and gives no more points.
  if (ended || targets.empty() || !targets[0]) return;
  // The first fighter in the list stands for the winner even while several teams remain, so before
  // the last death this is provisional and is overwritten at the next one.
  WinningTeam = targets[0]->Team;
  CalcGain(WinningTeam);
  if (!one_team_left()) {
    if (cameraDualJoystick* c = cam.get()) c->CamChange();
    play_ko();
    return;
  }
  // Set before the panels and the payment, so that a further removal stops at the check at the
  // top.
  ended = true;
  match_seconds = game_time().time - started_at_;
  ShowEndPanel();
  if (cameraDualJoystick* c = cam.get()) {
    PlayerDirection* w = targets[0].get();
    c->endGamer(w->AvanceCorps ? w->AvanceCorps->game_object() : w->game_object());
  }
  if (!VictoryCalc) {
    VictoryCalc = true;
    pointVictoryCalc();
  }
  play_ko();
  // The survivors are switched off only after the camera has taken the winner's body as its
  // target.
  for (auto& t : targets)
    if (t) t->set_enabled(false);
  if (checkConnect()) {
    EndGameCalculation(true);
  } else {
    EndGameCalculation(false);
    GameManager* gm = Gmanag.get();
    // The first offline end always warns and sets the flag in the GameManager; after that a
    // warning comes once in 30 on average.
    bool warn = gm && !gm->warnWifi;
    if (gm) gm->warnWifi = true;
    if (!warn) warn = rng().range(0, kWarnOneIn) == 4;
    if (warn)
      if (AfterGameUpgrade* a = agu.get())
        if (a->wifiWarning) a->wifiWarning->set_active(true);
  }
}

// Feeds the running gains back in, so they build up over the deaths. From zero, a human on team 0
// beating one type 1 bot on team 1 ends with 7 to 11 experience and 3 to 5 gold. Before
// MinTimeFunc has run, the result is zero.
void StickmanManag::CalcGain(int winTeam) {
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  match_rules::Gains g =
      match_rules::CalcGain({expToWin, goldToWin}, gm->TypePl, gm->TeamPl, winTeam, minTime, rng());
  expToWin = g.exp;
  goldToWin = g.gold;
}

void StickmanManag::pointVictoryCalc() {
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  // Goes by team number, not by who is alive, so a winner's fallen team mates score too.
  for (int i = 0; i < 4; ++i)
    if (gm->TeamPl[i] == WinningTeam) ++gm->VictoryPl[i];
  log::info("team ", WinningTeam, " wins");
}

bool StickmanManag::checkConnect() const { return network_reachable(); }

// Offline, gold and experience stay as they were, but the bonus counters are still saved and the
// level bar is still refreshed.
void StickmanManag::EndGameCalculation(bool connected) {
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  AfterGameUpgrade* a = agu.get();
  if (connected) {
    paid = true;
    if (a) {
      if (a->coinsType[0]) a->coinsType[0]->set_active(true);
      if (a->coinsType[1]) a->coinsType[1]->set_active(false);
      a->game_object()->set_active(true);
    }
    // Counts down to -1 and stays there.
    if (gm->bonusCoinsMatch >= 0) --gm->bonusCoinsMatch;
    gm->coins = saturating_add(gm->coins, goldToWin);
    Prefs::set_int(strings::kKeyGold, gm->coins);
    if (a) a->addGoldF(goldToWin);
    // Football pays gold but no experience.
    if (gm->Mode != modes::kFootball) {
      gm->exp = saturating_add(gm->exp, expToWin);
      Prefs::set_int(strings::kKeyExperience, gm->exp);
      if (a) a->addExpF(expToWin);
    }
  }
  Prefs::set_int(strings::kKeyGoldBonus, gm->bonusCoinsMatch);
  Prefs::set_int(strings::kKeyExpBonus, gm->bonusExpMatch);
  // With 95 experience the level is 2 (0.3 x 9.75 = 2.92); a gain of 10 makes it 3 (0.3 x 10.25 =
  // 3.07), which triggers the level-up below.
  newLevel = match_rules::level_of_exp(gm->exp);
  if (a) a->ExpF(newLevel);
  invoke("LevelCalc", kLevelBarDelay, [this] { LevelCalc(); });
  if (level < newLevel) {
    log::info("level up: ", newLevel);
    if (a) a->LevelUp(newLevel);
  }
  Prefs::save();
}

void StickmanManag::LevelCalc() {
  if (GameManager* gm = Gmanag.get())
    if (AfterGameUpgrade* a = agu.get()) a->levelCalc(newLevel, gm->exp);
}

// The rating prompt takes the place of the tournament panels and the replay button: while it is
// active, neither is shown.
void StickmanManag::ShowEndPanel() {
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  if (Prefs::get_int(strings::kKeyRated, 0) == 0 && gm->nombreParty > kRatePromptAfter && RateButton)
    RateButton->set_active(true);
  if (!(RateButton && RateButton->active_self())) {
    // A tournament's panel comes with its stage; a stored tournament mode met in an ordinary
    // match scene ends as an ordinary match, with the replay button.
    if (gm->Mode == modes::kTournament && sl) {
      // With b1 = 7 the round is 2: a win by team 0 moves the slider from 2 to 3, a loss from 2
      // back to 0. The continue offers need a round above 0 and rescusit.
      const int round = gm->b1 % 5;
      essergorp* slider = sl.get();
      if (WinningTeam != 0) {
        if (bxu[1]) bxu[1]->set_active(true);
        if (round != 0 && gm->rescusit)
          for (int i : {2, 3})
            if (bxu[static_cast<size_t>(i)]) bxu[static_cast<size_t>(i)]->set_active(true);
        if (slider) slider->activate(static_cast<float>(round), 0);
      } else {
        if (bxu[0]) bxu[0]->set_active(true);
        if (slider) slider->activate(static_cast<float>(round), static_cast<float>(round + 1));
      }
      if (slider) slider->game_object()->set_active(true);
    } else if (ReplayButton) {
      ReplayButton->set_active(true);
    }
  }
  for (auto& j : Joystick)
    if (j) j->set_active(false);
}

void StickmanManag::Automate() { engine().load_scene(1); }

}  // namespace hf
