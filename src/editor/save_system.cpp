/*
 * Connects map names and file paths to the level stream. Saving encodes the level as it is given,
 * while both ways of loading go through read_path, which also brings each tile into its limits.
 * Failures are reported by return value, and a missing or refused level is logged by LoadTile, not
 * by read_path.
 */
#include "editor/save_system.h"

#include "platform/engine/log.h"
#include "platform/files/files.h"

namespace hf::SaveSystem {

bool Save(std::string_view saveName, const SaveData& level) {
  const auto path = files::level_path(saveName);
  if (!path) {
    log::error("level not saved: refused map name '", std::string(saveName), "'");
    return false;
  }
  if (!files::write_file_atomic(*path, level_file::write(level))) return false;
  log::info("level saved: ", std::string(saveName));
  log::info(std::string(saveName));
  return true;
}

level_file::ReadResult read_path(const std::filesystem::path& path) {
  level_file::ReadResult r;
  std::optional<std::string> bytes = files::read_file(path, level_file::kMaxFileBytes);
  if (!bytes) {
    // The failed read gives no reason, so a second look at the file picks the message.
    r.error = files::file_exists(path) ? "unreadable or larger than " + std::to_string(level_file::kMaxFileBytes) + " bytes"
                                       : "no such file";
    return r;
  }
  r = level_file::read(*bytes);
  if (r.level)
    for (TileData& t : r.level->tiles) t = level_file::normalised(t);
  return r;
}

std::optional<SaveData> LoadTile(std::string_view saveName) {
  const auto path = files::level_path(saveName);
  if (!path || !files::file_exists(*path)) {
    // Without a path the name was refused, so the name itself is logged.
    log::error("level file missing: ", path ? path->string() : std::string(saveName));
    return std::nullopt;
  }
  level_file::ReadResult r = read_path(*path);
  if (!r.level) log::error("level file ", path->string(), " refused: ", r.error);
  // The move is needed because a member of a local is not moved implicitly; without it the whole
  // tile list would be copied.
  return std::move(r.level);
}

}  // namespace hf::SaveSystem
