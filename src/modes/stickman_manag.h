// The match's referee: the list of living fighters, the gains recomputed at each death, and
// the end of the match when one team is left: victory points, the winner close-up, the payment
// (stored only while online, and only once), and the panels that follow.
#pragma once

#include <array>
#include <memory>

#include "core/game_manager.h"
#include "fighter/match_camera.h"
#include "fighter/match_list.h"
#include "modes/after_game_upgrade.h"
#include "modes/match_rules.h"
#include "platform/audio/audio_source.h"

namespace hf {

class StickmanManag : public MatchList {
 public:
  Ref<GameObject> RateButton, ReplayButton;
  std::array<Ref<GameObject>, 2> Joystick;
  // Round-won panel, round-lost panel, and the two continue offers (gold, advert).
  std::array<Ref<GameObject>, 4> bxu;
  Ref<cameraDualJoystick> cam;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> KO;  // the knock-out sound
  Ref<AfterGameUpgrade> agu;
  Ref<essergorp> sl;

  Ref<GameManager> Gmanag;
  int WinningTeam = -1;
  bool VictoryCalc = false;
  int level = 0;     // level at the match's start
  int newLevel = 0;  // level after the payment
  int expToWin = 0, goldToWin = 0;
  bool minTime = false;

  // The match has ended and paid; later deaths change nothing.
  bool ended = false;
  // Scaled seconds from the start to the end of the match (-1 while it runs).
  double match_seconds = -1;
  // The end paid gold and experience (the device was online).
  bool paid = false;
  double elapsed_seconds() const;

  std::unique_ptr<Component> clone() const override;
  void start() override;
  void StickmanRemoved() override;
  bool match_ended() const override { return ended; }

  void MinTimeFunc() { minTime = true; }
  void CalcGain(int winTeam);
  void pointVictoryCalc();
  bool checkConnect() const;
  void EndGameCalculation(bool connected);
  void ShowEndPanel();
  void LevelCalc();
  void Automate();
  // True when every living fighter belongs to one team.
  bool one_team_left() const;

  static constexpr float kMinMatchSeconds = 2.5f;

 private:
  void play_ko();
  double started_at_ = 0;
};

}  // namespace hf
