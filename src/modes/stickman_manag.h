// The match's referee: the list of living fighters and the end of the match.
#pragma once

#include "fighter/match_list.h"

namespace hf {

class GameManager;

class StickmanManag : public MatchList {
 public:
  Ref<GameManager> Gmanag;
  int WinningTeam = -1;
  bool VictoryCalc = false;
  bool ended = false;

  std::unique_ptr<Component> clone() const override { return std::make_unique<StickmanManag>(*this); }
  void start() override;
  void StickmanRemoved() override;
  bool match_ended() const override { return ended; }
  // True when every living fighter belongs to one team.
  bool one_team_left() const;
};

}  // namespace hf
