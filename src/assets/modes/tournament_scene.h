// The tournament's parts of the match scene: the round banner with its stage, round and
// five-round display, the stage panels of the end of a fight (next round, restart the stage,
// continue for gold or for an advert), and the level-list opponent of slot 3.
#pragma once

#include <array>

namespace hf {
class GameBegin;
class GameObject;
class PlayerDirection;
class StickmanManag;
class cameraDualJoystick;
class inGameManag;
}  // namespace hf

namespace hf::assets {

// Gold price of a continue after a lost round.
inline constexpr int kContinuePrice = 50;

// Call after the match scene's fighters are built: the opponent is set up from them.
void build_tournament_parts(GameObject* canvas, GameBegin* begin, StickmanManag* referee, inGameManag* overlay,
                            cameraDualJoystick* camera, const std::array<PlayerDirection*, 4>& fighters);

}  // namespace hf::assets
