/*
 * Damages the bytes of a valid level in known ways and checks that the reader returns no level and
 * gives an error. Most edits find their place through the record offsets reported by the writer,
 * together with byte patterns searched from there; a few use fixed offsets near the header. Each
 * edit works on a fresh copy, so one case holds one kind of damage. The last test goes through the
 * save system instead, with an oversized file in a temporary data folder.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "editor/level_file.h"
#include "editor/save_system.h"
#include "level_samples.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "support/temp_dir.h"

using namespace hf;
using namespace hf::testing;

namespace {

// A sound file of five tiles in a list of capacity 8, and where each of its records starts.
struct Sound {
  // Has to stay declared before bytes. Members are initialised in declaration order, and the
  // initialiser of bytes fills this vector through its address.
  std::vector<size_t> starts;
  std::string bytes = level_file::write(five_tiles(), &starts);
};

// Overwrites four bytes, lowest first as the format stores them, without changing the length, so
// offsets further on stay valid. The unsigned cast keeps the shift well defined for negative
// values.
void put_i32(std::string& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}
void put_f32(std::string& b, size_t at, float v) { put_i32(b, at, std::bit_cast<int32_t>(v)); }
// Starting the search at a record's offset skips equal patterns earlier in the file. An absent
// pattern is reported as a test failure.
size_t find(const std::string& b, const std::string& what, size_t from = 0) {
  const size_t at = b.find(what, from);
  EXPECT_NE(at, std::string::npos) << what;
  return at;
}
// Offset of the first byte of the n-th record of that kind.
size_t record_of_kind(const Sound& s, uint8_t kind, int n = 0) {
  // The count drops on matching records alone, because the kind is tested first. With n = 1 the
  // first match is passed over and the second returned.
  for (size_t at : s.starts)
    if (static_cast<uint8_t>(s.bytes[at]) == kind && n-- == 0) return at;
  ADD_FAILURE() << "no record of kind " << int(kind);
  return 0;
}

void expect_refused(const std::string& bytes, const std::string& why, const std::string& want_in_error = "") {
  level_file::ReadResult r = level_file::read(bytes);
  EXPECT_FALSE(r.level) << why;
  EXPECT_FALSE(r.error.empty()) << why;
  if (!want_in_error.empty()) {
    EXPECT_NE(r.error.find(want_in_error), std::string::npos) << why << ": " << r.error;
  }
}

}  // namespace

TEST(DamagedLevelFile, EveryTruncationIsRefused) {
  Sound s;
  // The whole file must be readable, or the refusals below would prove nothing about the cuts.
  ASSERT_TRUE(level_file::read(s.bytes).level);
  for (size_t n = 0; n < s.bytes.size(); ++n) expect_refused(s.bytes.substr(0, n), "cut at " + std::to_string(n));
}

TEST(DamagedLevelFile, EveryRecordGivenAnotherKindIsRefused) {
  Sound s;
  // Guards against an empty or short offset list, with which the loop would pass without testing
  // much.
  ASSERT_GT(s.starts.size(), 20u);
  for (size_t at : s.starts)
    for (int kind = 0; kind <= 23; ++kind) {
      if (kind == static_cast<uint8_t>(s.bytes[at])) continue;
      std::string b = s.bytes;
      b[at] = static_cast<char>(kind);
      expect_refused(b, "record at " + std::to_string(at) + " made kind " + std::to_string(kind));
    }
}

TEST(DamagedLevelFile, HostileEditsAreRefusedWithTheirReason) {
  Sound s;
  const std::string& good = s.bytes;
  const size_t first_tile = record_of_kind(s, 5, 1);  // the class record of the first tile
  const size_t list = record_of_kind(s, 4);
  const size_t array = record_of_kind(s, 7);
  const size_t second_tile = record_of_kind(s, 1);
  const size_t scale = record_of_kind(s, 15);
  // The first tile's values follow its class description: id, scale ref, position ref, rotation.
  const size_t tile_values = find(good, std::string("\x0b\x0b\x0b", 3), first_tile) + 3 + 4;
  struct Case {
    std::string name, bytes, reason;
  };
  std::vector<Case> cases;
  // Copies the sound bytes before applying the change, so offsets taken from them hold in each
  // case, even after one that inserts bytes.
  auto edit = [&](std::string name, std::string reason, auto fn) {
    std::string b = good;
    fn(b);
    cases.push_back({std::move(name), std::move(b), std::move(reason)});
  };
  // The header takes 17 bytes: one for the kind and four integers of four bytes. The explicit
  // length is needed because the literal contains zero bytes, at which a plain conversion would
  // stop.
  edit("method call after the header", "method-call", [&](std::string& b) { b.insert(17, std::string("\x15\0\0\0\0", 5)); });
  edit("huge tile count", "count", [&](std::string& b) {
    // _size follows the list's reference to its array.
    put_i32(b, find(b, std::string("\x09\x04\0\0\0", 5), list) + 5, 0x7fffffff);
  });
  edit("tile count past the array", "exceeds", [&](std::string& b) {
    // The array has 8 slots, so 9 is the smallest count that no longer fits.
    put_i32(b, find(b, std::string("\x09\x04\0\0\0", 5), list) + 5, 9);
  });
  // The length comes after the kind byte, the four-byte id, the one-byte array type and the
  // four-byte rank.
  edit("huge array length", "length", [&](std::string& b) { put_i32(b, array + 1 + 4 + 1 + 4, 0x7fffffff); });
  // The run claims 255 empty slots where the array has 8 - 5 = 3 left.
  edit("huge run of nulls", "overruns", [&](std::string& b) { b[record_of_kind(s, 13) + 1] = '\xff'; });
  edit("huge name length", "name", [&](std::string& b) {
    // The name length follows the 17 header bytes, the kind byte and the four-byte library id. It
    // is stored seven bits to a byte, and these five bytes decode to thirty-two one bits.
    b.replace(18 + 4, 1, std::string("\xff\xff\xff\xff\x0f", 5));
  });
  // Skips the four-byte tile id and the kind byte of the scale reference to reach the object
  // number it refers to.
  edit("dangling reference", "missing object", [&](std::string& b) { put_i32(b, tile_values + 4 + 1, 999); });
  edit("tile referenced twice", "twice", [&](std::string& b) {
    // The array's second element points at the first tile.
    put_i32(b, find(b, std::string("\x09\x06\0\0\0", 5), array) + 1, 5);
  });
  edit("two objects with one id", "id", [&](std::string& b) { put_i32(b, second_tile + 1, 5); });
  edit("NaN scale", "finite", [&](std::string& b) { put_f32(b, scale + 1 + 4 + 4 + 1, std::nanf("")); });
  edit("infinite rotation", "finite", [&](std::string& b) {
    // The rotation follows the id and two references of five bytes each, 14 bytes into the values.
    put_f32(b, tile_values + 4 + 5 + 5, std::numeric_limits<float>::infinity());
  });
  edit("unknown class name", "unknown class", [&](std::string& b) { b[find(b, "SaveData") + 7] = 'b'; });
  // The byte 4 after the name begins the member count, which picks out the tile's own class record
  // rather than other text containing the name.
  edit("unknown tile class", "unknown class", [&](std::string& b) { b[find(b, "TileData\x04", 0) + 7] = 'x'; });
  edit("wrong member name", "member", [&](std::string& b) { b[find(b, "position") + 1] = 'a'; });
  edit("class of another library", "library", [&](std::string& b) {
    put_i32(b, find(b, std::string("\x0b\x0b\x0b", 3), first_tile) + 3, 7);
  });
  edit("second library", "library", [&](std::string& b) {
    b.insert(17, std::string("\x0c\x09\0\0\0\x01x", 7));
  });
  edit("root that is not a level", "SaveData", [&](std::string& b) { put_i32(b, 1, 3); });
  edit("scale of three numbers", "exactly 2", [&](std::string& b) { put_i32(b, scale + 1 + 4, 3); });
  edit("unsupported version", "version", [&](std::string& b) { put_i32(b, 9, 2); });
  edit("trailing bytes", "after the end", [&](std::string& b) { b += '\0'; });
  cases.push_back({"empty file", "", "ends"});
  cases.push_back({"text file", "hello, level\n", "not a level"});
  for (const Case& c : cases) expect_refused(c.bytes, c.name, c.reason);
}

TEST(DamagedLevelFile, AFileOverTheSizeCapIsNotReadAndLoadsNothing) {
  TempDir dir;
  files::set_data_dir(dir.path());
  const auto path = *files::level_path("huge");
  {
    // The inner scope closes the stream, so its buffered bytes are in the file before it is
    // resized.
    std::ofstream f(path, std::ios::binary);
    f << level_file::write(five_tiles());
  }
  std::filesystem::resize_file(path, 100u << 20);  // 100 MB, sparse
  // Drops earlier messages, so the name found below must come from this load.
  log::take_captured();
  EXPECT_FALSE(SaveSystem::LoadTile("huge"));
  EXPECT_NE(log::take_captured().find("huge"), std::string::npos);
  level_file::ReadResult r = SaveSystem::read_path(path);
  EXPECT_FALSE(r.level);
  EXPECT_FALSE(r.error.empty());
}
