// Levels and files shared by the level-file tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "editor/level_file.h"

namespace hf::testing {

inline TileData tile(int id, float sx, float sy, float px, float py, float rot) {
  return TileData{id, {sx, sy}, {px, py}, rot};
}

// The two tiles of data/two_tiles.hfmap (written by Mono under our library name).
inline SaveData two_tiles() { return SaveData{{tile(3, 1, 2, -4.5f, 6.25f, 90), tile(12, 3, 3, 0, -2, 270.5f)}}; }

// The five tiles of data/other_library_five_tiles.hfmap: a list of capacity 8, written by
// Mono under another library name; water and background records among them.
inline SaveData five_tiles() {
  return SaveData{{tile(0, 10, 1, 0, -1, 0), tile(18, 0.5f, 0.5f, 2, 3, 45), tile(25, 1, 1, 2, 0, 0),
                   tile(26, 0.2f, 1, 0.1f, 0.9f, 0), tile(27, 0.7f, 1, 0.3f, 0.4f, 0)}};
}

inline SaveData many_tiles(int n) {
  SaveData d;
  for (int i = 0; i < n; ++i) d.tiles.push_back(tile(i % 28, 1 + i % 3, 1, i * 0.5f, -(i % 7) * 1.0f, (i * 15) % 360));
  return d;
}

inline std::string sample_file(const std::string& name) {
  std::ifstream f(std::string(HF_LEVEL_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace hf::testing
