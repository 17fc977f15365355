#include "modes/stickman_manag.h"

#include "core/game_manager.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace hf {

void StickmanManag::start() { Gmanag = engine().find_object_of_type<GameManager>(true); }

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

void StickmanManag::StickmanRemoved() {
  log::debug("fighter removed, ", targets.size(), " left");
  if (targets.empty() || !targets[0]) return;
  WinningTeam = targets[0]->Team;
  if (!one_team_left()) return;
  ended = true;
  if (!VictoryCalc) {
    VictoryCalc = true;
    if (GameManager* gm = Gmanag.get())
      for (int i = 0; i < 4; ++i)
        if (gm->TeamPl[i] == WinningTeam) ++gm->VictoryPl[i];
    log::info("team ", WinningTeam, " wins");
  }
  for (auto& t : targets)
    if (t) t->set_enabled(false);
}

}  // namespace hf
