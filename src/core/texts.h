// The string table, part three: the texts the game shows, its links and the advertising
// identifiers.
#pragma once

namespace hf::strings {

// Advertising: the SDK key is a setting whose default is this placeholder; never logged.
inline constexpr const char* kAdSdkKey = "YOUR_SDK_KEY";
// Adverts are requested by these unit names, one for each format, so the two must not be swapped.
inline constexpr const char* kInterstitialAdUnit = "interstitial-unit";
inline constexpr const char* kRewardedAdUnit = "rewarded-unit";

// The store page the rate prompt opens.
inline constexpr const char* kStoreLink = "https://play.google.com/store/apps/details?id=com.hingefight.game";
// The menu's links: social pages, promotion pages, the privacy policy and the terms of use.
inline constexpr const char* kLinkDiscord = "https://discord.gg/hingefight";
// Each address is a whole link with its scheme, ready to open without anything put in front of it.
inline constexpr const char* kLinkTiktok = "https://www.tiktok.com/@hingefight";
inline constexpr const char* kLinkInstagram = "https://www.instagram.com/hingefight";
inline constexpr const char* kLinkTwitter = "https://twitter.com/hingefight";
inline constexpr const char* kLinkYoutube = "https://www.youtube.com/@hingefight";
inline constexpr const char* kLinkPromotion = "https://www.hingefight.com/more";
// This page and the next lie below the address of kLinkPromotion, but each is written out in full:
// a move of the parent page means changing all three.
inline constexpr const char* kLinkPromotion2019 = "https://www.hingefight.com/more/2019";
inline constexpr const char* kLinkPromotionR = "https://www.hingefight.com/more/r";
inline constexpr const char* kLinkPrivacy = "https://www.hingefight.com/privacy";
inline constexpr const char* kLinkTerms = "https://www.hingefight.com/terms";
// Texts of the match scene.
inline constexpr const char* kTextReady = "READY";
inline constexpr const char* kTextGo = "GO!";
inline constexpr const char* kTextRandomMap = "random";
// Put before an amount, with one of the suffixes below after it: "+", 25 and " gold" give "+25
// gold".
inline constexpr const char* kTextPlusPrefix = "+";
// The space at the end belongs to the text, so a number can follow directly: "Level " and 7 give
// "Level 7". Trimming it would join word and number.
inline constexpr const char* kTextLevelPrefix = "Level ";
// This suffix and the gold one begin with a space, because the amount stands directly before them.
inline constexpr const char* kTextExpSuffix = " experience";
inline constexpr const char* kTextGoldSuffix = " gold";
inline constexpr const char* kTextLevelUp = "LEVEL UP!";
inline constexpr const char* kTextOffline = "Offline: gold and experience are not saved";
// Begins with a space so that a name can come first: "RED" and " WINS!" give "RED WINS!".
inline constexpr const char* kTextWins = " WINS!";
// The position in the list is the only link between a team and its name: index 0 reads BLUE and
// index 3 PURPLE. Reordering the entries renames the teams.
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
// Follows a count, as in "3/5". The total is fixed text, so it does not change with a number held
// elsewhere.
inline constexpr const char* kTextRoundCountSuffix = "/5";
inline constexpr const char* kTextFinalRound = "FINAL ROUND";
inline constexpr const char* kTextRoundPrefix = "ROUND ";
inline constexpr const char* kTextRoundSuffix = "";
inline constexpr const char* kTextStagePrefix = "STAGE ";
// This text and the next carry no number, unlike "ROUND " and "STAGE ", so they are complete
// labels and nothing needs to be appended.
inline constexpr const char* kTextFourthFight = "SEMI-FINAL";
inline constexpr const char* kTextFifthFight = "FIGHT FOR THE STAGE";
inline constexpr const char* kTextScorePrefix = "SCORE ";
inline constexpr const char* kTextBestPrefix = "BEST ";
// Level tiles.
inline constexpr const char* kTextSwitchOn = "ON";
// The rules have an ON and OFF pair of their own further down, so either pair can be reworded
// without changing the other.
inline constexpr const char* kTextSwitchOff = "OFF";

// The main menu.
inline constexpr const char* kTextBlank = "";
inline constexpr const char* kTextGameTitle = "HINGEFIGHT";
// Looked up by index, 0 to 6. With the size written out, an eighth name does not compile, while a
// name taken out leaves a null pointer in the last place.
inline constexpr const char* kTextModeNames[7] = {"1 PLAYER", "2 PLAYERS", "3 PLAYERS", "4 PLAYERS",
                                                  "SURVIVAL", "MINI-GAMES", "TOURNAMENT"};
// Written in capitals, apart from kTextLevelPrefix of the match scene, which reads "Level ".
inline constexpr const char* kTextLockLevelPrefix = "LEVEL ";
inline constexpr const char* kTextSlotPrefix = "PLAYER ";
inline constexpr const char* kTextSlotAbsent = "NO PLAYER";
inline constexpr const char* kTextSlotAbsentHint = "PICK ONE IN THE LIST ABOVE";
// HUMAN at index 1 moves the bots up by one against the next list: "BOT LV 2" is index 3 here and
// index 2 there. An index taken from one list must not be used in the other.
inline constexpr const char* kTextPlayerOptions[5] = {"NONE", "HUMAN", "BOT LV 1", "BOT LV 2", "BOT LV 3"};
inline constexpr const char* kTextCpuOptions[4] = {"NONE", "BOT LV 1", "BOT LV 2", "BOT LV 3"};
inline constexpr const char* kTextTeam = "TEAM";
// Each entry holds the whole label, heading included, so the text is replaced as one piece when
// the outline changes.
inline constexpr const char* kTextOutlineNames[3] = {"OUTLINE: NONE", "OUTLINE: BLACK", "OUTLINE: WHITE"};
// The slot number goes after the closing space; the titles for colours and accessories below are
// built the same way.
inline constexpr const char* kTextWeaponsTitle = "WEAPON OF PLAYER ";
inline constexpr const char* kTextRandomWeapon = "RANDOM";
inline constexpr const char* kTextUnknownWeapon = "WEAPON";
inline constexpr const char* kTextColoursTitle = "COLOURS OF PLAYER ";
inline constexpr const char* kTextSkinsTitle = "ACCESSORY OF PLAYER ";
// The same word as kTextUnknownWeapon, kept apart because one labels a button and the other stands
// in for a weapon's name.
inline constexpr const char* kTextWeaponButton = "WEAPON";
inline constexpr const char* kTextSkinButton = "HAT";
inline constexpr const char* kTextColourButton = "PAINT PARTS";
inline constexpr const char* kTextColourAllButton = "PAINT ALL";
inline constexpr const char* kTextColourHint = "TAP A PART OF THE FIGHTER TO PAINT IT";
inline constexpr const char* kTextNoAccessory = "NONE";
inline constexpr const char* kTextEditor = "MAP EDITOR";
inline constexpr const char* kTextWeaponPrefix = "WEAPON: ";
inline constexpr const char* kTextBack = "BACK";
inline constexpr const char* kTextPlay = "GO!";
inline constexpr const char* kTextMapRandom = "RANDOM MAP";
inline constexpr const char* kTextInPool = "IN RANDOM PICK";
inline constexpr const char* kTextOutOfPool = "NOT IN RANDOM PICK";
// The state is part of the label, so a switch swaps between the two whole texts. The pairs for the
// random weapon and the sticks follow the same pattern.
inline constexpr const char* kTextHealthBarsOn = "HEALTH BARS: ON";
inline constexpr const char* kTextHealthBarsOff = "HEALTH BARS: OFF";
inline constexpr const char* kTextSurvivalFields[3] = {"FIELD 1", "FIELD 2", "FIELD 3"};
inline constexpr const char* kTextSameRandomOn = "SAME RANDOM WEAPON: ON";
inline constexpr const char* kTextSameRandomOff = "SAME RANDOM WEAPON: OFF";
inline constexpr const char* kTextLeftSticksOn = "LEFT-HAND STICKS: ON";
inline constexpr const char* kTextLeftSticksOff = "LEFT-HAND STICKS: OFF";
// The text offers the other page: the constant named for players 1 and 2 reads "SHOW PLAYERS 3-4",
// and the next one does the reverse.
inline constexpr const char* kTextPagePlayers12 = "SHOW PLAYERS 3-4";
inline constexpr const char* kTextPagePlayers34 = "SHOW PLAYERS 1-2";
inline constexpr const char* kTextMiniGameLocked = "MINI-GAMES LOCKED";
// The price is plain text. If the amount charged changes, this line has to be changed by hand to
// match.
inline constexpr const char* kTextBuyMiniGames = "UNLOCK: 250 GOLD";
inline constexpr const char* kTextMiniGamesAdvert = "UNLOCK: WATCH AN ADVERT";
inline constexpr const char* kTextGoldLabel = "GOLD";
inline constexpr const char* kTextRules = "RULES";
inline constexpr const char* kTextRulesDefault = "DEFAULTS";
inline constexpr const char* kTextRuleOn = "ON";
inline constexpr const char* kTextRuleOff = "OFF";
inline constexpr const char* kTextRuleGravity = "GRAVITY";
inline constexpr const char* kTextRuleKnockOut = "INSTANT KNOCK-OUT";
inline constexpr const char* kTextRuleShield = "ENERGY SHIELD";
inline constexpr const char* kTextRuleBullets = "BULLETS HIT WALLS";
// Stands before the multiplier, so a factor of 2 reads "x2".
inline constexpr const char* kTextDamagePrefix = "x";
inline constexpr const char* kTextRuleDamage = "DAMAGE";
inline constexpr const char* kTextRuleJumpTime = "JUMP TIME";
inline constexpr const char* kTextRuleJumpForce = "JUMP FORCE";
inline constexpr const char* kTextLevelLabel = "LEVEL";
// Settings, audio, consent and quit.
inline constexpr const char* kTextSettingsOpen = "SETTINGS";
inline constexpr const char* kTextSettingsClose = "CLOSE";
inline constexpr const char* kTextAudio = "AUDIO";
inline constexpr const char* kTextDiscord = "DISCORD";
inline constexpr const char* kTextTiktok = "TIKTOK";
inline constexpr const char* kTextYoutube = "YOUTUBE";
inline constexpr const char* kTextInstagram = "INSTAGRAM";
inline constexpr const char* kTextTwitter = "TWITTER";
inline constexpr const char* kTextPrivacy = "PRIVACY";
inline constexpr const char* kTextQuit = "QUIT";
inline constexpr const char* kTextMusic = "MUSIC";
inline constexpr const char* kTextEffects = "SOUND EFFECTS";
inline constexpr const char* kTextConsentTitle = "ADVERTS AND YOUR DATA";
// One question cut by hand into three lines. The sentence runs on across the breaks, so the
// entries have to be shown together and in this order.
inline constexpr const char* kTextConsentBody[3] = {"MAY OUR ADVERT PARTNER SHOW YOU ADVERTS",
                                                   "PICKED FOR YOU FROM YOUR DATA? IF NOT, YOU",
                                                   "SEE ADVERTS THAT DO NOT USE YOUR DATA."};
inline constexpr const char* kTextConsentAccept = "YES, PICKED FOR ME";
inline constexpr const char* kTextConsentRefuse = "NO THANKS";
inline constexpr const char* kTextPrivacyPolicy = "PRIVACY POLICY";
inline constexpr const char* kTextTerms = "TERMS OF USE";
inline constexpr const char* kTextQuitQuestion = "QUIT THE GAME?";
// Kept apart from kTextQuit, although both read "QUIT": this one answers the question above.
inline constexpr const char* kTextQuitAccept = "QUIT";
inline constexpr const char* kTextQuitCancel = "STAY";
// The menu operation the consent answer calls 0.1 s after it (a refresh of the gold shown).
inline constexpr const char* kConsentFollowUp = "showGold";

// The level editor.
inline constexpr const char* kTextBlankMapName = "";  // a map without a file shows no name
inline constexpr const char* kTextMapNamePrompt = "MAP NAME";
// States the rule for names but does not enforce it. If the accepted length or characters change,
// the wording has to follow.
inline constexpr const char* kTextMapNameRefused = "USE 1 TO 64 LETTERS, DIGITS, SPACES, _ OR -";
inline constexpr const char* kTextMapNameTaken = "A MAP OF THAT NAME EXISTS";
// The size comes from the entries, so adding one lengthens the list without an error here; code
// that indexes it must keep to the new length.
inline constexpr const char* kTextEditorTools[] = {"SELECT", "ROTATE", "PICK", "BOX"};
inline constexpr const char* kTextEditorTiles = "TILES";
inline constexpr const char* kTextEditorConfirm = "ARE YOU SURE?";
inline constexpr const char* kTextEditorDelete = "DELETE THIS MAP?";
inline constexpr const char* kTextYes = "YES";
inline constexpr const char* kTextNo = "NO";
// Ten labels found by position, from SAVE at 0 to EXIT at 9. An insertion in the middle shifts
// each label after it.
inline constexpr const char* kTextEditorButtons[] = {"SAVE", "LOAD", "NEW", "COPY MAP", "DELETE", "COLOURS", "WATER",
                                                     "PLAY", "STOP", "EXIT"};
inline constexpr const char* kTextColourTop = "TOP";
inline constexpr const char* kTextColourBottom = "BOTTOM";
inline constexpr const char* kTextApply = "APPLY";
// Index 0 is clear, 1 green and 2 lava.
inline constexpr const char* kTextWaterNames[] = {"CLEAR", "GREEN", "LAVA"};

// There are 28 names, at index 0 to 27, and the position is what picks one. Related kinds are not
// always neighbours: BLINK A is 4 and BLINK B is 23. Sorting or grouping the list would put wrong
// names on tiles.
inline constexpr const char* kTextTileNames[] = {
    "GROUND", "LOOSE BOX", "BOUNCE", "PUSHER", "BLINK A", "ICE", "BUMPER", "BREAKABLE", "MOVER X", "MOVER Y",
    "SEESAW", "DAMAGE", "JOINED", "WHEEL", "TRAMPOLINE", "SWITCH", "BLOCK ON", "BLOCK OFF", "PUSH", "TURN LEFT",
    "TURN RIGHT", "HOLD", "SPAWN", "BLINK B", "CRATE", "WATER", "SKY BOTTOM", "SKY TOP"};
inline constexpr const char* kTextEditorHintPlace = "DRAG ON THE GRID TO PLACE";
inline constexpr const char* kTextEditorHintSelect = "TAP OR DRAG TILES";
inline constexpr const char* kTextEditorSpawn = "SPAWN";
inline constexpr const char* kTextEditorPlayTest = "PLAY-TEST";

}  // namespace hf::strings
