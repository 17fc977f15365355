#include "platform/store/flat_record.h"

#include <optional>
#include <vector>

namespace hf::store {

namespace {

const char* const kDamaged = "damaged";
const char* const kWrongShape = "wrong-shape";

// Builds the record from the parser's events, refusing at the first event outside the shape.
// Depth is at most two (the record, one array in it), so neither the parser nor the values can
// grow deep whatever the input.
class FlatRecordSax final : public nlohmann::json_sax<Json> {
 public:
  RecordRead out;

  bool null() override { return refuse("a null value"); }
  bool boolean(bool v) override { return scalar(Json(v), Kind::Bool); }
  bool number_integer(number_integer_t v) override { return scalar(Json(v), Kind::Number); }
  bool number_unsigned(number_unsigned_t v) override { return scalar(Json(v), Kind::Number); }
  bool number_float(number_float_t v, const string_t&) override { return scalar(Json(v), Kind::Number); }
  bool string(string_t& v) override {
    if (in_array_) return refuse("a text inside an array");
    if (v.size() > kMaxTextBytes) return refuse("a text longer than " + std::to_string(kMaxTextBytes) + " bytes");
    return scalar(Json(std::move(v)), Kind::Text);
  }
  bool binary(binary_t&) override { return refuse("binary data"); }
  bool start_object(std::size_t) override {
    if (started_) return refuse("a nested object");
    started_ = true;
    return true;
  }
  bool key(string_t& k) override {
    commit();  // the separator before this key is read: the member before it is complete
    if (k.size() > kMaxKeyBytes) return refuse("a key longer than " + std::to_string(kMaxKeyBytes) + " bytes");
    if (out.values.size() >= kMaxRecordMembers)
      return refuse("more than " + std::to_string(kMaxRecordMembers) + " members");
    if (out.values.contains(k)) return refuse("the key '" + k + "' twice");
    key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    commit();
    finished_ = true;
    return true;
  }
  bool start_array(std::size_t) override {
    if (!started_) return refuse("an array where the record should be");
    if (in_array_) return refuse("an array inside an array");
    in_array_ = true;
    array_ = Json::array();
    array_kind_ = Kind::None;
    return true;
  }
  bool end_array() override {
    in_array_ = false;
    pending_ = std::move(array_);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    // A file cut short just after a separator still vouches for the member before it.
    if (position > text_.size()) {
      size_t last = text_.find_last_not_of(" \t\r\n");
      if (last != std::string_view::npos && text_[last] == ',') commit();
    }
    out.reason = kDamaged;
    out.fault = "byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }
  explicit FlatRecordSax(std::string_view text) : text_(text) {}
  bool finished() const { return finished_; }

 private:
  enum class Kind { None, Number, Bool, Text };

  bool scalar(Json v, Kind kind) {
    if (!started_) return refuse("a single value where the record should be");
    if (!in_array_) {
      pending_ = std::move(v);
      return true;
    }
    if (array_kind_ != Kind::None && array_kind_ != kind) return refuse("an array of mixed kinds");
    if (array_.size() >= kMaxArrayLength)
      return refuse("an array longer than " + std::to_string(kMaxArrayLength));
    array_kind_ = kind;
    array_.push_back(std::move(v));
    return true;
  }
  void commit() {
    if (pending_) out.values[key_] = std::move(*pending_);
    pending_.reset();
  }
  bool refuse(std::string what) {
    out.reason = kWrongShape;
    out.fault = "holds " + std::move(what) + ", which no store of this game writes";
    return false;
  }

  std::string_view text_;
  bool started_ = false, finished_ = false, in_array_ = false;
  std::string key_;
  std::optional<Json> pending_;
  Json array_;
  Kind array_kind_ = Kind::None;
};

}  // namespace

RecordRead read_flat_record(std::string_view text) {
  FlatRecordSax sax(text);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &sax);
  } catch (const std::exception& e) {
    sax.out.reason = kDamaged;
    sax.out.fault = e.what();
  }
  RecordRead out = std::move(sax.out);
  out.whole = ok && sax.finished();
  if (!out.whole && out.reason.empty()) {
    out.reason = kDamaged;
    out.fault = "the file is cut short";
  }
  // Escapes and number spellings can make a record longer written than read: what cannot be
  // written back whole is not kept at all.
  if (write_flat_record(out.values).size() > kMaxStoreBytes) {
    out.values = Json::object();
    out.whole = false;
    out.reason = kWrongShape;
    out.fault = "holds more than a store file can keep";
  }
  return out;
}

std::string write_flat_record(const Json& values) {
  // Invalid UTF-8 in a text is written as U+FFFD rather than refused.
  return values.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace hf::store
