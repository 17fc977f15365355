// One store file: a JSON object of values by key, kept in memory and written whole.
// Shared by the preference store and the save-data package.
//
// What a player's data can rely on:
// - a save writes a temporary file, syncs it and renames it over the old one, after keeping
//   the old one (when it was good) as <file>.bak;
// - a file that cannot be read whole (unreadable, not a file, too large, not JSON, cut short,
//   not a flat record: see flat_record.h) is moved aside as <file>.<reason>-<UTC time>, never
//   deleted or written over, and the log says so; the members the reader vouches for are
//   kept, what they lack comes from the .bak copy (moved aside in turn when it is bad too),
//   and the result is saved at once as the new file;
// - a value of another type than the one asked reads as the caller's default, is reported,
//   the file is kept aside as it is (a second link), and the .bak copy is not replaced by it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/flat_record.h"

namespace hf::store {

class JsonStore {
 public:
  explicit JsonStore(std::string file_name) : file_name_(std::move(file_name)) {}

  // The value of key, or nullptr.
  const Json* find(std::string_view key);
  bool has(std::string_view key) { return find(key) != nullptr; }
  void set(std::string_view key, Json value);
  void erase(std::string_view key);
  void clear();
  // Writes the whole record now; false (logged) when the write failed, the data then stays in
  // memory and marked unsaved.
  bool save();
  bool dirty() const { return dirty_; }
  // Forgets what is in memory and reads the file again at the next use.
  void reload() { loaded_ = false; }
  std::filesystem::path path() const;
  std::filesystem::path backup_path() const;

  // Typed reads: nullopt for a missing value or one of another type (reported once per key).
  std::optional<int> get_int(std::string_view key);
  std::optional<float> get_float(std::string_view key);
  std::optional<bool> get_bool(std::string_view key);
  std::optional<std::string> get_string(std::string_view key);
  std::optional<std::vector<int>> get_int_array(std::string_view key);
  std::optional<std::vector<bool>> get_bool_array(std::string_view key);

 private:
  void ensure_loaded();
  void load();
  void report_wrong_type(std::string_view key, const char* wanted);
  bool move_aside(const std::filesystem::path& file, const std::string& reason, const std::string& fault, size_t kept);
  template <class T, class Convert>
  std::optional<T> typed(std::string_view key, const char* wanted, Convert convert);

  std::string file_name_;
  Json values_ = Json::object();
  bool loaded_ = false;
  uint64_t generation_ = 0;
  bool dirty_ = false;
  // The file on disk is a good copy worth keeping as the backup at the next save.
  bool file_good_ = true;
  // Not empty: the reason a bad main file (or backup) still lies where it is, because it could
  // not be moved aside; it is moved before anything is written in its place.
  std::string main_in_the_way_, backup_in_the_way_;
  bool wrong_type_kept_ = false;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace hf::store
