/*
 * Fetches a published version text, compares it with the running version and activates a notice
 * object when the published one is newer. start fills in the settings and makes no request when
 * the URL is empty. The answer arrives in a callback that stores the text and hands over to
 * CompareVersions, which does nothing further if either version fails to parse. A flag shared by
 * the whole process lets one comparison through until reset_checked clears it.
 */
#include "services/check_update.h"

#include <atomic>
#include <charconv>

#include "core/service_texts.h"
#include "core/texts.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/system/links.h"

namespace hf {

namespace {
std::atomic<bool> g_version_checked{false};

// Off (empty) unless the game sets it: tests and headless runs contact nothing.
struct VersionUrlSetting {
  std::string url, version, ca_file;
};

// Surrounding white space (a trailing newline of the published file) is not part of it.
std::string_view trimmed(std::string_view s) {
  const char* ws = " \t\r\n";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  // For " 1.2\n" the first kept index is 1 and the last is 3, which gives a length of 3.
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

// Accepts two to four numbers separated by dots: "1.20.3" gives {1, 20, 3}, while "1", "1..2" and
// "1.2." give nullopt.
std::optional<std::vector<long long>> parse_version(std::string_view text) {
  std::vector<long long> parts;
  size_t at = 0;
  while (true) {
    const size_t dot = text.find('.', at);
    const std::string_view part = text.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
    // Nine digits at most keep each number far below the overflow limit of long long.
    if (part.empty() || part.size() > 9) return std::nullopt;
    long long v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // from_chars stops at the first non-digit without an error, so the test of end is what rejects
    // "2b". It also reads a minus sign, hence the test for negative values.
    if (ec != std::errc() || end != part.data() + part.size() || v < 0) return std::nullopt;
    parts.push_back(v);
    if (parts.size() > 4) return std::nullopt;
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  if (parts.size() < 2) return std::nullopt;
  return parts;
}

// Parts compare as numbers, so 1.10 is newer than 1.9. When the shared parts are equal the longer
// version is the newer: 1.2.0 comes after 1.2.
int compare_versions(const std::vector<long long>& a, const std::vector<long long>& b) {
  for (size_t i = 0; i < 4; ++i) {
    const bool has_a = i < a.size(), has_b = i < b.size();
    if (!has_a && !has_b) return 0;
    if (has_a != has_b) return has_a ? 1 : -1;
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

std::string& CheckUpdate::configured_url() { return engine().service<VersionUrlSetting>().url; }
std::string& CheckUpdate::running_version() { return engine().service<VersionUrlSetting>().version; }
std::string& CheckUpdate::configured_ca_file() { return engine().service<VersionUrlSetting>().ca_file; }
void CheckUpdate::reset_checked() { g_version_checked = false; }

CheckUpdate::CheckUpdate() : versionUrl(strings::kVersionUrl) {}

void CheckUpdate::start() {
  // Replaces the constructor's value even when the setting is empty, whereas the version and the
  // certificate file are filled in only if still unset.
  versionUrl = configured_url();
  if (currentVersion.empty()) currentVersion = running_version();
  if (options.ca_file.empty()) options.ca_file = configured_ca_file();
  if (versionUrl.empty()) return;
  DownloadVersion(versionUrl);
}

void CheckUpdate::DownloadVersion(const std::string& url) {
  waiting_ = true;
  Ref<CheckUpdate> self(this);
  net::http_get_text(url, options, [self](net::HttpResult r) {
    // The component may be destroyed while the request runs; its answer is then dropped.
    if (!self) return;
    self->waiting_ = false;
    // Only a whole answer of status 200 is a version; anything else leaves the text empty,
    // which does not parse, so the check ends quietly.
    self->latestVersion = r.ok ? r.body : std::string();
    if (!r.ok) log::info("version check: ", r.message.empty() ? "no answer" : r.message);
    self->CompareVersions();
  });
}

// Asking also marks the check as done: exchange returns the old flag and sets it in one step, so
// the first call gives false and later ones true.
bool CheckUpdate::GetChecked() { return g_version_checked.exchange(true); }

void CheckUpdate::CompareVersions() {
  if (GetChecked()) return;
  log::info(strings::kVersionCurrentPrefix, currentVersion);
  const std::string_view latest = trimmed(latestVersion);
  // The published text is outside input: only a short, printable version is written out.
  log::info(strings::kVersionLatestPrefix, latest.size() <= 32 && parse_version(latest) ? latest : "(not a version)");
  const auto running = parse_version(trimmed(currentVersion));
  const auto published = parse_version(latest);
  if (!running || !published) return;
  // A published text equal to kVersionSentinel does not raise the notice, however it compares.
  if (compare_versions(*running, *published) < 0 && latest != strings::kVersionSentinel && newVersionAvailable)
    newVersionAvailable->set_active(true);
}

void CheckUpdate::ClosePopUp(GameObject* obj) {
  if (obj) obj->set_active(false);
  // Removes this component alone; its game object stays.
  destroy(this);
}

void CheckUpdate::OpenURL() { open_link(strings::kStoreLink); }

}  // namespace hf
