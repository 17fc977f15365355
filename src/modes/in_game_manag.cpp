/*
 * Runs the match scene's music, pause and ways out. Replay, Rate, NextRound, RestartStage and
 * PayToContinue go through leave_with_countdown, which sets timeToReset; fixed_update then counts
 * it down to a black screen, an advert and the reload of the scene. HomeG skips the countdown and
 * loads the menu directly. continueUsed is set by a continue choice and makes NextRound and
 * RestartStage ignore later presses. Small components for fades, sounds and text follow at the
 * end.
 */
#include "modes/in_game_manag.h"

#include "core/counters.h"
#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "modes/ads_show_game.h"
#include "modes/after_game_upgrade.h"
#include "modes/stickman_manag.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "platform/system/links.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
constexpr float kIntroOverlap = 0.08f;  // seconds the match music starts before the intro ends
constexpr int kBlackAt = 6;             // countdown value at which the screen goes black
constexpr int kAdvertAt = 5;
constexpr int kReloadAt = 2;
constexpr int kLastRound = 204;
}  // namespace

void inGameManag::start() {
  gameState = GameManager::get();
  if (gameState) Manager = gameState->game_object();
  GameManager* gm = gameState.get();
  if (AudioSource* music = source3.get()) {
    if (gm) music->volume = gm->VolumeMusic;
    const int mode = gm ? gm->Mode : 0;
    if (mode == 1 || mode == 2) {
      if (Intro) music->play_one_shot(Intro);
      // The match music comes in just before the intro ends: a 4 s intro starts it at 3.92 s. With
      // no intro, or one shorter than the overlap, the delay is 0.
      const float wait = Intro ? Intro->length() - kIntroOverlap : 0;
      invoke("Play", wait > 0 ? wait : 0, [this] { Play(); });
    } else if (mode == 3 || mode == 4) {
      music->clip = PlayerMusic2;
      music->play();
    } else if (mode == 5 || mode == 9) {
      music->clip = PlayerMusicSurvival;
      music->play();
    }
  }
  for (AudioSource* s : {source1.get(), source2.get()})
    if (s && gm) s->volume = gm->VolumeSoundEffect;
  Time& t = engine().time();
  // Time settings belong to the engine, not to the scene, so a paused scene must not pass its
  // scale of 0 on to this one.
  t.time_scale = 1;
  t.maximum_delta_time = 1.0f / 3;
  t.fixed_delta_time = 0.02f;
}

void inGameManag::set_muted(bool muted) {
  for (AudioSource* a : engine().find_objects_of_type<AudioSource>(true)) a->mute = muted;
}

void inGameManag::set_paused(bool paused) {
  engine().time().time_scale = paused ? 0.0f : 1.0f;
  if (Pause) Pause->set_active(!paused);
  for (auto& p : {PausePanel, PausePane2})
    if (p) p->set_active(paused);
  set_muted(paused);
  if (StatCanvas) StatCanvas->set_active(paused);
}

void inGameManag::PauseG() { set_paused(true); }
void inGameManag::Resume() { set_paused(false); }

void inGameManag::on_application_pause(bool paused) {
  if (paused && engine().time().time_scale == 0) {
    typePause = true;
    PauseG();
  } else if (!paused && typePause) {
    Resume();
    typePause = false;
  }
}

void inGameManag::leave_with_countdown(int steps) {
  // The countdown is made of physics steps, which need running time; started from the pause menu
  // with the scale at 0, it would stand still.
  engine().time().time_scale = 1;
  // The overlay may still be on from the scene's fade-in: restart it so that it fades to black.
  if (transition) {
    transition->set_active(false);
    transition->set_active(true);
  }
  timeToReset = steps;
}

void inGameManag::Replay() {
  leave_with_countdown(kReplaySteps);
  if (ReplayButton) ReplayButton->set_active(false);
}

void inGameManag::HomeG() {
  log::info("back to the menu");
  engine().time().time_scale = 1;
  engine().load_scene(0);
}

void inGameManag::Rate(bool accept) {
  leave_with_countdown(kReplaySteps);
  if (RateButton) RateButton->set_active(false);
  // Stored for a refusal as well; accept only decides whether the link opens.
  Prefs::set_int(strings::kKeyRated, 1);
  if (accept) open_link(strings::kStoreLink);
  Prefs::save();
}

void inGameManag::Play() {
  if (AudioSource* music = source3.get()) music->play();
}

void inGameManag::NextRound() {
  // A second press would otherwise advance b1 twice and skip a round.
  if (continueUsed) return;
  continueUsed = true;
  GameManager* gm = gameState.get();
  if (!gm) return;
  const int stored = Prefs::get_int(strings::kKeyTournament, 0);
  leave_with_countdown(kReplaySteps);
  if (ReplayButton) ReplayButton->set_active(false);
  if (gm->b1 != 0) gm->rescusit = true;
  gm->b1 += 1;
  // Round 204 is the last, so going on from it returns to 0 and leaves the stored record alone.
  // Elsewhere the record only rises: moving from 10 to 11 with 30 stored writes nothing.
  if (gm->b1 > kLastRound) {
    gm->b1 = 0;
  } else if (gm->b1 > stored) {
    Prefs::set_int(strings::kKeyTournament, gm->b1);
    Prefs::save();
  }
}

void inGameManag::RestartStage() {
  if (continueUsed) return;
  GameManager* gm = gameState.get();
  leave_with_countdown(kReplaySteps);
  if (ReplayButton) ReplayButton->set_active(false);
  continueUsed = true;
  if (gm) {
    // Integer division rounds down to the first round of the stage: 13 / 5 * 5 = 10.
    gm->b1 = gm->b1 / 5 * 5;
    gm->rescusit = true;
  }
}

void inGameManag::PayToContinue(int amount) {
  GameManager* gm = gameState.get();
  if (!gm) return;
  // Checked before anything changes, so a refusal costs nothing and leaves the other choices open.
  if (gm->coins < amount) {
    if (source2) source2->play_one_shot(wrongSound);
    return;
  }
  setWinOnLose();
  engine().time().time_scale = 1;
  if (source2) source2->play_one_shot(coinSound);
  leave_with_countdown(kContinueSteps);
  if (ReplayButton) ReplayButton->set_active(false);
  gm->coins = saturating_sub(gm->coins, amount);
  Prefs::set_int(strings::kKeyGold, gm->coins);
  Prefs::save();
  if (StickmanManag* s = sM.get())
    if (AfterGameUpgrade* a = s->agu.get()) a->GoldF(gm->coins);
}

void inGameManag::WatchToContinue() {
  log::info("continue offered for an advert");
  AdGateway::ShowRewardVideo(0);
  log::info("advert asked for");
}

void inGameManag::setWinOnLose() {
  continueUsed = true;
  StickmanManag* s = sM.get();
  if (!s) return;
  for (size_t i : {size_t{2}, size_t{3}})
    if (s->bxu[i]) s->bxu[i]->set_active(false);
  if (essergorp* slider = s->sl.get()) {
    slider->application = false;
    GameManager* gm = gameState.get();
    slider->activate(0, gm ? static_cast<float>(gm->b1 % 5) : 0);
  }
}

void inGameManag::fixed_update() {
  // Below 2 means idle. Counting from 10, the black screen comes on the 4th step, the advert on
  // the 5th and the load on the 8th; one more step brings the value to 1, so the load is asked for
  // once.
  if (timeToReset < kReloadAt) return;
  --timeToReset;
  if (timeToReset == kBlackAt && blackTransVar) blackTransVar->set_active(true);
  if (timeToReset == kAdvertAt)
    if (AdsShowGame* ads = engine().find_object_of_type<AdsShowGame>(true)) ads->adAff();
  if (timeToReset == kReloadAt) engine().load_scene(engine().active_scene().name());
}

// ---- companions -------------------------------------------------------------------

void TransisionScene::fixed_update() {
  // One clamped change per physics step: a SpeedTrans of 0.05 takes 20 steps from clear to black.
  Transparent = clamp01(Transparent + (Transition ? SpeedTrans : -SpeedTrans));
  if (UiImage* img = image.get()) img->color = Color{0, 0, 0, Transparent};
}

void ReadyGo::start() {
  // A source set beforehand wins; the shared object is searched for only without one.
  if (!source)
    if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
  if (source) source->play_one_shot(ReadyGo1, 0.7f);
}

void Sound::start() {
  if (GameManager* gm = GameManager::get()) MaxVol = gm->VolumeMusic;
}

void Sound::update() {
  if (!Music || t >= 1) return;
  if (source) source->volume = volume;
  // At 0.9 a second, t needs about 1.1 s from 0 to 1, where the fade stops. Halfway, a MaxVol of
  // 0.8 gives 0.4.
  t += 0.9f * game_time().delta_time;
  volume = clamp01(MaxVol * t);
}

void SoundMusic::start() {
  if (GameManager* gm = GameManager::get()) VolumexD = gm->VolumeMusic;
}

void SetTextOrder::start() {
  if (mRend) mRend->sorting_order = ord;
}

void TextManip::start() {
  for (char c : CodePower) log::debug(std::string(1, c));
}

}  // namespace hf
