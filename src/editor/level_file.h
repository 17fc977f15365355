// The level file: one level (a SaveData with its list of TileData records) stored as a .NET
// binary-formatter object graph, so that files move between this game and any other correct
// writer of that stream. The writer emits one fixed record layout; the reader is our own and
// strict: it knows only the record kinds and the four class layouts of a level, bounds every
// count, length and nesting, checks every reference and builds nothing from a name it reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// One placed tile.
struct TileData {
  int32_t id = 0;                     // index of the tile's template
  std::array<float, 2> scale{1, 1};   // local scale x, y
  std::array<float, 2> position{};    // world position x, y, metres
  float rotation = 0;                 // degrees about the view axis, 0 <= r < 360

  bool operator==(const TileData&) const = default;
};

// A level: its tile records in order.
struct SaveData {
  std::vector<TileData> tiles;

  bool operator==(const SaveData&) const = default;
};

namespace level_file {

// The simple name of the code library our writer puts in every file. A reader takes any
// name, as long as one library serves every class of the file.
inline constexpr std::string_view kLibraryName = "Hingefight";

// Limits of the reader. A level made by hand holds a few hundred tiles.
inline constexpr size_t kMaxFileBytes = 4u << 20;
inline constexpr int32_t kMaxTiles = 20000;
inline constexpr int32_t kMaxCapacity = 32768;   // slots of the list's array
inline constexpr size_t kMaxStringBytes = 1024;  // any name in the stream
inline constexpr int kMaxNesting = 8;            // objects written inside other objects

// Scales of a tile are kept within these magnitudes (a collider never degenerates), and
// positions within this many metres of the origin.
inline constexpr float kMinScale = 0.01f;
inline constexpr float kMaxScale = 1000.0f;
inline constexpr float kMaxPosition = 100000.0f;

// The stream of one level. The same level always gives the same bytes. record_starts, when
// given, receives the offset of every record.
std::string write(const SaveData& level, std::vector<size_t>* record_starts = nullptr);

struct ReadResult {
  std::optional<SaveData> level;  // set only when the whole stream is sound
  std::string error;              // why it was refused (with the byte offset), else empty
};
// Reads a stream written by write() or by another correct writer of the format. A refused
// stream gives no level at all, never part of one.
ReadResult read(std::string_view bytes);

// Rotation brought into [0, 360), scales and positions into their limits.
TileData normalised(TileData t);

}  // namespace level_file
}  // namespace hf
