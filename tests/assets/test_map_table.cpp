// The built-in maps as the match set-up must build them: each map's template, backdrop
// colours, moon, backdrop placement, limit edits and the third fighter's shift, row by row.
#include <gtest/gtest.h>

#include <optional>

#include "assets/maps/map_table.h"

using namespace hf;
using namespace hf::assets::maps;

namespace {

// Rows are filled by position, so the order of these fields must match the column order of kRows.
// Neighbouring fields of one type are the risk: swapping two of the flags, or right_x and left_x,
// would still compile and only fail as wrong values.
struct Row {
  int number;
  const char* name;
  Color start, end;
  Moon moon;
  // An empty value means that the map leaves the template's own setting alone, and {} in a row
  // gives exactly that. Map 39 sets a scale but no position, so the two are compared separately.
  std::optional<Vec3> backdrop_scale, backdrop_position;
  // The flags are independent of each other. Map 38 hides the backdrop and turns the bottom limit
  // off, map 34 only turns the bottom off, and maps 28, 29 and 39 turn all limits off.
  bool backdrop_hidden, all_off, bottom_off;
  // A shift needs no empty state, because a zero vector already means no move. Maps 16 and 32
  // raise the top limit by 20.
  Vec3 top_move;
  // Only map 38 places the top limit outright, and its top_move stays zero.
  std::optional<Vec3> top_position;
  // Only map 41 fills these four, with 103.1, -85.6, 55.6 and -210.14. The x scale is negative
  // there, so a check that expects positive scales would be wrong.
  std::optional<float> right_x, left_x, top_y, top_bottom_scale_x;
  // Zero for every map but 17, which shifts the third fighter by 3.
  float player3_shift_x;
};

// number, template, backdrop start, backdrop end, moon, backdrop scale, backdrop position,
// backdrop hidden, all limits off, bottom off, top moved by, top placed at, right x, left x,
// top y, top and bottom x scale, third fighter's shift.
const Row kRows[] = {
    {0, "Map1", {0.161f, 0.133f, 0.133f, 1}, {0.784f, 0.588f, 0.588f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {1, "Map2", {0.235f, 0.235f, 0.98f, 1}, {0.588f, 0.588f, 0.627f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {2, "Map3", {0.235f, 0.235f, 0.98f, 1}, {0.784f, 0.784f, 0.824f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {3, "Map4", {0.196f, 0.549f, 0.196f, 1}, {0.392f, 0.392f, 0.392f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {4, "Map5", {0.235f, 0.235f, 0.98f, 1}, {0.784f, 0.784f, 0.824f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {5, "Map16", {0.7f, 0.7f, 0.7f, 1}, {0.4f, 0.4f, 0.8f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {6, "Map7", {0.2f, 0.4f, 0.85f, 1}, {0.78f, 0.78f, 0.82f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {7, "Map8", {0, 0.4f, 0, 1}, {0.8f, 0.8f, 0.8f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {8, "Map9", {0.067f, 0.196f, 0.824f, 1}, {0.784f, 0.392f, 0.824f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {9, "Map10", {0.235f, 0.235f, 0.98f, 1}, {0.784f, 0.784f, 0.824f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {10, "Map11", {0.196f, 0.549f, 0.196f, 1}, {0.392f, 0.392f, 0.392f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {11, "Map12", {0.298f, 0.063f, 0.275f, 1}, {1, 0.314f, 0.392f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {12, "Map13", {0.196f, 0.549f, 0.196f, 1}, {0.7f, 0.2f, 0.5f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {13, "Map17", {0.8f, 0.1f, 0.3f, 1}, {0.196f, 0.745f, 0.196f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {14, "Map15", {0.6f, 0.6f, 0.6f, 1}, {0.7f, 0.7f, 0.7f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {15, "Map6", {0, 0, 0.3f, 1}, {0.8f, 0.9f, 1, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {16, "Map14", {0, 0.4f, 0, 1}, {0.8f, 0.8f, 0.8f, 1}, Moon::None, {}, {}, false, false, false, {0, 20, 0}, {}, {}, {}, {}, {}, 0},
    {17, "Map18", {0.235f, 0.118f, 0.196f, 1}, {0.588f, 0.392f, 0.392f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 3},
    {18, "Map19", {0.275f, 0.275f, 0.667f, 1}, {0.784f, 0.588f, 0.745f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {19, "Map20", {0.161f, 0.133f, 0.133f, 1}, {0.784f, 0.588f, 0.588f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {20, "Map21", {0.31f, 0.227f, 0.31f, 1}, {0.471f, 0.259f, 0.259f, 1}, Moon::None, Vec3{1, 28.4f, 1}, Vec3{11, 13.9f, 27.9f}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {22, "Map22", {0.259f, 0.286f, 1.121f, 1}, {0, 0.447f, 0.373f, 1}, Moon::Full, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {23, "Map23", {0.3f, 0.2f, 0.6f, 1}, {0, 0.63f, 0.58f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {24, "Map24", {0.3f, 0.48f, 0.87f, 1}, {0.6f, 0.7f, 1, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {25, "Map25", {0, 0, 0, 0}, {0, 0, 0, 0}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {26, "Map26", {0, 0.447f, 1, 1}, {0.804f, 0.921f, 0.996f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {27, "Map27", {0.278f, 0.49f, 0.996f, 1}, {0.784f, 0.784f, 0.824f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {28, "Map28", {0.2f, 0.4f, 0.9f, 1}, {0.6f, 0.7f, 0.9f, 1}, Moon::None, Vec3{50, 548, 1}, Vec3{11, 116, 27.9f}, false, true, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {29, "Map29", {0.235f, 0.118f, 0.196f, 1}, {0.588f, 0.392f, 0.392f, 1}, Moon::None, {}, {}, false, true, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {30, "Map31", {0.161f, 0.133f, 0.133f, 1}, {0.784f, 0.588f, 0.588f, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {31, "Map30", {0.235f, 0.235f, 0.98f, 1}, {0.784f, 0.784f, 0.824f, 1}, Moon::Full, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {32, "Map32", {0.066f, 0.294f, 1, 1}, {1, 1, 1, 1}, Moon::None, {}, {}, false, false, false, {0, 20, 0}, {}, {}, {}, {}, {}, 0},
    {33, "Map33", {0, 0.239f, 0.51f, 1}, {0, 0.82f, 0.298f, 1}, Moon::Full, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {34, "Map34", {0, 0.381f, 0.98f, 1}, {0.435f, 0.822f, 0.953f, 1}, Moon::None, {}, {}, false, false, true, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {35, "Map35", {0.008f, 0.294f, 0.576f, 1}, {0.427f, 0.518f, 1, 1}, Moon::Full, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {36, "Map36", {0.085f, 0.085f, 0.085f, 1}, {0.161f, 0.482f, 0.726f, 1}, Moon::Semi, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {37, "Map37", {0.021f, 0, 0.678f, 1}, {0, 0.962f, 0.032f, 1}, Moon::Semi, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {38, "Map38", {0.094f, 0.129f, 0.165f, 1}, {0.094f, 0.129f, 0.165f, 1}, Moon::None, {}, {}, true, false, true, {0, 0, 0}, Vec3{3.7f, 66.5f, 0}, {}, {}, {}, {}, 0},
    {39, "Map39", {0, 0.4f, 1, 1}, {1, 1, 1, 1}, Moon::None, Vec3{5, 420, 1}, {}, false, true, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {40, "Map40", {0, 0.161f, 1, 1}, {0.588f, 0.894f, 1, 1}, Moon::None, {}, {}, false, false, false, {0, 0, 0}, {}, {}, {}, {}, {}, 0},
    {41, "Map41", {0.416f, 0, 0.388f, 1}, {0.118f, 0.761f, 1, 1}, Moon::Full, {}, {}, false, false, false, {0, 0, 0}, {}, 103.1f, -85.6f, 55.6f, -210.14f, 0},
};

// Both absent, or both present and equal (the table's numbers are the same literals).
template <class T>
void expect_same(const std::optional<T>& got, const std::optional<T>& want, const char* what, int n) {
  // A fatal check in a helper leaves only the helper, so the caller goes on to the other fields of
  // the same map. It also guards the next line, where got is dereferenced without a test of its
  // own.
  ASSERT_EQ(got.has_value(), want.has_value()) << what << " of map " << n;
  // With want empty there is nothing left to compare, as got has just been shown to be empty too.
  if (want) EXPECT_EQ(*got, *want) << what << " of map " << n;
}

}  // namespace

TEST(MapTable, EveryBuiltInMapHasItsTemplateColoursAndEdits) {
  int count = 0;
  // The number of entries comes back through the argument, which is why it is a named variable.
  all_maps(count);
  // Numbers 0 to 20 give 21 maps and 22 to 41 give 20 more, 41 in all. The loop below only visits
  // numbers listed in kRows, so this count is what notices an entry added to the table without a
  // row here.
  EXPECT_EQ(count, 41);
  EXPECT_EQ(built_in_map(21), nullptr);  // the random pick
  // One below the lowest number and one above the highest must both give null and not a
  // neighbouring map.
  EXPECT_EQ(built_in_map(-1), nullptr);
  EXPECT_EQ(built_in_map(42), nullptr);
  for (const Row& r : kRows) {
    const MapEntry* m = built_in_map(r.number);
    // Fatal, since m is dereferenced from here on; a missing map ends the whole test and the later
    // rows are not checked.
    ASSERT_NE(m, nullptr) << r.number;
    const int n = r.number;
    // Because 21 is skipped, position and number part ways after map 20: the entry at position 21
    // is map 22. A lookup that used the number as an index would be caught here.
    EXPECT_EQ(m->number, n);
    EXPECT_STREQ(m->template_name, r.name) << n;
    // Colours are compared as written, with no clamping or filling in. Map 22 has a blue of 1.121,
    // above 1, and map 25 is zero in all four channels, alpha included.
    EXPECT_EQ(m->backdrop_start, r.start) << n;
    EXPECT_EQ(m->backdrop_end, r.end) << n;
    EXPECT_EQ(m->moon, r.moon) << n;
    // The optional fields go through expect_same so that an edit the table should not have fails
    // as well as one it lacks. The text and the number only label the failure message.
    expect_same(m->backdrop_scale, r.backdrop_scale, "backdrop scale", n);
    expect_same(m->backdrop_position, r.backdrop_position, "backdrop position", n);
    EXPECT_EQ(m->backdrop_hidden, r.backdrop_hidden) << n;
    EXPECT_EQ(m->limits.all_off, r.all_off) << n;
    EXPECT_EQ(m->limits.bottom_off, r.bottom_off) << n;
    EXPECT_EQ(m->limits.top_move, r.top_move) << n;
    expect_same(m->limits.top_position, r.top_position, "top limit place", n);
    expect_same(m->limits.right_x, r.right_x, "right limit x", n);
    expect_same(m->limits.left_x, r.left_x, "left limit x", n);
    expect_same(m->limits.top_y, r.top_y, "top limit y", n);
    expect_same(m->limits.top_bottom_scale_x, r.top_bottom_scale_x, "top and bottom x scale", n);
    EXPECT_FLOAT_EQ(m->player3_shift_x, r.player3_shift_x) << n;
  }
}
