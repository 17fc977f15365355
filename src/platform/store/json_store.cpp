/*
 * Loads one record into memory at first use, answers reads and changes from that copy, and writes
 * it back whole on save. Reads, changes and saves first pass through ensure_loaded, which loads
 * again when the data folder has changed. A whole main file is taken as it stands; otherwise its
 * gaps are filled from the backup and the result is saved. Flags set by loading or by a
 * wrong-typed read decide whether the next save may replace the backup.
 */
#include "platform/store/json_store.h"

#include <unistd.h>

#include <cmath>
#include <limits>

#include "platform/engine/log.h"
#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace hf::store {

namespace {

const char* kind_of(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "nothing";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an int";
    case Json::value_t::number_float: return "a float";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    default: return "an object";
  }
}

// Unsigned is tested first because the library's is_number_integer is also true for unsigned
// values, and a large one read as int64_t could wrap. With a 32-bit int, 3000000000 fails the
// first range check, while -5 takes the signed path. A float such as 3.0 is refused.
std::optional<int> as_int(const Json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    return std::nullopt;
  }
  if (!v.is_number_integer()) return std::nullopt;
  auto i = v.get<int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<float> as_float(const Json& v) {
  // A whole number written by hand in place of a float is still the number meant.
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  // The range is checked while still a double, because casting a value beyond float's range is
  // undefined: 1e39 gives nullopt here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<bool> as_bool(const Json& v) { return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt; }

std::optional<std::string> as_string(const Json& v) {
  return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
}

// Every element must convert, or the array is of another type.
template <class T, class Convert>
std::optional<std::vector<T>> as_array(const Json& v, Convert convert) {
  // An empty array fits either element type. [1, 2.5] read as ints stops at 2.5 and gives nullopt,
  // not a shortened array.
  if (!v.is_array()) return std::nullopt;
  std::vector<T> out;
  out.reserve(v.size());
  for (auto& e : v) {
    std::optional<T> x = convert(e);
    if (!x) return std::nullopt;
    out.push_back(*x);
  }
  return out;
}

// Keeps the file on disk as <file>.bak without a moment where neither exists: a hard link
// renamed over the old backup, or a copy when the folder cannot hold links.
void keep_backup(const fs::path& file, const fs::path& backup) {
  if (!files::file_exists(file)) return;
  fs::path tmp = backup;
  tmp += ".tmp-" + std::to_string(::getpid());
  ::unlink(tmp.c_str());
  // The link gives the current contents a second name, so the backup still holds them after the
  // save renames a new file over the main name. A leftover temporary name would make link fail,
  // hence the unlink before it.
  if (::link(file.c_str(), tmp.c_str()) == 0) {
    const bool renamed = ::rename(tmp.c_str(), backup.c_str()) == 0;
    // When the backup already is this file, rename succeeds doing nothing: the link stays.
    ::unlink(tmp.c_str());
    if (renamed) return;
  }
  if (auto bytes = files::read_file(file, kMaxStoreBytes)) files::write_file_atomic(backup, *bytes);
}

// What one store file gave.
struct Source {
  // False only when the file does not exist. One that is there but cannot be read counts as
  // present, so load() moves it aside instead of taking it for missing.
  bool present = false;
  RecordRead read;
};

Source read_source(const fs::path& file) {
  Source s;
  files::ReadFailure failure;
  std::optional<std::string> bytes = files::read_file(file, kMaxStoreBytes, &failure);
  if (bytes) {
    s.present = true;
    s.read = read_flat_record(*bytes);
    return s;
  }
  if (failure.fault == files::ReadFault::Missing) return s;
  s.present = true;
  s.read.reason = failure.fault == files::ReadFault::TooLarge    ? "too-large"
                  : failure.fault == files::ReadFault::NotRegular ? "not-a-file"
                                                                  : "unreadable";
  s.read.fault = failure.message;
  return s;
}

}  // namespace

fs::path JsonStore::path() const { return files::data_dir() / file_name_; }
fs::path JsonStore::backup_path() const { return files::data_dir() / (file_name_ + ".bak"); }

void JsonStore::ensure_loaded() {
  // A changed generation means values_ came from another data folder. Loading again, even at the
  // cost of unsaved changes, keeps one folder's values from being written into the other.
  if (loaded_ && generation_ == files::data_dir_generation()) return;
  if (loaded_ && dirty_) log::warn(file_name_, ": unsaved changes dropped (data folder changed or reload)");
  load();
}

bool JsonStore::move_aside(const fs::path& file, const std::string& reason, const std::string& fault, size_t kept) {
  std::optional<fs::path> aside = files::keep_aside(file, reason, true);
  if (!aside) {
    log::error(file.string(), " cannot be read whole (", fault, ") and cannot be moved aside; it is left as it is and ",
               "nothing will be saved over it");
    return false;
  }
  log::error(file.string(), " cannot be read whole (", fault, "); it is kept as ", aside->filename().string(),
             "; values read from it: ", kept);
  return true;
}

void JsonStore::load() {
  // Set before anything is read: the save() at the end calls ensure_loaded(), which would
  // otherwise start load() again.
  loaded_ = true;
  generation_ = files::data_dir_generation();
  dirty_ = false;
  file_good_ = true;
  main_in_the_way_.clear();
  backup_in_the_way_.clear();
  wrong_type_kept_ = false;
  reported_.clear();
  values_ = Json::object();

  const fs::path main = path(), backup = backup_path();
  Source m = read_source(main);
  if (m.present && m.read.whole) {
    values_ = std::move(m.read.values);
    return;
  }
  if (m.present) {
    values_ = std::move(m.read.values);
    file_good_ = false;
    if (!move_aside(main, m.read.reason, m.read.fault, values_.size())) main_in_the_way_ = m.read.reason;
  }
  // What the main file could not give comes from the backup, as far as it can vouch for it.
  Source b = read_source(backup);
  if (b.present && !b.read.whole && !move_aside(backup, b.read.reason, b.read.fault, b.read.values.size()))
    backup_in_the_way_ = b.read.reason;
  size_t restored = 0;
  for (auto& [k, v] : b.read.values.items()) {
    // The main file wins. If it gave a and b, and the backup holds b and c, only c is taken and
    // restored becomes 1. A missing backup has an empty record, so the loop does nothing.
    if (values_.contains(k)) continue;
    values_[k] = v;
    ++restored;
  }
  if (restored > 0) log::warn(file_name_, ": ", restored, " values restored from ", backup.filename().string());
  // With neither file present nothing is written, so a mere read in an empty folder creates no
  // file.
  if (m.present || restored > 0) {
    // Make the main file whole again now rather than at the next change.
    dirty_ = true;
    save();
  }
}

// The pointer leads into values_ and lasts until the key is erased, or until clear() or a load
// replaces the record.
const Json* JsonStore::find(std::string_view key) {
  ensure_loaded();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

void JsonStore::set(std::string_view key, Json value) {
  ensure_loaded();
  values_[std::string(key)] = std::move(value);
  reported_.erase(std::string(key));
  dirty_ = true;
}

void JsonStore::erase(std::string_view key) {
  ensure_loaded();
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void JsonStore::clear() {
  ensure_loaded();
  values_ = Json::object();
  dirty_ = true;
}

bool JsonStore::save() {
  ensure_loaded();
  // A damaged file is never written over: it must be out of the way first.
  if (!main_in_the_way_.empty()) {
    // Each save retries the move that failed while loading; until it succeeds, nothing is written
    // and the record stays unsaved.
    if (!files::keep_aside(path(), main_in_the_way_, true)) {
      log::error("cannot save ", path().string(), ": the damaged file there could not be moved aside");
      return false;
    }
    main_in_the_way_.clear();
  }
  // A bad backup that cannot be moved does not stop the save. It only keeps the main file from
  // being copied over it below.
  if (!backup_in_the_way_.empty() && files::keep_aside(backup_path(), backup_in_the_way_, true))
    backup_in_the_way_.clear();
  std::string text = write_flat_record(values_);
  if (text.size() > kMaxStoreBytes) {
    log::error("cannot save ", path().string(), ": ", text.size(), " bytes is more than a store file can hold");
    return false;
  }
  // The old main file becomes the backup before the new text replaces it, so a failed write still
  // leaves the old data on disk. After a wrong-type report file_good_ is false, and this step is
  // skipped to spare the older backup.
  if (file_good_ && backup_in_the_way_.empty()) keep_backup(path(), backup_path());
  if (!files::write_file_atomic(path(), text)) return false;
  dirty_ = false;
  file_good_ = true;
  return true;
}

void JsonStore::report_wrong_type(std::string_view key, const char* wanted) {
  if (!reported_.insert(std::string(key)).second) return;
  // A value of the wrong type can only come from the file (our setters keep types), so the
  // file is not a copy worth keeping over the backup; a copy of it is kept aside as it is.
  file_good_ = false;
  if (!wrong_type_kept_ && files::file_exists(path())) {
    wrong_type_kept_ = true;
    if (auto aside = files::keep_aside(path(), "wrong-type", false))
      log::error(path().string(), " is kept as ", aside->filename().string(), " as it was");
  }
  log::error(file_name_, ": '", key, "' holds ", kind_of(*find(key)), ", not ", wanted, "; reading the default");
}

// Missing and wrong-typed values both come back as nullopt, but only the second is reported. A
// stored 1.5 asked for as an int is logged, yet stays in the record and can still be read as a
// float.
template <class T, class Convert>
std::optional<T> JsonStore::typed(std::string_view key, const char* wanted, Convert convert) {
  const Json* v = find(key);
  if (!v) return std::nullopt;
  if (std::optional<T> out = convert(*v)) return out;
  report_wrong_type(key, wanted);
  return std::nullopt;
}

std::optional<int> JsonStore::get_int(std::string_view key) { return typed<int>(key, "an int", as_int); }
std::optional<float> JsonStore::get_float(std::string_view key) { return typed<float>(key, "a float", as_float); }
std::optional<bool> JsonStore::get_bool(std::string_view key) { return typed<bool>(key, "a bool", as_bool); }
std::optional<std::string> JsonStore::get_string(std::string_view key) {
  return typed<std::string>(key, "a string", as_string);
}
std::optional<std::vector<int>> JsonStore::get_int_array(std::string_view key) {
  return typed<std::vector<int>>(key, "an array of ints", [](const Json& v) { return as_array<int>(v, as_int); });
}
std::optional<std::vector<bool>> JsonStore::get_bool_array(std::string_view key) {
  return typed<std::vector<bool>>(key, "an array of bools", [](const Json& v) { return as_array<bool>(v, as_bool); });
}

}  // namespace hf::store
