/*
 * Holds one fixed table of map settings, built on first use, and answers lookups by number or as a
 * whole list. Each entry takes its spawns from the arena of the same number, so the places where
 * fighters stand are authored with the arena and not repeated here. Number 21 has no slot, which
 * shifts the later entries down by one; lookups and the printed list both allow for that gap.
 */
#include "assets/maps/map_table.h"

#include <sstream>

#include "assets/maps/layouts.h"
#include "core/texts.h"

namespace hf::assets::maps {

namespace {

constexpr const char* kRandomMapName = strings::kTextRandomMap;

constexpr Color C(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

// Fields not set here keep the defaults of MapEntry; the table changes them afterwards through the
// reference that add returns. The number also selects the arena, so a wrong one would pair a
// template with another map's spawns.
MapEntry E(int number, const char* name, Color start, Color end) {
  MapEntry e;
  e.number = number;
  e.template_name = name;
  e.backdrop_start = start;
  e.backdrop_end = end;
  e.spawns = arena_of(number).spawns;
  return e;
}

struct Table {
  // There are 41 slots for numbers 0 to 41 without 21. The count of add calls below must match,
  // since add doesn't check the bound.
  MapEntry maps[kMapCount - 1];
  Table() {
    int i = 0;
    // Entries land in call order, and built_in_map finds them by position, so the calls must stay
    // in ascending number order. The returned reference points into the array, which lets a
    // chained assignment change the stored entry rather than a copy.
    auto add = [&](MapEntry e) -> MapEntry& { return maps[i++] = e; };
    add(E(0, "Map1", C(0.161f, 0.133f, 0.133f), C(0.784f, 0.588f, 0.588f)));
    add(E(1, "Map2", C(0.235f, 0.235f, 0.98f), C(0.588f, 0.588f, 0.627f)));
    add(E(2, "Map3", C(0.235f, 0.235f, 0.98f), C(0.784f, 0.784f, 0.824f)));
    add(E(3, "Map4", C(0.196f, 0.549f, 0.196f), C(0.392f, 0.392f, 0.392f)));
    add(E(4, "Map5", C(0.235f, 0.235f, 0.98f), C(0.784f, 0.784f, 0.824f)));
    // Template names don't follow from numbers. Up to 20 the name is mostly the number plus one,
    // but 5, 13, 15 and 16 break that, and 30 and 31 are swapped. Look the name up; don't compute
    // it.
    add(E(5, "Map16", C(0.7f, 0.7f, 0.7f), C(0.4f, 0.4f, 0.8f)));
    add(E(6, "Map7", C(0.2f, 0.4f, 0.85f), C(0.78f, 0.78f, 0.82f)));
    add(E(7, "Map8", C(0, 0.4f, 0), C(0.8f, 0.8f, 0.8f)));
    add(E(8, "Map9", C(0.067f, 0.196f, 0.824f), C(0.784f, 0.392f, 0.824f)));
    add(E(9, "Map10", C(0.235f, 0.235f, 0.98f), C(0.784f, 0.784f, 0.824f)));
    add(E(10, "Map11", C(0.196f, 0.549f, 0.196f), C(0.392f, 0.392f, 0.392f)));
    add(E(11, "Map12", C(0.298f, 0.063f, 0.275f), C(1, 0.314f, 0.392f)));
    add(E(12, "Map13", C(0.196f, 0.549f, 0.196f), C(0.7f, 0.2f, 0.5f)));
    add(E(13, "Map17", C(0.8f, 0.1f, 0.3f), C(0.196f, 0.745f, 0.196f)));
    add(E(14, "Map15", C(0.6f, 0.6f, 0.6f), C(0.7f, 0.7f, 0.7f)));
    add(E(15, "Map6", C(0, 0, 0.3f), C(0.8f, 0.9f, 1)));
    add(E(16, "Map14", C(0, 0.4f, 0), C(0.8f, 0.8f, 0.8f))).limits.top_move = {0, 20, 0};
    add(E(17, "Map18", C(0.235f, 0.118f, 0.196f), C(0.588f, 0.392f, 0.392f))).player3_shift_x = 3;
    add(E(18, "Map19", C(0.275f, 0.275f, 0.667f), C(0.784f, 0.588f, 0.745f)));
    add(E(19, "Map20", C(0.161f, 0.133f, 0.133f), C(0.784f, 0.588f, 0.588f)));
    {
      MapEntry& m = add(E(20, "Map21", C(0.31f, 0.227f, 0.31f), C(0.471f, 0.259f, 0.259f)));
      // Against the backdrop line of unit height, a scale of 28.4 centred at 13.9 covers heights
      // from -0.3 to 28.1.
      m.backdrop_scale = Vec3{1, 28.4f, 1};
      m.backdrop_position = Vec3{11, 13.9f, 27.9f};
    }
    add(E(22, "Map22", C(0.259f, 0.286f, 1.121f), C(0, 0.447f, 0.373f))).moon = Moon::Full;
    add(E(23, "Map23", C(0.3f, 0.2f, 0.6f), C(0, 0.63f, 0.58f)));
    add(E(24, "Map24", C(0.3f, 0.48f, 0.87f), C(0.6f, 0.7f, 1)));
    // Both ends have zero alpha, unlike the other entries, whose colours are opaque.
    add(E(25, "Map25", C(0, 0, 0, 0), C(0, 0, 0, 0)));
    add(E(26, "Map26", C(0, 0.447f, 1), C(0.804f, 0.921f, 0.996f)));
    add(E(27, "Map27", C(0.278f, 0.49f, 0.996f), C(0.784f, 0.784f, 0.824f)));
    {
      MapEntry& m = add(E(28, "Map28", C(0.2f, 0.4f, 0.9f), C(0.6f, 0.7f, 0.9f)));
      m.backdrop_scale = Vec3{50, 548, 1};
      // A height of 548 about 116 reaches from -158 to 390, for a map far taller than the usual
      // backdrop.
      m.backdrop_position = Vec3{11, 116, 27.9f};
      m.limits.all_off = true;
    }
    add(E(29, "Map29", C(0.235f, 0.118f, 0.196f), C(0.588f, 0.392f, 0.392f))).limits.all_off = true;
    add(E(30, "Map31", C(0.161f, 0.133f, 0.133f), C(0.784f, 0.588f, 0.588f)));
    add(E(31, "Map30", C(0.235f, 0.235f, 0.98f), C(0.784f, 0.784f, 0.824f))).moon = Moon::Full;
    add(E(32, "Map32", C(0.066f, 0.294f, 1), C(1, 1, 1))).limits.top_move = {0, 20, 0};
    add(E(33, "Map33", C(0, 0.239f, 0.51f), C(0, 0.82f, 0.298f))).moon = Moon::Full;
    add(E(34, "Map34", C(0, 0.381f, 0.98f), C(0.435f, 0.822f, 0.953f))).limits.bottom_off = true;
    add(E(35, "Map35", C(0.008f, 0.294f, 0.576f), C(0.427f, 0.518f, 1))).moon = Moon::Full;
    add(E(36, "Map36", C(0.085f, 0.085f, 0.085f), C(0.161f, 0.482f, 0.726f))).moon = Moon::Semi;
    add(E(37, "Map37", C(0.021f, 0, 0.678f), C(0, 0.962f, 0.032f))).moon = Moon::Semi;
    {
      MapEntry& m = add(E(38, "Map38", C(0.094f, 0.129f, 0.165f), C(0.094f, 0.129f, 0.165f)));
      m.backdrop_hidden = true;
      m.limits.top_position = Vec3{3.7f, 66.5f, 0};
      m.limits.bottom_off = true;
    }
    {
      MapEntry& m = add(E(39, "Map39", C(0, 0.4f, 1), C(1, 1, 1)));
      m.limits.all_off = true;
      // The scale alone is replaced; the position keeps its default.
      m.backdrop_scale = Vec3{5, 420, 1};
    }
    add(E(40, "Map40", C(0, 0.161f, 1), C(0.588f, 0.894f, 1)));
    {
      MapEntry& m = add(E(41, "Map41", C(0.416f, 0, 0.388f), C(0.118f, 0.761f, 1)));
      m.moon = Moon::Full;
      m.limits.right_x = 103.1f;
      m.limits.left_x = -85.6f;
      m.limits.top_y = 55.6f;
      m.limits.top_bottom_scale_x = -210.14f;
    }
  }
};

const Table& table() {
  // Built on the first call and kept until the process ends, so pointers handed out to entries
  // stay valid.
  static const Table t;
  return t;
}

}  // namespace

const MapEntry* built_in_map(int number) {
  if (number < 0 || number >= kMapCount || number == 21) return nullptr;
  // Past the gap the index is one less than the number: 20 is at 20, 22 at 21 and 41 at 40.
  return &table().maps[number < 21 ? number : number - 1];
}

const MapEntry* all_maps(int& count) {
  // The count is 41, and from index 21 on the position differs from the map number, so callers
  // must read each entry's number field.
  count = kMapCount - 1;
  return table().maps;
}

std::string map_list_text(const std::vector<std::string>& levels) {
  std::ostringstream s;
  for (int n = 0; n < kMapCount; ++n) {
    // A null entry can only be 21 here, as the loop stays within 0 to 41, so the random pick's
    // name fills that line.
    const MapEntry* m = built_in_map(n);
    s << n << ' ' << (m ? m->template_name : kRandomMapName) << '\n';
  }
  // Level files continue the numbering: levels[0] gets 42 and levels[1] gets 43. An empty list
  // adds no lines.
  for (size_t i = 0; i < levels.size(); ++i) s << kMapCount + static_cast<int>(i) << ' ' << levels[i] << '\n';
  return s.str();
}

}  // namespace hf::assets::maps
