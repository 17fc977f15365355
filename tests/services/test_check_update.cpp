/*
 * Checks version parsing and comparison on plain values, then runs the whole menu check against a
 * local HTTPS server. One server is shared by the suite, while each check builds its own engine
 * and pumps frames by hand until the component stops waiting or a deadline passes. The right to
 * compare is claimed once per process, so a test that needs a fresh comparison calls reset_checked
 * first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>

#include "core/service_texts.h"
#include "core/texts.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/system/links.h"
#include "platform/system/main_thread.h"
#include "services/check_update.h"
#include "support/https_server.h"
#include "support/temp_dir.h"

using namespace hf;

namespace {

using Version = std::vector<long long>;

TEST(VersionText, ParsesTwoToFourWholeNumbers) {
  // The last case is well formed and its second part would fit a long long, so the parser has to
  // hold each part to a smaller limit.
  const std::pair<const char*, std::optional<Version>> cases[] = {
      {"1.4", Version{1, 4}},
      {"1.4.2", Version{1, 4, 2}},
      {"0.10.0.7", Version{0, 10, 0, 7}},
      {"1", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1..2", std::nullopt},
      {"1.2.", std::nullopt},
      {"-1.2", std::nullopt},
      {"1.2a", std::nullopt},
      {"", std::nullopt},
      {"<html>404</html>", std::nullopt},
      {"1.9999999999", std::nullopt},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(parse_version(text), want) << text;
}

TEST(VersionText, ComparesNumbersInOrderAndAnAbsentPartRanksBelowAPresentOne) {
  // (running, published, sign of running - published)
  const std::tuple<Version, Version, int> cases[] = {
      {{1, 4, 2}, {1, 4, 10}, -1}, {{1, 4}, {1, 4, 0}, -1},     {{1, 4, 0}, {1, 4}, 1},
      {{1, 4, 2}, {1, 4, 2}, 0},   {{2, 0}, {1, 9, 9, 9}, 1},   {{1, 4, 2, 0}, {1, 4, 2}, 1},
      {{1, 4, 2}, {1, 4, 2, 1}, -1}, {{1, 3, 9}, {1, 4}, -1},   {{0, 1}, {0, 1}, 0},
  };
  // Parts are compared from the left and length decides only when the shared parts are equal: 1.4
  // ranks below 1.4.0, yet 2.0 ranks above 1.9.9.9.
  for (const auto& [a, b, sign] : cases) {
    const int c = compare_versions(a, b);
    // Only the sign of the result is part of the contract, so any positive or negative value is
    // reduced to 1 or -1.
    EXPECT_EQ((c > 0) - (c < 0), sign) << a.size() << " against " << b.size();
  }
}

struct VersionCheck : ::testing::Test {
  static inline std::unique_ptr<hf::testing::TempDir> dir;
  static inline std::unique_ptr<hf::testing::LocalHttpsServer> server;
  static void SetUpTestSuite() {
    dir = std::make_unique<hf::testing::TempDir>();
    server = std::make_unique<hf::testing::LocalHttpsServer>(dir->path());
  }
  static void TearDownTestSuite() {
    // The server runs from files in the directory, so it is stopped before the directory is
    // removed.
    server.reset();
    dir.reset();
  }
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no check runs against a server that has no
    // port.
    ASSERT_TRUE(server->up()) << "the local HTTPS server did not start";
    net::set_client(nullptr);  // the real client
  }

  struct Outcome {
    bool popup = false;
    bool waited_across_frames = false;  // frames ran while the answer was on its way
  };

  // A menu's version check of the running 1.4.2 against one path, frame by frame.
  Outcome check(const std::string& path) {
    // Without this, the claim made by an earlier check in the same process would keep the
    // comparison from happening.
    CheckUpdate::reset_checked();
    Engine eng;
    main_thread::ensure_installed();
    GameObject* popup = eng.create_object("Popup");
    popup->set_active(false);
    // Set before the component exists, so the address is in place whenever it begins its check.
    CheckUpdate::configured_url() = server->url(path);
    GameObject* holder = eng.create_object("CheckUpdate");
    auto* check = holder->add_component<CheckUpdate>();
    check->currentVersion = "1.4.2";
    check->newVersionAvailable = popup;
    // The /slow path sleeps for 6 s, so the client gives up well before the answer 9.9.9, which
    // would count as newer.
    check->options.timeout_s = 2;
    check->options.ca_file = server->cert();
    Outcome out;
    eng.run_step_frame();
    // Still waiting after a whole frame shows that the request did not block that frame.
    out.waited_across_frames = check->waiting();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (check->waiting() && std::chrono::steady_clock::now() < deadline) {
      eng.run_step_frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(check->waiting()) << path << " never ended";
    eng.run_step_frame();
    out.popup = popup->active_self();
    net::wait_idle(5);
    return out;
  }
};

TEST_F(VersionCheck, ANewerPublishedVersionShowsThePopupAndAnythingElseEndsQuietly) {
  // (path, popup)
  const std::pair<const char*, bool> cases[] = {
      {"/newer", true},    {"/shorter", false}, {"/longer", true},  {"/equal", false}, {"/older", false},
      {"/sentinel", false}, {"/missing", false}, {"/huge", false},   {"/slow", false},
  };
  for (auto [path, popup] : cases) {
    const Outcome o = check(path);
    EXPECT_EQ(o.popup, popup) << path;
    EXPECT_TRUE(o.waited_across_frames) << path << ": the frame waited for the answer";
  }
}

TEST_F(VersionCheck, ThePopupShowsOncePerProcessAndOpensOnlyTheStoreLink) {
  EXPECT_TRUE(check("/newer").popup);
  // The menu entered again in the same process: the comparison has been claimed.
  Engine eng;
  main_thread::ensure_installed();
  std::vector<std::string> opened;
  // The hook records each link that is opened, so the test can compare the full list with the one
  // store link.
  set_link_hook([&opened](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  GameObject* popup = eng.create_object("Popup");
  popup->set_active(false);
  auto* check = eng.create_object("CheckUpdate")->add_component<CheckUpdate>();
  check->currentVersion = "1.4.2";
  check->newVersionAvailable = popup;
  check->options.ca_file = server->cert();
  // The same answer did show the popup above. Waiting for the client to go idle and then running
  // three frames gives this one time to be handled, so a hidden popup is not merely an early
  // reading.
  check->DownloadVersion(server->url("/newer"));
  net::wait_idle(5);
  for (int i = 0; i < 3; ++i) eng.run_step_frame();
  EXPECT_FALSE(popup->active_self());
  check->OpenURL();
  EXPECT_EQ(opened, (std::vector<std::string>{strings::kStoreLink}));
  popup->set_active(true);
  check->ClosePopUp(popup);
  eng.run_step_frame();
  EXPECT_FALSE(popup->active_self());
  // Closing takes the checking component away as well as hiding the popup.
  EXPECT_EQ(eng.find_object_of_type<CheckUpdate>(true), nullptr);
}

TEST_F(VersionCheck, OnlyHttpsAddressesAreFetched) {
  for (const char* url : {"http://127.0.0.1:1/newer", "ftp://example.org/v", "file:///etc/passwd", ""}) {
    // The claim is renewed for each address, so a quiet end comes from the refused address and not
    // from a claim already spent.
    CheckUpdate::reset_checked();
    Engine eng;
    main_thread::ensure_installed();
    GameObject* popup = eng.create_object("Popup");
    popup->set_active(false);
    auto* check = eng.create_object("CheckUpdate")->add_component<CheckUpdate>();
    check->currentVersion = "0.1";
    check->newVersionAvailable = popup;
    check->DownloadVersion(url);
    for (int i = 0; i < 3; ++i) eng.run_step_frame();
    EXPECT_FALSE(check->waiting()) << url;
    EXPECT_FALSE(popup->active_self()) << url;
    // A hidden popup alone would not prove that nothing was taken in; the empty text does.
    EXPECT_TRUE(check->latestVersion.empty()) << url;
  }
}

}  // namespace
