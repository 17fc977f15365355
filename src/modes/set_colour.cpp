/*
 * Colours the fighters' sprites once, in steps that depend on each other. The teams are copied
 * first, then checkTeam looks for two occupied slots that share a team, and setColor reads both
 * results. Without a GameManager nothing is painted.
 */
#include "modes/set_colour.h"

#include "core/colour_codes.h"

namespace hf {

void SetColour::start() {
  gameState = GameManager::get();
  GameManager* gm = gameState.get();
  if (!gm) return;
  playerTeam = gm->TeamPl;
  checkTeam();
  setColor();
}

void SetColour::checkTeam() {
  teamGame = false;
  GameManager* gm = gameState.get();
  if (!gm) return;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (gm->TeamPl[i] == gm->TeamPl[j] && gm->TypePl[i] != -1 && gm->TypePl[j] != -1) teamGame = true;
}

void SetColour::setColor() {
  GameManager* gm = gameState.get();
  if (!gm) return;
  // Modes 1 to 4 use the slots' own colours unless it is a team game, modes above 4 use them in
  // either case, and a mode below 1 takes the team colours.
  const bool own_colours = (!teamGame && gm->Mode >= 1 && gm->Mode <= 4) || gm->Mode > 4;
  for (int p = 0; p < 4; ++p) {
    const std::string& colours = gm->colour(p);
    auto& parts = player[static_cast<size_t>(p)];
    const int team = playerTeam[static_cast<size_t>(p)];
    for (size_t k = 0; k < colours.size() && k < parts.size(); ++k) {
      SpriteRenderer* s = parts[k].get();
      if (!s) continue;
      if (own_colours) {
        if (auto c = colour_of_code(colours[k])) s->color = *c;
      } else if (team >= 0 && team < 4) {
        s->color = TeamColor[static_cast<size_t>(team)];
      }
    }
  }
  // Runs after the loop above because it copies finished colours: art 0 takes part 1, and art 6
  // and 10 both take part 3.
  for (int p = 3; p >= 0; --p) {
    auto& parts = player[static_cast<size_t>(p)];
    auto& art = playerArt[static_cast<size_t>(p)];
    for (size_t k = 0; k < art.size() && k < kArtSource.size(); ++k) {
      const size_t m = static_cast<size_t>(kArtSource[k]);
      if (art[k] && m < parts.size() && parts[m]) art[k]->color = parts[m]->color;
    }
  }
}

}  // namespace hf
