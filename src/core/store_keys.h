// The string table, part two: the keys and records of the stores and the stored defaults.
// Changing one of these loses what players have saved under the old name.
#pragma once

namespace hf::strings {

// Preference-store keys.
inline constexpr const char* kKeyRules = "rules";
inline constexpr const char* kKeyDamageMult = "damageMult";
inline constexpr const char* kKeyJumpTime = "jumpTime";
inline constexpr const char* kKeyJumpForce = "jumpForce";
inline constexpr const char* kKeyMusicVolume = "volumeMusic";
inline constexpr const char* kKeyEffectsVolume = "volumeEffects";
inline constexpr const char* kKeyColour[4] = {"colour1", "colour2", "colour3", "colour4"};
inline constexpr const char* kKeyWeapon[4] = {"weapon1", "weapon2", "weapon3", "weapon4"};
inline constexpr const char* kKeyAccessory[4] = {"accessory1", "accessory2", "accessory3", "accessory4"};
inline constexpr const char* kKeyOutline[4] = {"outline1", "outline2", "outline3", "outline4"};
inline constexpr const char* kKeyMode = "mode";
inline constexpr const char* kKeyGold = "gold";
inline constexpr const char* kKeyExperience = "experience";
inline constexpr const char* kKeyExpBonus = "expBonus";
inline constexpr const char* kKeyGoldBonus = "goldBonus";
inline constexpr const char* kKeyGamesPlayed = "gamesPlayed";
inline constexpr const char* kKeyOneTimeMarker = "firstUpdateMarker";
inline constexpr const char* kKeyTournament = "tournamentProgress";
inline constexpr const char* kKeyConsentDecided = "consentDecided";
inline constexpr const char* kKeyConsentAnswer = "consentAnswer";
inline constexpr const char* kKeyInterstitialCounter = "interstitialMatchCounter";
inline constexpr const char* kKeySurvivalBest = "survivalBestScore";

// Save-data records.
inline constexpr const char* kRecordSlotTypes = "slotTypes";
inline constexpr const char* kRecordSlotTeams = "slotTeams";

// Default colour strings of slots 1 to 4 (one colour code per body part).
inline constexpr const char* kDefaultColour[4] = {"AAAAaaaaaAA", "11112222211", "88887777788", "ccccBBBBBcc"};

// Save-data records of the unlock state that the match set-up reads.
inline constexpr const char* kRecordWeaponUnlocks = "weapon";
inline constexpr const char* kRecordRandomWeapons = "randWeap";
inline constexpr const char* kRecordMapPool = "Maps";
// Save-data records of the unlock state that only the menu reads.
inline constexpr const char* kRecordSkinUnlocks = "skin";
inline constexpr const char* kRecordMiniGames = "miniGame";
inline constexpr const char* kRecordSurvivalMaps = "SurvivalMap";
inline constexpr const char* kRecordUnlockedMaps = "unlockedMap";
// Preference key of the rate prompt.
inline constexpr const char* kKeyRated = "rated";

}  // namespace hf::strings
