// The strict reader of store files. A store is one flat record: a JSON object whose members
// are numbers, bools, texts, or arrays of numbers or of bools; nothing nests deeper. That is
// every shape the stores write, and the reader accepts nothing else, within fixed caps, so a
// hostile file can neither make the game build something large nor make a save grow.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hf::store {

using Json = nlohmann::json;

// Largest store file read or written, in bytes.
inline constexpr size_t kMaxStoreBytes = 8u << 20;
// Caps on one record.
inline constexpr size_t kMaxRecordMembers = 4096;
inline constexpr size_t kMaxKeyBytes = 256;
inline constexpr size_t kMaxTextBytes = 64u << 10;
inline constexpr size_t kMaxArrayLength = 4096;

struct RecordRead {
  // The members the reader vouches for: each one complete and followed by the separator or
  // the end of the record, so a value cut short (1234 read as 12) is never among them.
  Json values = Json::object();
  bool whole = false;
  // When not whole: a short word for what is wrong ("damaged": not JSON, cut short or
  // followed by more; "wrong-shape": JSON, but not a record this game writes), and the
  // fault for the log.
  std::string reason;
  std::string fault;
};

RecordRead read_flat_record(std::string_view text);

// The text a store file holds for a record; at most kMaxStoreBytes for anything
// read_flat_record returns.
std::string write_flat_record(const Json& values);

}  // namespace hf::store
