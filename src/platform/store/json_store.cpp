#include "platform/store/json_store.h"

#include <unistd.h>

#include <cmath>
#include <limits>

#include "platform/engine/log.h"
#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace hf::store {

namespace {

// Collects the members of the top-level object whose values are complete; stops at the first
// fault, keeping what it has.
class PrefixCollector final : public nlohmann::json_sax<Json> {
 public:
  Json result = Json::object();
  bool finished = false;
  std::string fault;

  bool null() override { return add(Json(nullptr)); }
  bool boolean(bool v) override { return add(Json(v)); }
  bool number_integer(number_integer_t v) override { return add(Json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return add(Json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return add(Json(v)); }
  bool string(string_t& v) override { return add(Json(std::move(v))); }
  bool binary(binary_t&) override { return add(Json(nullptr)); }
  bool start_object(std::size_t) override {
    if (!started_) return started_ = true;
    stack_.push_back({Json::object(), {}});
    return true;
  }
  bool key(string_t& k) override {
    (stack_.empty() ? top_key_ : stack_.back().key) = std::move(k);
    return true;
  }
  bool end_object() override {
    if (stack_.empty()) {
      finished = true;
      return true;
    }
    return close();
  }
  bool start_array(std::size_t) override {
    if (!started_) {
      fault = "the file does not hold an object";
      return false;
    }
    stack_.push_back({Json::array(), {}});
    return true;
  }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    fault = "byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }

 private:
  struct Frame {
    Json value;
    std::string key;
  };
  bool add(Json v) {
    if (!started_) {
      fault = "the file does not hold an object";
      return false;
    }
    if (stack_.empty()) {
      result[top_key_] = std::move(v);  // a member counts once its value is whole
      return true;
    }
    Frame& f = stack_.back();
    if (f.value.is_object())
      f.value[f.key] = std::move(v);
    else
      f.value.push_back(std::move(v));
    return true;
  }
  bool close() {
    Json v = std::move(stack_.back().value);
    stack_.pop_back();
    return add(std::move(v));
  }
  bool started_ = false;
  std::string top_key_;
  std::vector<Frame> stack_;
};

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
  if (::link(file.c_str(), tmp.c_str()) == 0) {
    if (::rename(tmp.c_str(), backup.c_str()) == 0) return;
    ::unlink(tmp.c_str());
  }
  if (auto bytes = files::read_file(file, kMaxStoreBytes)) files::write_file_atomic(backup, *bytes);
}

}  // namespace

PrefixRead read_object_prefix(std::string_view text) {
  PrefixCollector sax;
  PrefixRead out;
  try {
    bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
    out.complete = ok && sax.finished;
  } catch (const std::exception& e) {
    sax.fault = e.what();
    out.complete = false;
  }
  if (!out.complete && sax.fault.empty()) sax.fault = "the file is cut short";
  out.values = std::move(sax.result);
  out.fault = std::move(sax.fault);
  return out;
}

fs::path JsonStore::path() const { return files::data_dir() / file_name_; }
fs::path JsonStore::backup_path() const { return files::data_dir() / (file_name_ + ".bak"); }

void JsonStore::ensure_loaded() {
  if (loaded_ && generation_ == files::data_dir_generation()) return;
  if (loaded_ && dirty_) log::warn(file_name_, ": unsaved changes dropped (data folder changed or reload)");
  load();
}

void JsonStore::load() {
  loaded_ = true;
  generation_ = files::data_dir_generation();
  dirty_ = false;
  file_good_ = true;
  reported_.clear();
  values_ = Json::object();

  const fs::path main = path(), backup = backup_path();
  bool main_there = files::file_exists(main);
  bool complete = true;
  if (main_there) {
    PrefixRead r;
    if (auto bytes = files::read_file(main, kMaxStoreBytes))
      r = read_object_prefix(*bytes);
    else
      r.fault = "the file cannot be read";
    values_ = std::move(r.values);
    complete = r.complete;
    if (!complete) {
      file_good_ = false;
      log::error(main.string(), " is damaged (", r.fault, "); ", values_.size(),
                 " values read up to the fault; the file stays as it is until the next good save");
    }
  }
  if (complete && main_there) return;
  // The main file is damaged or missing: what it lacks comes from the backup, if that holds it.
  if (!files::file_exists(backup)) return;
  auto bytes = files::read_file(backup, kMaxStoreBytes);
  if (!bytes) return;
  PrefixRead b = read_object_prefix(*bytes);
  size_t restored = 0;
  for (auto& [k, v] : b.values.items()) {
    if (values_.contains(k)) continue;
    values_[k] = v;
    ++restored;
  }
  if (restored > 0) {
    log::warn(file_name_, ": ", restored, " values restored from ", backup.filename().string());
    dirty_ = true;  // the next save makes them whole again in the main file
  }
}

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
  // Invalid UTF-8 in a string is written as U+FFFD rather than refused.
  std::string text = values_.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
  if (file_good_) keep_backup(path(), backup_path());
  if (!files::write_file_atomic(path(), text)) return false;
  dirty_ = false;
  file_good_ = true;
  return true;
}

void JsonStore::report_wrong_type(std::string_view key, const char* wanted) {
  if (!reported_.insert(std::string(key)).second) return;
  // A value of the wrong type can only come from the file (our setters keep types), so the
  // file is not a copy worth keeping over the backup.
  file_good_ = false;
  log::error(file_name_, ": '", key, "' holds ", kind_of(*find(key)), ", not ", wanted, "; reading the default");
}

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
