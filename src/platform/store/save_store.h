// The save-data package: typed values and arrays (int, float, bool, text, int and bool
// arrays) by key. File save.json in the data directory, read at first use. Each save writes
// the whole record to disk at once (safely: see json_store.h), so the package always holds
// the last state. Loads never throw: a missing key or a value of another type gives the
// default. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class SaveStore {
 public:
  static constexpr const char* kFileName = "save.json";

  static int load_int(std::string_view key, int def = 0);
  static float load_float(std::string_view key, float def = 0);
  static bool load_bool(std::string_view key, bool def = false);
  static std::string load_string(std::string_view key, std::string_view def = "");
  static std::vector<int> load_int_array(std::string_view key, std::vector<int> def = {});
  static std::vector<bool> load_bool_array(std::string_view key, std::vector<bool> def = {});

  // Each returns false (logged) when the write failed; the value is then kept in memory and
  // written by the next successful save or flush.
  static bool save(std::string_view key, int value);
  static bool save(std::string_view key, float value);
  static bool save(std::string_view key, double value) { return save(key, static_cast<float>(value)); }
  static bool save(std::string_view key, bool value);
  static bool save(std::string_view key, std::string_view value);
  static bool save(std::string_view key, const std::string& value) { return save(key, std::string_view(value)); }
  static bool save(std::string_view key, const char* value) { return save(key, std::string_view(value)); }
  static bool save(std::string_view key, const std::vector<int>& value);
  static bool save(std::string_view key, const std::vector<bool>& value);

  static bool has_key(std::string_view key);
  static bool delete_key(std::string_view key);
  // Writes the whole record when anything is unsaved (after a failed write).
  static bool flush();
  static bool dirty();
  static void reload();
  static std::filesystem::path file_path();
};

}  // namespace hf
