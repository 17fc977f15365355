// The one table of strings: object names, tags, preference keys, texts and links.
// Everything the game shows or stores by name comes from here.
#pragma once

namespace hf::strings {

// Scene names by build index.
inline constexpr const char* kSceneMenu = "Menu";
inline constexpr const char* kSceneMatch = "Match";
inline constexpr const char* kSceneEditor = "Editor";

// Object names found at creation.
inline constexpr const char* kGameStateObject = "GameManager";
inline constexpr const char* kSharedSoundObject = "SoundManager";
inline constexpr const char* kCameraObject = "Main Camera";
inline constexpr const char* kBackgroundObject = "Background";
inline constexpr const char* kConsentObject = "GDPR";
inline constexpr const char* kAdManagerObject = "AdManager";
inline constexpr const char* kMatchManagerObject = "StickmanManager";
inline constexpr const char* kLeftStickObject = "JoystickLeft";
inline constexpr const char* kRightStickObject = "JoystickRight";
inline constexpr const char* kTransitionObject = "Transition";

// Tags by role.
inline constexpr const char* kTagHead = "Head";
inline constexpr const char* kTagLimb = "Limb";
inline constexpr const char* kTagSmallLimb = "SmallLimb";
inline constexpr const char* kTagWeapon = "Weapon";
inline constexpr const char* kTagGround = "Ground";
inline constexpr const char* kTagBounceGround = "BounceGround";
inline constexpr const char* kTagProp = "Prop";
inline constexpr const char* kTagBlock = "Block";
inline constexpr const char* kTagLava = "Lava";
inline constexpr const char* kTagRunOver = "RunOver";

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

// Save-data records.
inline constexpr const char* kRecordSlotTypes = "slotTypes";
inline constexpr const char* kRecordSlotTeams = "slotTeams";

// Default colour strings of slots 1 to 4 (one colour code per body part).
inline constexpr const char* kDefaultColour[4] = {"AAAAaaaaaAA", "11112222211", "88887777788", "ccccBBBBBcc"};

// Advertising: the SDK key is a setting whose default is this placeholder; never logged.
inline constexpr const char* kAdSdkKey = "YOUR_SDK_KEY";
inline constexpr const char* kInterstitialAdUnit = "interstitial-unit";
inline constexpr const char* kRewardedAdUnit = "rewarded-unit";

}  // namespace hf::strings
