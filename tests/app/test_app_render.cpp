/*
 * Runs the built game as a child process under SDL's dummy drivers and judges it by its exit code,
 * stderr and screenshot. Scripts, game data and captured stderr share the fixture's directory,
 * which `SetUp` must create before the shell can redirect into it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

struct GameRun {
  int code;
  std::string err;
};

// Runs the game with arguments; stderr is kept for the checks.
GameRun run_game(const std::string& args, const fs::path& dir) {
  fs::path err = dir / "stderr.txt";
  std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HF_LOG=warn '") + HF_GAME_BINARY +
                    "' --data-dir '" + (dir / "data").string() + "' " + args + " 2> '" + err.string() + "'";
  int status = std::system(cmd.c_str());
  std::ifstream f(err);
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A game killed by a signal has no exit status; -1 keeps it apart from the expected codes 0 and
  // 2.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

struct AppTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    dir = fs::temp_directory_path() / ("hf_app_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};
}  // namespace

TEST_F(AppTest, HeadlessRunWritesAScreenshotOfTheMenu) {
  fs::path shot = dir / "shot.png";
  std::ofstream(dir / "sticks.txt") << "# push and let go\n0 0 1 0\n0.5 0 release\n";
  GameRun r = run_game("--headless --scene 0 --steps 50 --input '" + (dir / "sticks.txt").string() + "' --screenshot '" +
                       shot.string() + "'",
                   dir);
  ASSERT_EQ(r.code, 0) << r.err;
  SDL_Surface* raw = IMG_Load(shot.string().c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // Fixes the format at four bytes a pixel, which the `Uint32` reads below rely on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(s->w, 1280);
  EXPECT_EQ(s->h, 720);
  // Not one flat colour: the menu's buttons, texts and locks give many colours.
  std::set<Uint32> colours;
  // Every seventh pixel both ways gives 183 x 103 samples. `pitch` is in bytes, hence the division
  // by 4 to step whole rows.
  for (int y = 0; y < s->h; y += 7)
    for (int x = 0; x < s->w; x += 7) colours.insert(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
  EXPECT_GT(colours.size(), 40u);
  SDL_FreeSurface(s);
}

TEST_F(AppTest, BadInputScriptExitsTwoNamingTheLine) {
  std::ofstream(dir / "bad.txt") << "0 0 1 0\n\n1 3 0 0\n";
  GameRun r = run_game("--headless --steps 5 --input '" + (dir / "bad.txt").string() + "'", dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
  GameRun missing = run_game("--headless --steps 5 --input '" + (dir / "none.txt").string() + "'", dir);
  EXPECT_EQ(missing.code, 2);
}
