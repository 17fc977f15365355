// The string table, part four: the keys, records and texts of the shop, the timed reward
// buttons, the version check and the notification glue.
#pragma once

namespace hf::strings {

// Preference keys of the timed reward buttons: each one's last restart in local clock ticks,
// and the multi-click button's count and limit.
inline constexpr const char* kKeyRewardTime25 = "rewardTime25";
inline constexpr const char* kKeyRewardTime50 = "rewardTime50";
inline constexpr const char* kKeyRewardTime75 = "rewardTime75";
inline constexpr const char* kKeyRewardTime100 = "rewardTime100";
inline constexpr const char* kKeyTokenSwapTime = "tokenSwapTime";
inline constexpr const char* kKeyRewardClicks = "rewardClickCount";
inline constexpr const char* kKeyRewardMaxClicks = "rewardMaxClicks";

// Save-data records of the shop.
inline constexpr const char* kRecordBackground = "background";
inline constexpr const char* kRecordBackgroundsOwned = "backgroundsOwned";

// Countdown of a locked reward button: P H A M B S C.
inline constexpr const char* kTextCountdownStart = "";
inline constexpr const char* kTextCountdownHours = ":";
inline constexpr const char* kTextCountdownMinutes = ":";
inline constexpr const char* kTextCountdownEnd = "";
inline constexpr const char* kTextRewardReady = "READY!";
inline constexpr const char* kTextRewardLocked = "WAIT";  // clicks left while the wait runs
inline constexpr const char* kTextRewardFresh = "5";      // clicks left as a period opens
inline constexpr const char* kTextRewardPrefix = "+";
inline constexpr const char* kTextRewardSuffix = " GOLD";
inline constexpr const char* kTextClicksSuffix = " LEFT";

// The shop.
inline constexpr const char* kTextShop = "SHOP";
inline constexpr const char* kTextShopTabs[4] = {"GOLD", "BACKGROUNDS", "SOCIAL", "OTHER GAMES"};
inline constexpr const char* kTextShopTitles[4] = {"FREE GOLD", "BACKGROUNDS", "FOLLOW US", "OUR OTHER GAMES"};
inline constexpr const char* kTextShopClose = "X";
inline constexpr const char* kTextBackgroundDefault = "NIGHT";
inline constexpr const char* kTextBackgroundTwo = "SUNSET";
inline constexpr const char* kTextBuyPrefix = "BUY ";
inline constexpr const char* kTextTokenSwap = "DAILY SWAP";
inline constexpr const char* kTextOtherGames = "More games are on the way.";

// The version check: the address of the latest-version text (a setting), the diagnostics,
// the placeholder a server answers with before a release is published, and the popup.
inline constexpr const char* kVersionUrl = "https://hingefight.example.org/latest-version.txt";
inline constexpr const char* kVersionCurrentPrefix = "running version ";
inline constexpr const char* kVersionLatestPrefix = "latest version ";
inline constexpr const char* kVersionSentinel = "9999.0";  // a placeholder answer, never a release
inline constexpr const char* kTextNewVersion = "A NEW VERSION IS OUT!";
inline constexpr const char* kTextUpdate = "UPDATE";
inline constexpr const char* kTextClose = "CLOSE";

// Notification glue diagnostics; the token itself is never written.
inline constexpr const char* kPushStatusFormat = "notification client unavailable, status ";
inline constexpr const char* kPushTokenLine = "notification registration token received";
inline constexpr const char* kPushMessagePrefix = "notification from ";

// Fixed names the small menu components look up.
inline constexpr const char* kMenuMusicObject = "MenuAudio";
inline constexpr const char* kOtherMusicObject = "LobbyMusic";

}  // namespace hf::strings
