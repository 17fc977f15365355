/*
 * Turns a level into a byte stream of tagged records and back. Writing is a single pass in which
 * references name ids whose objects follow later. Reading therefore has two phases: the records
 * are first parsed into a map from id to object, and only at the end marker are the references
 * followed from the root to build the tiles. A fault in either phase throws an Error, which read()
 * turns into a message, so a caller gets a complete level or none. Bringing values into their
 * working ranges is a separate step that neither direction performs.
 */
#include "editor/level_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <variant>

namespace hf::level_file {

namespace {

// Record kinds of the stream that a level uses.
enum Record : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
};
// Member kinds and primitive kinds.
enum BinaryType : uint8_t { kPrimitive = 0, kSystemClass = 3, kClass = 4, kPrimitiveArray = 7 };
enum PrimitiveType : uint8_t { kInt32 = 8, kSingle = 11 };
constexpr uint8_t kArraySingle = 0;  // binary array kind: one dimension, zero-based

constexpr const char* kSaveDataClass = "SaveData";
constexpr const char* kTileDataClass = "TileData";
constexpr const char* kTileArrayClass = "TileData[]";
constexpr const char* kListPrefix = "System.Collections.Generic.List`1[[TileData, ";
constexpr const char* kListSuffix = "]]";

std::string library_identity(std::string_view simple) {
  return std::string(simple) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}
// The library identity is part of the list's class name, so for a library "Lib" the name ends in
// "[[TileData, Lib]]". The writer and the reader both build it here and must agree to the letter,
// because the reader compares whole strings.
std::string list_class(std::string_view library) { return kListPrefix + std::string(library) + kListSuffix; }

// ---- writing --------------------------------------------------------------------------

class Writer {
 public:
  explicit Writer(std::vector<size_t>* starts) : starts_(starts) {}
  // Starts a record.
  void record(uint8_t kind) {
    // The offset is taken before the kind byte goes out, so it points at that byte. References and
    // nulls pass through here too and get their own entries.
    if (starts_) starts_->push_back(out_.size());
    u8(kind);
  }
  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void i32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Shifting puts the low byte first whatever the byte order of the host; 258 becomes 2, 1, 0,
    // 0.
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(u >> (8 * i)));
  }
  void f32(float v) { i32(std::bit_cast<int32_t>(v)); }
  // Length as 7-bit groups, low group first, then the UTF-8 bytes.
  void str(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    // A length of 200 gives 0xC8 (72 with the continuation bit) and then 0x01. The test comes at
    // the end so that an empty string still writes its single zero byte.
    do {
      uint8_t b = n & 0x7f;
      n >>= 7;
      u8(n ? b | 0x80 : b);
    } while (n);
    out_.append(s);
  }
  void reference(int32_t id) {
    record(kMemberReference);
    i32(id);
  }
  // Moves the buffer out, so this has to be the last call on a writer.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  std::vector<size_t>* starts_;
};

// The capacity a list reaches when its records are added one by one: none, then 4, doubling.
int32_t list_capacity(size_t count) {
  if (count == 0) return 0;
  // 3 tiles give 4 slots, 5 give 8 and 300 give 512. The reader's limit of 20000 tiles gives
  // 32768, which is exactly kMaxCapacity, so the two limits have to change together.
  return static_cast<int32_t>(std::max<size_t>(4, std::bit_ceil(count)));
}

// ---- reading --------------------------------------------------------------------------

struct Error {
  std::string text;
};

// A member value or array element: no object, or the id of one.
struct Slot {
  // The id has meaning only when null is false.
  bool null = true;
  int32_t id = 0;
};

// Tells class_values which members follow. It is remembered per object id, so that later records
// can reuse a class description without repeating it.
enum class Layout { SaveData, List, Tile };

struct SaveDataObj {
  Slot tiles;
};
struct ListObj {
  Slot items;
  int32_t size = 0;
};
struct TileArrayObj {
  std::vector<Slot> slots;
};
struct TileObj {
  int32_t id = 0;
  Slot scale, position;
  float rotation = 0;
};
struct FloatPairObj {
  std::array<float, 2> v{};
};
using Object = std::variant<SaveDataObj, ListObj, TileArrayObj, TileObj, FloatPairObj>;

// Good for one run, since no state is reset. It holds only a view, so the bytes must outlive it.
// Objects are stored by id as they are met, which lets a reference come before or after its
// target.
class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}

  SaveData run() {
    header();
    while (true) {
      // Each pass consumes at least one byte and u8() throws at the end of the data, so a stream
      // without an end marker cannot loop forever.
      const uint8_t kind = u8();
      if (kind == kMessageEnd) break;
      if (kind == kBinaryLibrary) {
        library();
        continue;
      }
      object_record(kind, 0);
    }
    if (pos_ != b_.size()) fail("bytes after the end of the level");
    // References can be judged only now, when every object of the stream is known.
    return resolve();
  }
  size_t offset() const { return pos_; }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    // The offset is the read position, so it usually lies just behind the value that was refused.
    // Errors raised by resolve() all report the end of the stream, because parsing has finished by
    // then.
    throw Error{why + " (at byte " + std::to_string(pos_) + ")"};
  }

  uint8_t u8() {
    if (pos_ >= b_.size()) fail("the file ends too early");
    return static_cast<uint8_t>(b_[pos_++]);
  }
  int32_t i32() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(u8()) << (8 * i);
    return static_cast<int32_t>(u);
  }
  float f32() {
    const float v = std::bit_cast<float>(i32());
    // NaN and infinities stop here, so rotations, scales and positions of a level that was read
    // are finite.
    if (!std::isfinite(v)) fail("a number is not finite");
    return v;
  }
  std::string str() {
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0 to 28 allow five length bytes; a sixth is refused before it can shift past the
      // width of n.
      if (shift > 28) fail("a name's length is malformed");
      const uint8_t b = u8();
      n |= static_cast<uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (n > kMaxStringBytes) fail("a name is too long");
    // The subtraction cannot wrap, because pos_ never passes the size: u8() checks before it
    // advances and so does this function.
    if (n > b_.size() - pos_) fail("the file ends too early");
    std::string s(b_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  void expect_str(const std::string& want, const char* what) {
    if (str() != want) fail(std::string("unexpected ") + what);
  }
  void expect_u8(uint8_t want, const char* what) {
    if (u8() != want) fail(std::string("unexpected ") + what);
  }
  int32_t new_id() {
    const int32_t id = i32();
    if (id == 0) fail("an object has id 0");
    // Claimed at once, so that an object written inside this one cannot take the same id.
    if (!objects_.emplace(id, Object{}).second) fail("two objects have the id " + std::to_string(id));
    return id;
  }
  void expect_library() {
    const int32_t lib = i32();
    // The library record must come before the first class that names it; until then library_id_ is
    // empty and every id fails.
    if (!library_id_ || lib != *library_id_) fail("a class names an unknown library");
  }

  void header() {
    if (u8() != kHeader) fail("not a level file (no stream header)");
    // Only noted here. The root object comes later in the stream and is looked up in resolve().
    root_ = i32();
    i32();  // header id: no meaning to a reader
    // The two reads run left to right, major version and then minor, so their order in the
    // condition is the order in the stream.
    if (i32() != 1 || i32() != 0) fail("unsupported stream version");
  }

  void library() {
    if (library_id_) fail("more than one library");
    library_id_ = i32();
    // Kept because the list's class name contains it. An empty library_ also means "no library
    // yet" to class_layout, which is why an empty name is refused below.
    library_ = str();
    if (library_.empty()) fail("a library without a name");
  }

  // A member value or array element written in place: a reference, a null or a whole object.
  Slot value(int depth, int32_t* null_run) {
    uint8_t kind = u8();
    // A library record may stand directly before a value and is not the value itself. A second one
    // fails inside library().
    while (kind == kBinaryLibrary) {
      library();
      kind = u8();
    }
    switch (kind) {
      case kMemberReference: {
        const int32_t id = i32();
        if (id == 0) fail("a reference to id 0");
        return Slot{false, id};
      }
      case kObjectNull: return Slot{};
      case kObjectNullMultiple256:
      case kObjectNullMultiple: {
        // Only tile_array passes a null_run. A class member is a single value, so a run of nulls
        // there would have no place to go.
        if (!null_run) fail("a run of nulls outside an array");
        // The two kinds differ only in the width of the count: one byte, or a full 32-bit integer.
        const int32_t n = kind == kObjectNullMultiple256 ? u8() : i32();
        if (n < 1) fail("an empty run of nulls");
        *null_run = n;
        return Slot{};
      }
      // A whole object written in place counts one level deeper. An end marker also lands here and
      // is refused as a kind with no place in a level.
      default: return Slot{false, object_record(kind, depth + 1)};
    }
  }

  // One object record; returns its id.
  int32_t object_record(uint8_t kind, int depth) {
    if (depth > kMaxNesting) fail("objects nested too deeply");
    // A tile needs three objects, itself and its two number pairs; the 16 spare ones cover the
    // root, the list and the array. This bounds memory at 3 * 32768 + 16 = 98320 objects.
    if (++records_ > 3 * static_cast<size_t>(kMaxCapacity) + 16) fail("too many objects");
    switch (kind) {
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes: {
        const int32_t id = new_id();
        const Layout l = class_layout(kind == kSystemClassWithMembersAndTypes);
        // Stored before the values are read, so an object nested in those values can already reuse
        // this class by id.
        layouts_[id] = l;
        return class_values(id, l, depth);
      }
      case kClassWithId: {
        const int32_t id = new_id();
        // The object's own id comes first, then the id of the object whose class description it
        // shares.
        auto it = layouts_.find(i32());
        if (it == layouts_.end()) fail("an object reuses an unknown class");
        return class_values(id, it->second, depth);
      }
      case kBinaryArray: return tile_array(depth);
      case kArraySinglePrimitive: return float_pair();
      case 21:
      case 22: fail("a method-call record");
      default: fail("record kind " + std::to_string(kind) + " has no place in a level");
    }
  }

  // Names and member types of one of the three classes of a level.
  Layout class_layout(bool system) {
    // Reads a class description in stream order: name, member count, member names, all member
    // kinds, then the extra type data of each member. Everything is compared with the expected
    // layout, so class_values can read the members in a fixed order without further checks.
    const std::string name = str();
    const int32_t count = i32();
    if (system) {
      // The expected name is built from the library read earlier, so any library name will do as
      // long as the list agrees with it.
      if (library_.empty() || name != list_class(library_)) fail("unknown class " + name);
      if (count != 3) fail("the list has the wrong members");
      expect_str("_items", "list member");
      expect_str("_size", "list member");
      expect_str("_version", "list member");
      expect_u8(kClass, "type of _items");
      expect_u8(kPrimitive, "type of _size");
      expect_u8(kPrimitive, "type of _version");
      expect_str(kTileArrayClass, "type of _items");
      // This id belongs to the type of _items. A system class has no library id of its own, unlike
      // the two classes below, which end with one.
      expect_library();
      expect_u8(kInt32, "type of _size");
      expect_u8(kInt32, "type of _version");
      return Layout::List;
    }
    if (name == kSaveDataClass) {
      if (count != 1) fail("SaveData has the wrong members");
      expect_str("tiles", "SaveData member");
      expect_u8(kSystemClass, "type of tiles");
      if (library_.empty() || str() != list_class(library_)) fail("unexpected type of tiles");
      expect_library();
      return Layout::SaveData;
    }
    if (name == kTileDataClass) {
      if (count != 4) fail("TileData has the wrong members");
      for (const char* m : {"id", "scale", "position", "rotation"}) expect_str(m, "TileData member");
      for (uint8_t t : {kPrimitive, kPrimitiveArray, kPrimitiveArray, kPrimitive}) expect_u8(t, "TileData member type");
      for (uint8_t t : {kInt32, kSingle, kSingle, kSingle}) expect_u8(t, "TileData member type");
      expect_library();
      return Layout::Tile;
    }
    fail("unknown class " + name);
  }

  int32_t class_values(int32_t id, Layout l, int depth) {
    switch (l) {
      case Layout::SaveData: {
        SaveDataObj o;
        o.tiles = value(depth, nullptr);
        // Stored after the members, since reading them may add nested objects to the map first.
        objects_[id] = o;
        break;
      }
      case Layout::List: {
        ListObj o;
        o.items = value(depth, nullptr);
        o.size = i32();
        i32();  // _version: a modification counter
        objects_[id] = o;
        break;
      }
      case Layout::Tile: {
        TileObj o;
        o.id = i32();
        o.scale = value(depth, nullptr);
        o.position = value(depth, nullptr);
        o.rotation = f32();
        objects_[id] = o;
        break;
      }
    }
    return id;
  }

  int32_t tile_array(int depth) {
    const int32_t id = new_id();
    expect_u8(kArraySingle, "array kind");
    if (i32() != 1) fail("the array has more than one dimension");
    const int32_t length = i32();
    // Checked before the reserve below, so a corrupt length cannot ask for a huge allocation.
    if (length < 0 || length > kMaxCapacity) fail("the array's length is out of bounds");
    expect_u8(kClass, "array element type");
    expect_str(kTileDataClass, "array element class");
    expect_library();
    TileArrayObj arr;
    arr.slots.reserve(static_cast<size_t>(length));
    while (static_cast<int32_t>(arr.slots.size()) < length) {
      int32_t run = 0;
      Slot s = value(depth, &run);
      // With 8 slots of which 5 are filled, a run of 3 fits and a run of 4 is refused. For a tile
      // or a single null run stays 0, and the max below turns that into one slot.
      if (run > length - static_cast<int32_t>(arr.slots.size())) fail("a run of nulls overruns the array");
      arr.slots.insert(arr.slots.end(), static_cast<size_t>(std::max(run, 1)), s);
    }
    objects_[id] = std::move(arr);
    return id;
  }

  int32_t float_pair() {
    const int32_t id = new_id();
    if (i32() != 2) fail("a scale or position does not hold exactly 2 numbers");
    expect_u8(kSingle, "array element type");
    FloatPairObj o;
    o.v[0] = f32();
    o.v[1] = f32();
    objects_[id] = o;
    return id;
  }

  // ---- the graph ----
  template <class T>
  const T& target(Slot s, const char* what) {
    // Follows one slot to an object of type T and marks it as used. A null, an unknown id or an
    // object of another type ends the read, so callers need no checks of their own.
    if (s.null) fail(std::string("a missing ") + what);
    auto it = objects_.find(s.id);
    if (it == objects_.end()) fail("a reference to the missing object " + std::to_string(s.id));
    const T* t = std::get_if<T>(&it->second);
    if (!t) fail(std::string("object ") + std::to_string(s.id) + " is not a " + what);
    // Each object has one owner, so two tiles cannot share a scale array and the graph cannot
    // contain a cycle.
    if (!referenced_.emplace(s.id, true).second) fail("object " + std::to_string(s.id) + " is referenced twice");
    return *t;
  }

  SaveData resolve() {
    SaveData out;
    const SaveDataObj& root = target<SaveDataObj>(Slot{false, root_}, "SaveData root");
    // A null list counts as a level without tiles, not as an error.
    if (root.tiles.null) return out;
    const ListObj& list = target<ListObj>(root.tiles, "tile list");
    // The negative case must be excluded here, because the size is cast to size_t further down.
    if (list.size < 0 || list.size > kMaxTiles) fail("the tile count is out of bounds");
    if (list.items.null) {
      if (list.size != 0) fail("a tile list without its array");
      return out;
    }
    const TileArrayObj& arr = target<TileArrayObj>(list.items, "tile array");
    if (static_cast<size_t>(list.size) > arr.slots.size()) fail("the tile count exceeds the array");
    for (size_t i = 0; i < arr.slots.size(); ++i) {
      if (i >= static_cast<size_t>(list.size)) {
        // With a count of 5 and 8 slots, slots 5 to 7 must be null. A null among the first 5 is
        // refused by target() instead.
        if (!arr.slots[i].null) fail("a tile after the list's count");
        continue;
      }
      const TileObj& t = target<TileObj>(arr.slots[i], "tile");
      TileData d;
      d.id = t.id;
      d.scale = target<FloatPairObj>(t.scale, "scale").v;
      d.position = target<FloatPairObj>(t.position, "position").v;
      d.rotation = t.rotation;
      out.tiles.push_back(d);
    }
    // referenced_ holds only ids that were found in objects_, so equal sizes mean that every
    // object was reached from the root.
    if (referenced_.size() != objects_.size()) fail("an object that belongs to nothing");
    return out;
  }

  std::string_view b_;
  size_t pos_ = 0;
  int32_t root_ = 0;
  std::optional<int32_t> library_id_;
  std::string library_;
  size_t records_ = 0;
  // Keyed by the id of the object that carried the class description.
  std::map<int32_t, Layout> layouts_;
  std::map<int32_t, Object> objects_;
  // Serves as a set; the stored value is never looked at.
  std::map<int32_t, bool> referenced_;
};

}  // namespace

std::string write(const SaveData& level, std::vector<size_t>* record_starts) {
  const std::string lib = library_identity(kLibraryName);
  const std::string list = list_class(lib);
  const auto n = static_cast<int32_t>(level.tiles.size());
  const int32_t capacity = list_capacity(level.tiles.size());
  // Ids in the order the objects are first met: root, library, list, array, records, arrays.
  constexpr int32_t kRoot = 1, kLib = 2, kList = 3, kArray = 4, kFirstTile = 5;
  // With 3 tiles the records have ids 5 to 7 and the pairs start at 8. Tile 1 then has its scale
  // at 10 and its position at 11.
  const int32_t first_pair = kFirstTile + n;

  Writer w(record_starts);
  w.record(kHeader);
  w.i32(kRoot);
  w.i32(-1);
  w.i32(1);
  w.i32(0);

  w.record(kBinaryLibrary);
  w.i32(kLib);
  w.str(lib);

  w.record(kClassWithMembersAndTypes);
  w.i32(kRoot);
  w.str(kSaveDataClass);
  w.i32(1);
  w.str("tiles");
  w.u8(kSystemClass);
  w.str(list);
  w.i32(kLib);
  // A forward reference: the list follows as its own record, as do the array, the tiles and the
  // number pairs.
  w.reference(kList);

  w.record(kSystemClassWithMembersAndTypes);
  w.i32(kList);
  w.str(list);
  w.i32(3);
  w.str("_items");
  w.str("_size");
  w.str("_version");
  w.u8(kClass);
  w.u8(kPrimitive);
  w.u8(kPrimitive);
  w.str(kTileArrayClass);
  w.i32(kLib);
  w.u8(kInt32);
  w.u8(kInt32);
  w.reference(kArray);
  w.i32(n);
  w.i32(n);  // _version: one modification per record added

  w.record(kBinaryArray);
  w.i32(kArray);
  w.u8(kArraySingle);
  w.i32(1);
  w.i32(capacity);
  w.u8(kClass);
  w.str(kTileDataClass);
  w.i32(kLib);
  for (int32_t i = 0; i < n; ++i) w.reference(kFirstTile + i);
  // Every slot up to the capacity has to be accounted for. 3 tiles leave 1 null, written plainly;
  // 300 leave 212, which fits the one-byte count; 600 leave 424 and need the wide one. An empty
  // level has no slots and writes nothing here.
  const int32_t nulls = capacity - n;
  if (nulls == 1) {
    w.record(kObjectNull);
  } else if (nulls > 1 && nulls < 256) {
    w.record(kObjectNullMultiple256);
    w.u8(static_cast<uint8_t>(nulls));
  } else if (nulls >= 256) {
    w.record(kObjectNullMultiple);
    w.i32(nulls);
  }

  for (int32_t i = 0; i < n; ++i) {
    const TileData& t = level.tiles[static_cast<size_t>(i)];
    // Only the first tile carries the class description. The others name its id, so it must be
    // written before them.
    if (i == 0) {
      w.record(kClassWithMembersAndTypes);
      w.i32(kFirstTile);
      w.str(kTileDataClass);
      w.i32(4);
      for (const char* m : {"id", "scale", "position", "rotation"}) w.str(m);
      for (uint8_t b : {kPrimitive, kPrimitiveArray, kPrimitiveArray, kPrimitive}) w.u8(b);
      for (uint8_t p : {kInt32, kSingle, kSingle, kSingle}) w.u8(p);
      w.i32(kLib);
    } else {
      w.record(kClassWithId);
      w.i32(kFirstTile + i);
      w.i32(kFirstTile);
    }
    // The values follow the order of the member names above: id, scale, position, rotation.
    w.i32(t.id);
    w.reference(first_pair + 2 * i);
    w.reference(first_pair + 2 * i + 1);
    w.f32(t.rotation);
  }

  for (int32_t i = 0; i < n; ++i) {
    const TileData& t = level.tiles[static_cast<size_t>(i)];
    for (int k = 0; k < 2; ++k) {
      const auto& pair = k == 0 ? t.scale : t.position;
      w.record(kArraySinglePrimitive);
      // Must give the same ids as the two references written with the tile, scale first and
      // position second.
      w.i32(first_pair + 2 * i + k);
      w.i32(2);
      w.u8(kSingle);
      w.f32(pair[0]);
      w.f32(pair[1]);
    }
  }
  w.record(kMessageEnd);
  return w.take();
}

ReadResult read(std::string_view bytes) {
  ReadResult r;
  // Refused before any parsing, so the work done on a stream is bounded from the start.
  if (bytes.size() > kMaxFileBytes) {
    r.error = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return r;
  }
  try {
    // Assigned only when run() returns, so a throw halfway leaves level empty.
    r.level = Reader(bytes).run();
  } catch (const Error& e) {
    r.error = e.text;
  } catch (const std::bad_alloc&) {
    r.error = "out of memory";
  }
  return r;
}

TileData normalised(TileData t) {
  // fmod keeps the sign of its argument: 725 gives 5, while -90 stays -90 and is lifted to 270
  // below.
  float r = std::fmod(t.rotation, 360.0f);
  if (r < 0) r += 360.0f;
  if (!(r >= 0 && r < 360.0f)) r = 0;  // -tiny + 360 rounds to 360; NaN never gets this far
  t.rotation = r;
  for (float& s : t.scale) {
    // The magnitude is clamped and the sign put back, so a mirrored tile stays mirrored: -2000
    // becomes -1000 and 0 becomes 0.01. A scale that is not finite becomes the positive minimum.
    const float m = std::isfinite(s) ? std::fabs(s) : kMinScale;
    s = std::copysign(std::clamp(m, kMinScale, kMaxScale), std::isfinite(s) ? s : 1.0f);
  }
  for (float& p : t.position) p = std::isfinite(p) ? std::clamp(p, -kMaxPosition, kMaxPosition) : 0.0f;
  return t;
}

}  // namespace hf::level_file
