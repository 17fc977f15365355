/*
 * Passes typed loads and saves to a single JsonStore, built at the first call. Loads fall back to
 * the caller's default, while the save overloads end in put(), which changes the record and writes
 * it out before returning. A failed write leaves the record dirty, and flush() can then try again.
 */
#include "platform/store/save_store.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/store/json_store.h"

namespace hf {

namespace {
store::JsonStore& package() {
  static store::JsonStore s(SaveStore::kFileName);
  return s;
}
// Every call writes the entire record, not just this key: saving ten keys one by one writes the
// file ten times.
bool put(std::string_view key, store::Json value) {
  package().set(key, std::move(value));
  return package().save();
}
}  // namespace

int SaveStore::load_int(std::string_view key, int def) { return package().get_int(key).value_or(def); }
float SaveStore::load_float(std::string_view key, float def) { return package().get_float(key).value_or(def); }
bool SaveStore::load_bool(std::string_view key, bool def) { return package().get_bool(key).value_or(def); }
std::string SaveStore::load_string(std::string_view key, std::string_view def) {
  return package().get_string(key).value_or(std::string(def));
}
std::vector<int> SaveStore::load_int_array(std::string_view key, std::vector<int> def) {
  // A stored empty array is a value too and is returned as such; def is used only when the key is
  // missing or an element has another type.
  if (auto v = package().get_int_array(key)) return std::move(*v);
  return def;
}
std::vector<bool> SaveStore::load_bool_array(std::string_view key, std::vector<bool> def) {
  if (auto v = package().get_bool_array(key)) return std::move(*v);
  return def;
}

bool SaveStore::save(std::string_view key, int value) { return put(key, value); }
bool SaveStore::save(std::string_view key, float value) {
  // Stopped before put(), so neither the value in memory nor the file changes.
  if (!std::isfinite(value)) {
    log::error("save data '", key, "': refusing a value that is not a finite number");
    return false;
  }
  return put(key, value);
}
bool SaveStore::save(std::string_view key, bool value) { return put(key, value); }
bool SaveStore::save(std::string_view key, std::string_view value) { return put(key, std::string(value)); }
bool SaveStore::save(std::string_view key, const std::vector<int>& value) { return put(key, value); }
bool SaveStore::save(std::string_view key, const std::vector<bool>& value) { return put(key, value); }

bool SaveStore::has_key(std::string_view key) { return package().has(key); }
bool SaveStore::delete_key(std::string_view key) {
  // Deleting an absent key counts as success and causes no write.
  if (!package().has(key)) return true;
  package().erase(key);
  return package().save();
}
// True without touching the disk when nothing is unsaved, so frequent calls cost little.
bool SaveStore::flush() { return !package().dirty() || package().save(); }
bool SaveStore::dirty() { return package().dirty(); }
void SaveStore::reload() { package().reload(); }
std::filesystem::path SaveStore::file_path() { return package().path(); }

}  // namespace hf
