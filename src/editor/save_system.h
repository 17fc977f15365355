// The level store: one level file per map name in the level folder. Saving replaces a file
// only once the new one is whole; loading refuses a damaged file whole and says why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editor/level_file.h"

namespace hf::SaveSystem {

// Writes the level under the map name; false (logged) for a refused name or a failed write,
// and the old file of that name is then untouched.
bool Save(std::string_view saveName, const SaveData& level);

// The level of that map name, its records normalised; nullopt (logged) when the file is
// missing or refused.
std::optional<SaveData> LoadTile(std::string_view saveName);

// The level in any file (the command-line tools), its records normalised.
level_file::ReadResult read_path(const std::filesystem::path& path);

}  // namespace hf::SaveSystem
