// The main page's settings corner driven by scripted taps: the side panel, the audio page, a
// link (recorded, not opened, in a headless run), the consent panel's refusal, and the quit
// window cancelled, then accepted: the game ends at once with status 0.
#include <gtest/gtest.h>

#include <fstream>

#include "app/run_binary.h"
#include "menu_taps.h"

using namespace hf::testing;
using namespace hf::testing::menu;

TEST(SettingsRun, TheSidePanelOpensAudioALinkConsentAndTheQuitWindowThatEndsTheGame) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    const std::string taps = tap(1, kSettings, w, h) + tap(2.5, kPanelAudio, w, h) + tap(3.2, kAudioBack, w, h) +
                             tap(3.7, kPanelDiscord, w, h) + tap(4.2, kPanelPrivacy, w, h) +
                             tap(5.2, kConsentRefuse, w, h) + tap(5.7, kSettings, w, h) + tap(6.9, kPanelQuit, w, h) +
                             tap(7.9, kQuitStay, w, h) + tap(8.4, kSettings, w, h) + tap(9.6, kPanelQuit, w, h) +
                             tap(10.6, kQuitAccept, w, h);
    TempDir dir;
    const std::string script = write_script(dir, "taps.txt", taps);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    RunResult r = run_game("--data-dir " + dir.path().string() + " --window " + size + " --seconds 30 --json --input " + script);
    ASSERT_EQ(r.exit_code, 0) << size << ": " << r.out;
    EXPECT_EQ(r.json["scene"], 0) << size;
    EXPECT_EQ(r.json["quit"], true) << size << ": " << r.out;
    // The finger lifts off QUIT in the frame after 10.6 s and the run ends there, not after 30 s.
    EXPECT_EQ(r.json["steps"], 532) << size;
    EXPECT_EQ(r.json["links_opened"], nlohmann::json({"https://discord.gg/hingefight"})) << size;
    std::ifstream in(dir.path() / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(prefs["consentAnswer"], 0) << size << ": " << prefs;
    EXPECT_EQ(prefs["consentDecided"], 1) << size;
  }
}

TEST(SettingsRun, StayKeepsTheGameRunning) {
  TempDir dir;
  const std::string script =
      write_script(dir, "taps.txt", tap(1, kSettings) + tap(2.5, kPanelQuit) + tap(3.5, kQuitStay) + tap(4, kQuitAccept));
  RunResult r = run_game("--data-dir " + dir.path().string() + " --seconds 5 --json --input " + script);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["quit"], false) << "the window is closed: the tap where QUIT was lands on the main page";
  EXPECT_GE(r.json["steps"], 250) << "the whole 5 s";
}
