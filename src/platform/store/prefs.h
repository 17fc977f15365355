// The preference store: ints, floats and texts by key, for settings and progress.
// File prefs.json in the data directory, read at first use. Changes live in memory until
// save() (or the store's autosave, see store_system.h) writes the whole file safely.
// Reads never throw: a missing key or a value of another type gives the default.
// Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hf {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.json";

  static int get_int(std::string_view key, int def = 0);
  static void set_int(std::string_view key, int value);
  static float get_float(std::string_view key, float def = 0);
  // A value that is not finite is refused (logged); the stored one stays.
  static void set_float(std::string_view key, float value);
  static std::string get_string(std::string_view key, std::string_view def = "");
  static void set_string(std::string_view key, std::string_view value);
  static bool has_key(std::string_view key);
  static void delete_key(std::string_view key);
  static void delete_all();

  // Writes the store now; false (logged) when the write failed: the old file is then whole and
  // the changes stay in memory for the next try.
  static bool save();
  // There are changes not yet written.
  static bool dirty();
  // Drops what is in memory; the next use reads the file of the current data directory.
  static void reload();
  static std::filesystem::path file_path();
};

}  // namespace hf
