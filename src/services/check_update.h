// Tells the player that a newer version of the game is published: at start it fetches a short
// text holding the latest version number in the background (the frame never waits for it),
// compares it with the running version and shows a popup whose buttons close it or open the
// fixed store link. The popup shows at most once per process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/net/http.h"

namespace hf {

class CheckUpdate : public Behaviour<CheckUpdate> {
 public:
  std::string versionUrl;
  std::string currentVersion;
  std::string latestVersion;
  Ref<GameObject> newVersionAvailable;
  // Only https, only status 200, a few seconds and a few bytes: a version is a short text.
  net::HttpOptions options{5.0f, 256, {}};

  CheckUpdate();
  void start() override;

  void DownloadVersion(const std::string& url);
  void CompareVersions();
  // True when the comparison was already claimed in this process; otherwise claims it.
  static bool GetChecked();
  void ClosePopUp(GameObject* obj);
  // Opens the fixed store link, whatever the popup's button passes.
  void OpenURL();

  // The request is on its way.
  bool waiting() const { return waiting_; }

  // The address a new CheckUpdate fetches (a setting), for the life of the engine; empty, the
  // default, checks nothing.
  static std::string& configured_url();
  // The version of the running game, which a CheckUpdate set up without one compares.
  static std::string& running_version();
  // Certificates to trust for the check instead of the system's (a test's own server).
  static std::string& configured_ca_file();
  // Forgets the claim, as a new process would (tests).
  static void reset_checked();

 private:
  bool waiting_ = false;
};

// Two to four non-negative decimal integers separated by full stops; nullopt otherwise.
std::optional<std::vector<long long>> parse_version(std::string_view text);
// Negative, zero or positive as a is lower than, equal to or higher than b, component by
// component; an absent build or revision ranks below any present value.
int compare_versions(const std::vector<long long>& a, const std::vector<long long>& b);

}  // namespace hf
