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
inline constexpr const char* kBombGateObject = "BombGate";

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

// ---- The match scene ------------------------------------------------------------------
// Save-data records of the unlock state that the match set-up reads.
inline constexpr const char* kRecordWeaponUnlocks = "weapon";
inline constexpr const char* kRecordRandomWeapons = "randWeap";
inline constexpr const char* kRecordMapPool = "Maps";
// Preference keys.
inline constexpr const char* kKeyRated = "rated";
// The store page the rate prompt opens.
inline constexpr const char* kStoreLink = "https://play.google.com/store/apps/details?id=com.hingefight.game";
// Object names of the match scene.
inline constexpr const char* kBlackTransitionObject = "BlackTransition";
inline constexpr const char* kAfterMatchObject = "AfterMatch";
// Texts of the match scene.
inline constexpr const char* kTextReady = "READY";
inline constexpr const char* kTextGo = "GO!";
inline constexpr const char* kTextPlusPrefix = "+";
inline constexpr const char* kTextLevelPrefix = "Level ";
inline constexpr const char* kTextExpSuffix = " experience";
inline constexpr const char* kTextGoldSuffix = " gold";
inline constexpr const char* kTextLevelUp = "LEVEL UP!";
inline constexpr const char* kTextOffline = "Offline: gold and experience are not saved";
inline constexpr const char* kTextWins = " WINS!";
inline constexpr const char* kTextTeamNames[4] = {"BLUE", "RED", "GREEN", "PURPLE"};
inline constexpr const char* kTextReplay = "REPLAY";
inline constexpr const char* kTextHome = "HOME";
inline constexpr const char* kTextRate = "RATE THE GAME";
inline constexpr const char* kTextLater = "LATER";
inline constexpr const char* kTextPaused = "PAUSED";
inline constexpr const char* kTextResume = "RESUME";
inline constexpr const char* kTextPause = "II";
inline constexpr const char* kTextNextRound = "NEXT ROUND";
inline constexpr const char* kTextRestartStage = "RESTART STAGE";
inline constexpr const char* kTextPayContinue = "CONTINUE";
inline constexpr const char* kTextWatchContinue = "WATCH TO CONTINUE";
inline constexpr const char* kTextRoundWon = "ROUND WON";
inline constexpr const char* kTextRoundLost = "ROUND LOST";
inline constexpr const char* kTextRoundCountSuffix = "/5";
inline constexpr const char* kTextFinalRound = "FINAL ROUND";
inline constexpr const char* kTextRoundPrefix = "ROUND ";
inline constexpr const char* kTextRoundSuffix = "";
inline constexpr const char* kTextStagePrefix = "STAGE ";

// ---- Level tiles ----------------------------------------------------------------------
inline constexpr const char* kTextSwitchOn = "ON";
inline constexpr const char* kTextSwitchOff = "OFF";

}  // namespace hf::strings
