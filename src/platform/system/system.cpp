/*
 * Answers questions about the device from the environment, the network interfaces and the system
 * clock. Language and network each have a process-wide override that is looked at first; setting
 * it to an empty optional brings the device's own answer back. The clock has a shift instead,
 * added to each reading.
 */
#include "platform/system/system.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace hf {

namespace {

std::optional<std::string>& language_override() {
  static std::optional<std::string> v;
  return v;
}
std::optional<bool>& network_override() {
  static std::optional<bool> v;
  return v;
}

struct LanguageCode {
  const char* code;
  const char* name;
};
// ISO 639-1 codes (and the old ones some systems still use) to the names the game compares.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "Serbo-Croatian"},
    {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"}, {"sh", "Serbo-Croatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string language_from_locale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or language-territory.
  size_t end = locale.find_first_of("_-.@");
  std::string code;
  // Without a separator, end is npos and substr takes the whole text. "pt-BR" gives "pt"; "C"
  // gives "c", which is not in the table and ends as "Unknown".
  for (char c : locale.substr(0, end)) code.push_back(lower(c));
  // Chinese is not in the table because the language code alone does not decide the name.
  // "zh_TW.UTF-8" leaves the territory "tw", so traditional; a bare "zh" leaves it empty, so
  // simplified.
  if (code == "zh") {
    std::string territory;
    if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
      std::string_view rest = locale.substr(end + 1);
      for (char c : rest.substr(0, rest.find_first_of(".@"))) territory.push_back(lower(c));
    }
    bool traditional = territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (auto& l : kLanguages)
    if (code == l.code) return l.name;
  return "Unknown";
}

std::string system_language() {
  if (language_override()) return *language_override();
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that is not empty decides, even if its language is unknown: LC_ALL=C with
    // LANG=fr_FR.UTF-8 gives "Unknown".
    if (v && *v) return language_from_locale(v);
  }
  return "Unknown";
}

void set_language_override(std::optional<std::string> language) { language_override() = std::move(language); }

bool network_reachable() {
  if (network_override()) return *network_override();
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
      continue;
    if (a->ifa_addr->sa_family == AF_INET) up = true;
    if (a->ifa_addr->sa_family == AF_INET6) {
      // A link-local address alone comes with any cable and reaches no server.
      auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
      // A plain assignment loses nothing: the loop goes on only while up is false.
      up = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
    }
  }
  ::freeifaddrs(list);
  return up;
}

void set_network_override(std::optional<bool> online) { network_override() = online; }

int64_t ticks_from_unix(int64_t unix_seconds, int64_t sub_second_ticks, int64_t utc_offset_seconds) {
  // The offset is added in seconds, before scaling: second 1 with 5 ticks at offset 3600 is 3601 *
  // 10,000,000 + 5 ticks past the epoch constant.
  return kUnixEpochTicks + (unix_seconds + utc_offset_seconds) * kTicksPerSecond + sub_second_ticks;
}

namespace {
// Atomic, so one thread may set the shift while another reads the time.
std::atomic<int64_t> g_clock_shift_s{0};
}

void set_clock_shift_seconds(int64_t seconds) { g_clock_shift_s = seconds; }

int64_t local_ticks_now() {
  using namespace std::chrono;
  auto now = system_clock::now().time_since_epoch();
  auto secs = duration_cast<seconds>(now);
  // What is left below the second, in units of 100 ns: 0.25 s is 250,000,000 ns, or 2,500,000
  // ticks.
  int64_t sub = duration_cast<nanoseconds>(now - secs).count() / 100;
  std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm local{};
  // Fills tm_gmtoff with the offset in force at this moment, daylight saving included.
  localtime_r(&t, &local);
  return ticks_from_unix(secs.count(), sub, local.tm_gmtoff) + g_clock_shift_s.load() * kTicksPerSecond;
}

}  // namespace hf
