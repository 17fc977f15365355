// One store file: a JSON object of values by key, kept in memory and written whole.
// Shared by the preference store and the save-data package.
//
// What a player's data can rely on:
// - a save writes a temporary file, syncs it and renames it over the old one, after keeping
//   the old one (when it was good) as <file>.bak;
// - a damaged file (cut short, not JSON, too large) is reported in the log and read up to the
//   fault, the missing values coming from the .bak copy; it is never overwritten except by a
//   good save, and the .bak copy is then left as it was;
// - a value of another type than the one asked reads as the caller's default, is reported,
//   and also keeps the .bak copy from being replaced by that file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hf::store {

using Json = nlohmann::json;

// Largest store file read, in bytes.
inline constexpr size_t kMaxStoreBytes = 8u << 20;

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
  template <class T, class Convert>
  std::optional<T> typed(std::string_view key, const char* wanted, Convert convert);

  std::string file_name_;
  Json values_ = Json::object();
  bool loaded_ = false;
  uint64_t generation_ = 0;
  bool dirty_ = false;
  // The file on disk is a good copy worth keeping as the backup at the next save.
  bool file_good_ = true;
  std::set<std::string, std::less<>> reported_;
};

// Reads a JSON object document as far as it is valid: every member whose value is complete
// before the first fault. complete is false when there was a fault (or the document is not
// an object).
struct PrefixRead {
  Json values = Json::object();
  bool complete = false;
  std::string fault;
};
PrefixRead read_object_prefix(std::string_view text);

}  // namespace hf::store
