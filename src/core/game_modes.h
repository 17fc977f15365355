// The game's modes, as GameManager::Mode holds them. Slot modes 1 to 4 are free fights with
// that many fighter slots; the others are the special modes.
#pragma once

namespace hf::modes {

inline constexpr int kEditor = -1;      // a level tried out from the level editor
inline constexpr int kFirstSlots = 1;   // the fewest fighter slots of a free fight
inline constexpr int kLastSlots = 4;    // the most
inline constexpr int kSurvival = 5;
inline constexpr int kFootball = 7;     // the mini-game
inline constexpr int kTournament = 9;

inline constexpr bool is_slot_mode(int mode) { return mode >= kFirstSlots && mode <= kLastSlots; }

}  // namespace hf::modes
