// Runs the game binary headless and reads its JSON result.
#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace hf::testing {

struct RunResult {
  int exit_code = -1;
  std::string out;
  nlohmann::json json;  // the last line of output that parses as JSON
};

// A run that names no data folder gets a fresh one of its own: runs never share one (a second
// game on a folder is refused) and never touch the user's.
inline RunResult run_game(const std::string& args) {
  std::optional<TempDir> own;
  std::string dir_flag;
  if (args.find("--data-dir") == std::string::npos) {
    own.emplace();
    dir_flag = "--data-dir '" + own->path().string() + "' ";
  }
  std::string cmd = std::string(HF_BINARY) + " --headless --log quiet " + dir_flag + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  int status = pclose(p);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < r.out.size()) {
    size_t nl = r.out.find('\n', pos);
    if (nl == std::string::npos) nl = r.out.size();
    lines.push_back(r.out.substr(pos, nl - pos));
    pos = nl + 1;
  }
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->empty() || (*it)[0] != '{') continue;
    r.json = nlohmann::json::parse(*it, nullptr, false);
    if (!r.json.is_discarded()) break;
  }
  return r;
}

// Every line of a run's output that is a JSON object (one per match of a series).
inline std::vector<nlohmann::json> result_lines(const RunResult& r) {
  std::vector<nlohmann::json> out;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line, nullptr, false));
  return out;
}

// The preference store a run left in its data folder.
inline nlohmann::json stored_prefs(const TempDir& dir) {
  std::ifstream f(dir.path() / "prefs.json");
  return nlohmann::json::parse(f, nullptr, false);
}

inline std::string write_script(const TempDir& dir, const std::string& name, const std::string& text) {
  auto path = dir.path() / name;
  std::ofstream(path) << text;
  return path.string();
}

}  // namespace hf::testing
