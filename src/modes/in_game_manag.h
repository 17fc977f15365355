// The match overlay: music and time settings at the start, pause and resume (also when the
// application goes to the background during an advert), and the buttons of the end panels.
// Every button that leaves the match for another one starts a countdown of physics steps that
// darkens the screen, lets the advert pacing run, and reloads the scene.
#pragma once

#include <memory>
#include <string>

#include "core/game_manager.h"
#include "modes/stickman_manag.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"

namespace hf {

class inGameManag : public Behaviour<inGameManag> {
 public:
  Ref<GameObject> Pause, PausePanel, PausePane2, StatCanvas;
  Ref<AudioSource> source1, source2, source3;  // effects, effects, music
  std::shared_ptr<AudioClip> Intro, PlayerMusic2, PlayerMusicSurvival, coinSound, wrongSound;
  Ref<StickmanManag> sM;
  Ref<GameObject> transition, blackTransVar, ReplayButton, RateButton;

  Ref<GameManager> gameState;
  Ref<GameObject> Manager;
  int timeToReset = 1;  // reload countdown, physics steps
  bool continueUsed = false;
  bool typePause = false;

  static constexpr int kReplaySteps = 50;
  static constexpr int kContinueSteps = 100;

  void start() override;
  void fixed_update() override;
  void on_application_pause(bool paused) override;

  void PauseG();
  void Resume();
  void Replay();
  void HomeG();
  void Rate(bool accept);
  void Play();
  void NextRound();
  void RestartStage();
  void PayToContinue(int amount);
  void WatchToContinue();
  void setWinOnLose();

 private:
  void set_paused(bool paused);
  void leave_with_countdown(int steps);
  void set_muted(bool muted);
};

// The fade overlay: its alpha moves toward black while Transition is set, toward clear
// otherwise. Switching it on fades to black; an overlay active when the scene loads fades out.
class TransisionScene : public Behaviour<TransisionScene> {
 public:
  float Transparent = 1;
  float SpeedTrans = 0.08f;  // alpha per physics step
  bool Transition = false;
  Ref<UiImage> image;

  void on_enable() override { Transition = true; }
  void start() override { Transition = false; }
  void fixed_update() override;
};

// The start sound.
class ReadyGo : public Behaviour<ReadyGo> {
 public:
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> ReadyGo1;
  void start() override;
};

// Fades the music in over about 1.1 s.
class Sound : public Behaviour<Sound> {
 public:
  Ref<AudioSource> source;
  float t = 0;
  bool Music = true;
  float volume = 0;
  float MaxVol = 0.1f;
  void start() override;
  void update() override;
};

class SoundMusic : public Behaviour<SoundMusic> {
 public:
  float VolumexD = 0;
  void start() override;
};

class SetTextOrder : public Behaviour<SetTextOrder> {
 public:
  Ref<TextRenderer> mRend;
  int ord = 0;
  void start() override;
};

class skip : public Behaviour<skip> {};

class TextManip : public Behaviour<TextManip> {
 public:
  std::string CodePower;
  void start() override;
};

}  // namespace hf
