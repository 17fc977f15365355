// What the game asks of the device: its language, whether it is online, and the local wall
// clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

// The device language as an English name ("French", "German", "Serbo-Croatian", "English",
// "ChineseSimplified"...), from the locale (LC_ALL, then LC_MESSAGES, then LANG), or
// "Unknown". The override, when set, wins.
std::string system_language();
void set_language_override(std::optional<std::string> language);
// The English name of a locale text such as "fr_FR.UTF-8" or "pt-BR"; "Unknown" when the
// language is not one the game knows (the C and POSIX locales among them).
std::string language_from_locale(std::string_view locale);

// True when a network interface other than the loopback is up with an address. The override
// (the --online and --offline flags) wins when set.
bool network_reachable();
void set_network_override(std::optional<bool> online);

// Local wall-clock time in ticks of 100 ns since 0001-01-01 00:00. It reads the device clock:
// only for waits that must survive a restart (the menu's reward timers), never game logic.
int64_t local_ticks_now();
// Moves the clock that local_ticks_now() reads by a number of seconds, as a user who sets the
// device clock does (tests of the menu's waits across restarts).
void set_clock_shift_seconds(int64_t seconds);
// Ticks of a moment given as Unix seconds and 100 ns ticks within the second, shifted by the
// local offset from UTC in seconds.
int64_t ticks_from_unix(int64_t unix_seconds, int64_t sub_second_ticks, int64_t utc_offset_seconds);
inline constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks at 1970-01-01 00:00.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace hf
