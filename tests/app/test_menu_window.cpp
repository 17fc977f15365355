// The real game window under a virtual X display, driven by real mouse clicks: from the menu
// to a match and back.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app/run_binary.h"
#include "menu_taps.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace hf::testing;

bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

// A virtual display of its own, gone with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 100 + static_cast<int>(getpid() % 300); n < 1000 && pid_ < 0; ++n) {
      if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      display_ = ":" + std::to_string(n);
      std::string d = display_;
      const char* argv[] = {"Xvfb", d.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
      pid_t pid = -1;
      if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
      pid_ = pid;
      for (int i = 0; i < 100 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return pid_ > 0 && run("DISPLAY=" + display_ + " xdotool getdisplaygeometry 2>/dev/null").size() > 0; }
  const std::string& name() const { return display_; }
  std::string xdotool(const std::string& args) const { return run("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }

 private:
  std::string display_;
  pid_t pid_ = -1;
};

struct Click {
  double after;  // seconds after the window showed
  menu::Point at;
};

// Starts the game in the display's window, clicks, and returns its JSON result.
RunResult play_window(const VirtualDisplay& x, const TempDir& data, double seconds, const std::vector<Click>& clicks,
                      const std::string& shot) {
  // The X11 and D-Bus libraries a real window loads keep memory until exit and are unloaded with their frames, so
  // a sanitizer build's leak check fails this run on them alone; the headless runs of the same binary keep it.
  const std::string cmd = "DISPLAY=" + x.name() +
                          " ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
                          HF_BINARY +
                          " --log quiet --window 1280x720 --data-dir '" + data.path().string() + "' --seconds " +
                          std::to_string(seconds) + " --json --screenshot '" + shot + "' 2>&1";
  auto game = std::async(std::launch::async, [cmd] {
    RunResult r;
    r.out = run(cmd);
    const size_t at = r.out.rfind("\n{");
    r.json = nlohmann::json::parse(at == std::string::npos ? r.out : r.out.substr(at + 1), nullptr, false);
    return r;
  });
  std::string window;
  for (int i = 0; i < 200 && window.empty(); ++i) {
    window = x.xdotool("search --name hingefight");
    if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (const size_t nl = window.find('\n'); nl != std::string::npos) window.resize(nl);
  EXPECT_FALSE(window.empty()) << "the game window opened";
  const auto shown = std::chrono::steady_clock::now();
  for (const Click& c : clicks) {
    std::this_thread::sleep_until(shown + std::chrono::milliseconds(static_cast<int>(c.after * 1000)));
    // Window pixels of the 1280 x 720 window: the logical frame scaled by 2/3.
    const int px = static_cast<int>(c.at.x * 2 / 3), py = static_cast<int>((1080 - c.at.y) * 2 / 3);
    x.xdotool("mousemove --window " + window + " " + std::to_string(px) + " " + std::to_string(py) + " click 1");
  }
  return game.get();
}
}  // namespace

TEST(MenuWindow, RealClicksGoFromTheMenuToAMatchAndBack) {
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing: scripts/setup installs them";
  VirtualDisplay x;
  ASSERT_TRUE(x.ready()) << "the virtual display started";
  const fs::path review = HF_MENU_REVIEW_DIR;
  fs::create_directories(review);
  const std::vector<Click> to_match = {{1.5, menu::kTwoPlayers}, {3.0, menu::kGo}};
  {
    TempDir data;
    RunResult r = play_window(x, data, 9, to_match, (review / "window_match.png").string());
    ASSERT_FALSE(r.json.is_discarded()) << r.out;
    EXPECT_EQ(r.json["scene"], 1) << r.out;
    EXPECT_EQ(r.json["setup"]["mode"], 2);
    EXPECT_EQ(r.json["slots"].size(), 2u) << "both fighters of the match";
    EXPECT_GT(fs::file_size(review / "window_match.png"), 1000u);
  }
  {
    TempDir data;
    std::vector<Click> back = to_match;
    back.push_back({7.0, menu::kPause});
    back.push_back({8.0, menu::kPauseHome});
    RunResult r = play_window(x, data, 11, back, (review / "window_back.png").string());
    ASSERT_FALSE(r.json.is_discarded()) << r.out;
    EXPECT_EQ(r.json["scene"], 0) << r.out;
    EXPECT_EQ(r.json["setup"]["mode"], 2);
    EXPECT_EQ(r.json["setup"]["types"], nlohmann::json({0, 0, -1, -1}));
  }
}
