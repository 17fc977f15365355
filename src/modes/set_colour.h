// Paints the four fighters once when the match starts: each from its slot's colour string, or
// all in its team's colour when the set-up is a team game; a second set of sprites per fighter
// then copies the colours of the part sprites.
#pragma once

#include <array>
#include <vector>

#include "core/game_manager.h"
#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class SetColour : public Behaviour<SetColour> {
 public:
  // Second-set sprite k takes the colour of part sprite kArtSource[k].
  static constexpr std::array<int, 11> kArtSource{1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3};

  // Part sprites of fighters 1 to 4, in colour-string order; and their second sets.
  std::array<std::vector<Ref<SpriteRenderer>>, 4> player, playerArt;
  std::array<Color, 4> TeamColor{Color{0, 1, 1}, Color{1, 1, 0}, Color{0, 1, 0}, Color{1, 0, 1}};
  bool teamGame = false;
  std::array<int, 4> playerTeam{};
  Ref<GameManager> gameState;

  void start() override;
  void checkTeam();
  void setColor();
};

}  // namespace hf
