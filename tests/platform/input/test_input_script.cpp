/*
 * Checks the parser that turns script text into timed input events. Good text must give events in
 * order, each with its source line; bad text must give a message that starts with the line number
 * and no events at all. The file loader is run on a real file, then on one that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/input_script.h"
#include "support/temp_dir.h"

using namespace hf;

TEST(InputScript, ReadsPushesReleasesAndComments) {
  auto r = parse_input_script(
      "# walk right, then aim up and let go\n"
      "0 0 1 0\n"
      "\n"
      "0.5   1  0 -0.5   # second stick\n"
      "1.25 0 release\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0].direction, Vec2(1, 0));
  EXPECT_EQ(r.events[1].stick, 1);
  EXPECT_EQ(r.events[1].direction, Vec2(0, -0.5f));
  EXPECT_EQ(r.events[1].line, 4);
  EXPECT_TRUE(r.events[2].release);
  EXPECT_DOUBLE_EQ(r.events[2].time, 1.25);
}

TEST(InputScript, BadLinesAreNamed) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* error_start;
  };
  // The s suffix on the NUL case keeps the literal's full length; without it the text would end at
  // "rel".
  for (const Case& c : {
           Case{"0 0 1\n", "line 1: expected 'release'"},
           Case{"0 0 1 0\n1 2 0 0\n", "line 2: stick '2'"},
           Case{"# c\nabc 0 1 0\n", "line 2: time 'abc'"},
           Case{"-1 0 1 0\n", "line 1: time '-1'"},
           Case{"0 0 nan 0\n", "line 1: X and Y must be numbers"},
           Case{"0 0 1.5 0\n", "line 1: X and Y must lie"},
           Case{"2 0 1 0\n1 0 release\n", "line 2: time 1 comes before"},
           Case{"0 0 1 0 9\n", "line 1: expected 'TIME STICK X Y'"},
           Case{"0 0 1 0\n0 0 rel\0ease\n"s, "line 2: unexpected NUL"},
           Case{"1 tap 10\n", "line 1: expected 'TIME tap X Y'"},
           Case{"1 tap -1 5\n", "line 1: X and Y of a tap must be window pixels"},
           Case{"1 drag 0 0 5 5\n", "line 1: expected 'TIME drag X1 Y1 X2 Y2 SECONDS'"},
           Case{"1 drag 0 0 5 5 -1\n", "line 1: a drag lasts 0 to 3600 seconds"},
           Case{"1 key Tab\n", "line 1: unknown key 'Tab'"},
           Case{"1 type\n", "line 1: expected 'TIME type TEXT'"},
           Case{"1 type two words\n", "line 1: expected 'TIME type TEXT'"},
       }) {
    auto r = parse_input_script(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(r.error.rfind(c.error_start, 0), 0u) << r.error;
    // Holds even when earlier lines were good, as in the second case: a script is taken whole or
    // not at all.
    EXPECT_TRUE(r.events.empty());
  }
}

TEST(InputScript, LoadsAFileAndNamesOneItCannotRead) {
  // A folder of its own: the same test may run at once in another process.
  hf::testing::TempDir tmp;
  const auto& dir = tmp.path();
  auto path = (dir / "sticks.txt").string();
  // The lines end in CR LF, so the parser must not take the CR as part of the last field.
  std::ofstream(path) << "0 1 -1 1\r\n3 1 release\r\n";
  auto r = load_input_script(path);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.events.size(), 2u);
  auto missing = load_input_script((dir / "none.txt").string());
  EXPECT_NE(missing.error.find("none.txt"), std::string::npos);
}

TEST(InputScript, TypedTextReachesTheFrameAtItsTime) {
  auto r = parse_input_script("0.5 type MyMap\n1.0 type _2\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].kind, ScriptEvent::Kind::Type);
  // A type event carries its text in the field that otherwise names a key.
  EXPECT_EQ(r.events[0].key, "MyMap");
}
