// Any bytes as a level file: the reader never crashes; a refused file says why and gives no
// tiles; a level it accepts is within the reader's bounds, is written again whole, and the
// written stream reads back to the same level and is written again to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "editor/level_file.h"

namespace {
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "level reader: %s\n", what);
  __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  level_file::ReadResult r = level_file::read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!r.level) {
    if (r.error.empty()) fail("a refused file without a reason");
    return 0;
  }
  if (!r.error.empty()) fail("an accepted file with an error");
  if (r.level->tiles.size() > static_cast<size_t>(level_file::kMaxTiles)) fail("more tiles than the bound");
  for (const TileData& t : r.level->tiles) {
    for (float v : {t.scale[0], t.scale[1], t.position[0], t.position[1], t.rotation})
      if (!std::isfinite(v)) fail("a number that is not finite");
    const TileData n = level_file::normalised(t);
    if (!(n.rotation >= 0 && n.rotation < 360)) fail("a rotation out of range after normalising");
    for (float s : n.scale)
      if (!(std::fabs(s) >= level_file::kMinScale && std::fabs(s) <= level_file::kMaxScale)) fail("a scale out of range");
  }
  const std::string bytes = level_file::write(*r.level);
  level_file::ReadResult again = level_file::read(bytes);
  if (!again.level) fail("a written level does not read back");
  if (!(*again.level == *r.level)) fail("a written level reads back changed");
  if (level_file::write(*again.level) != bytes) fail("the writer is not stable");
  return 0;
}
