// Any bytes in a store file: the reader never crashes, what it keeps always fits in a store
// file, and what it keeps reads back whole and unchanged once written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/store/flat_record.h"

namespace {
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "store reader: %s\n", what);
  __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf::store;
  if (size > kMaxStoreBytes) return 0;  // never read: the file size is checked first
  RecordRead r = read_flat_record(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!r.values.is_object()) fail("the values are not a record");
  if (!r.whole && (r.reason.empty() || r.fault.empty())) fail("a refused file without a reason");
  std::string text = write_flat_record(r.values);
  if (text.size() > kMaxStoreBytes) fail("what was kept cannot be saved within the cap");
  RecordRead again = read_flat_record(text);
  if (!again.whole) fail("a saved record does not read back whole");
  if (again.values != r.values) fail("a saved record reads back changed");
  return 0;
}
