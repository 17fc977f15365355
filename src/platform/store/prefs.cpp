/*
 * Passes each preference call to a single JsonStore, built at the first call, and supplies the
 * caller's default when a typed read gives nothing. Setters change memory only, so a save must
 * follow.
 */
#include "platform/store/prefs.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/store/json_store.h"

namespace hf {

namespace {
store::JsonStore& prefs() {
  static store::JsonStore s(Prefs::kFileName);
  return s;
}
}  // namespace

int Prefs::get_int(std::string_view key, int def) { return prefs().get_int(key).value_or(def); }
void Prefs::set_int(std::string_view key, int value) { prefs().set(key, value); }

float Prefs::get_float(std::string_view key, float def) { return prefs().get_float(key).value_or(def); }
void Prefs::set_float(std::string_view key, float value) {
  // JSON has no infinity or NaN: the library would write null, which the flat record reader
  // refuses when the file is next loaded.
  if (!std::isfinite(value)) {
    log::error("preference '", key, "': refusing a value that is not a finite number");
    return;
  }
  prefs().set(key, value);
}

std::string Prefs::get_string(std::string_view key, std::string_view def) {
  return prefs().get_string(key).value_or(std::string(def));
}
void Prefs::set_string(std::string_view key, std::string_view value) { prefs().set(key, std::string(value)); }

// Looks at presence only: a key holding a text counts here, although get_int gives the default for
// it.
bool Prefs::has_key(std::string_view key) { return prefs().has(key); }
void Prefs::delete_key(std::string_view key) { prefs().erase(key); }
void Prefs::delete_all() { prefs().clear(); }
bool Prefs::save() { return prefs().save(); }
bool Prefs::dirty() { return prefs().dirty(); }
void Prefs::reload() { prefs().reload(); }
std::filesystem::path Prefs::file_path() { return prefs().path(); }

}  // namespace hf
