// The persistent data directory and the files under it. Everything the game keeps on disk
// (stores and level files) goes through here: names are checked, every path is proven to lie
// inside its folder, and writes replace a file only once the new copy is whole on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf::files {

// Level files: one file per map in this folder of the data directory.
inline constexpr std::string_view kLevelFolder = "levels";
inline constexpr std::string_view kLevelExtension = ".hfmap";
// Longest map name a level file may carry.
inline constexpr size_t kMaxMapNameLength = 64;

// Sets the data directory (made absolute, created when missing). Stores reload from the new
// directory at their next use.
void set_data_dir(std::filesystem::path dir);
// The data directory; by default the user's ($XDG_DATA_HOME/hingefight or
// ~/.local/share/hingefight), created when missing.
const std::filesystem::path& data_dir();
// Raised by every set_data_dir, so that a store can tell its directory has changed.
uint64_t data_dir_generation();
// The level folder under the data directory, created when missing.
std::filesystem::path level_dir();

// Names of the regular files (no links, no folders) in dir whose name ends in ext and has
// something before it, sorted by name in byte order. Empty when dir is missing.
std::vector<std::string> list_files(const std::filesystem::path& dir, std::string_view ext);
// Map names (file names without the extension) of the level folder's files, in the one order
// every listing uses; files whose name is not a valid map name are left out.
std::vector<std::string> list_levels();

// Why a read gave nothing.
enum class ReadFault { None, Missing, NotRegular, TooLarge, Unreadable };
struct ReadFailure {
  ReadFault fault = ReadFault::None;
  std::string message;  // one line naming the file and the cause
};
// The whole content of a regular file, or nullopt when it is missing, not a regular file,
// unreadable or larger than cap bytes. A link is refused. Without failure, the last three
// are logged; with it, they are described there for the caller to report. Never blocks on a
// pipe or device and never reads more than cap bytes, whatever the file does meanwhile.
std::optional<std::string> read_file(const std::filesystem::path& path, size_t cap, ReadFailure* failure = nullptr);
// The same for a path the user named (a link is followed), reporting through failure.
std::optional<std::string> read_user_file(const std::filesystem::path& path, size_t cap, ReadFailure& failure);
// Writes a temporary file beside path, syncs it, then renames it over path and syncs the
// folder: path holds either the old content or the new one, never a mix. False (logged) on
// any failure; the old file is then untouched.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);
// Removes a regular file; false when it was not there or could not be removed.
bool delete_file(const std::filesystem::path& path);
// Empty when a file can be written at path (an existing regular file writable by us, or a new
// one in an existing folder: checked by creating it and removing it again); otherwise why not.
std::string check_writable_file(const std::filesystem::path& path);
bool file_exists(const std::filesystem::path& path);

// Claims the data directory for this process until it ends: the folder must exist (it is
// created when missing), be a folder this process can write in, and not be claimed by another
// running game. Then removes the temporary files interrupted saves left in it and in its level
// folder. Empty on success, otherwise what is wrong, in one line.
std::string claim_data_dir();
// Removes leftover temporary files of writes (names ending in .tmp-PID or .tmp-PID-N) from dir;
// returns how many. Only safe while no other process writes there (see claim_data_dir).
int remove_leftover_temporaries(const std::filesystem::path& dir);
// A temporary file of write_file_atomic or of a store's backup, by its name.
bool is_temporary_name(std::string_view name);

// Keeps path out of the way under a name that says why and when: <name>.<reason>-<UTC time>,
// with -2, -3... added when that name is taken. Never overwrites anything. move false keeps
// path in place and makes the copy a second link to it (or a copy). The new path, or nullopt
// (logged) when nothing could be kept aside.
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& path, std::string_view reason, bool move);

// 1 to 64 characters, each a letter, digit, space, '_' or '-'.
bool valid_map_name(std::string_view name);
// dir / name when name is one plain file name that stays inside dir (no separator, not "."
// or "..", no NUL) and is not a symbolic link; nullopt otherwise.
std::optional<std::filesystem::path> child_path(const std::filesystem::path& dir, std::string_view name);
// The level file of a map name, or nullopt for a name valid_map_name refuses.
std::optional<std::filesystem::path> level_path(std::string_view map_name);

namespace testing {
// Makes the next atomic writes stop after the temporary file is written and synced, as if the
// program died just before the rename. The write reports failure and leaves the temporary file.
void set_fail_before_rename(bool fail);
}  // namespace testing

}  // namespace hf::files
