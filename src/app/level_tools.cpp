/*
 * Does two one-shot jobs on a level file: prints its tiles as JSON, or writes them out again. Both
 * start from the same read, which refuses a bad file and drops tiles whose template id is not
 * valid, so neither output holds such a tile. The job is found by scanning the raw arguments, and
 * its outcome is the exit status: 0 done, 1 file refused or not written, 2 arguments missing.
 */
#include "app/level_tools.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "assets/tiles/tile_templates.h"
#include "editor/save_system.h"
#include "platform/files/files.h"

namespace hf::app {

namespace {
// The level of a file, its records without a template left out (each one told on stderr).
std::optional<SaveData> read_level(const std::string& path) {
  level_file::ReadResult r = SaveSystem::read_path(path);
  if (!r.level) {
    std::fprintf(stderr, "hingefight: %s: %s\n", path.c_str(), r.error.c_str());
    return std::nullopt;
  }
  // Only the tiles go into the copy, in the order they were read.
  SaveData kept;
  for (const TileData& t : r.level->tiles) {
    if (assets::tiles::valid_id(t.id))
      kept.tiles.push_back(t);
    else
      std::fprintf(stderr, "hingefight: %s: tile skipped: no template for id %d\n", path.c_str(), t.id);
  }
  return kept;
}
}  // namespace

void register_level_tools() {
  register_game_flag({"level-info", "FILE", "print a level file's tiles as JSON and exit (1: refused)"});
  register_game_flag({"level-rewrite", "IN OUT", "read a level file and write it again with our writer, then exit"});
}

// Works on the raw arguments because parse_options would take IN as the value of --level-rewrite
// and then reject OUT as an unexpected argument.
std::optional<int> run_level_tool(const std::vector<std::string>& args) {
  // The tool takes the arguments after its flag; the run's other flags (--headless, --log) have
  // no effect on it.
  size_t at = 0;
  while (at < args.size() && args[at] != "--level-info" && args[at] != "--level-rewrite") ++at;
  if (at == args.size()) return std::nullopt;
  const bool info = args[at] == "--level-info";
  const size_t want = info ? 1 : 2;
  // For "--level-rewrite a" the sum is 2 - 0 - 1 = 1, less than the 2 wanted. Arguments beyond the
  // wanted ones are ignored.
  if (args.size() - at - 1 < want) {
    std::fprintf(stderr, info ? "hingefight: --level-info needs one level file\n"
                              : "hingefight: --level-rewrite needs a level file to read and one to write\n");
    return 2;
  }
  const std::string& in = args[at + 1];
  std::optional<SaveData> level = read_level(in);
  if (!level) return 1;
  if (info) {
    nlohmann::json tiles = nlohmann::json::array();
    for (const TileData& t : level->tiles)
      tiles.push_back({{"id", t.id},
                       {"x", t.position[0]},
                       {"y", t.position[1]},
                       {"rotation", t.rotation},
                       {"scale", {t.scale[0], t.scale[1]}}});
    std::cout << nlohmann::json{{"tiles", tiles}}.dump() << std::endl;
    return 0;
  }
  const std::string& out = args[at + 2];
  if (!files::write_file_atomic(out, level_file::write(*level))) {
    std::fprintf(stderr, "hingefight: %s: could not be written\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace hf::app
