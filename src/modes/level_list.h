// The level list of the tournament and its string format: one string per opponent, read by
// character position. Every field is decoded with bounds, so a damaged string still gives a
// playable opponent: a field that is missing or out of range takes its default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hf {

// A list of level strings (a data asset).
struct LevelData {
  std::vector<std::string> levels;
};

// A list of strings (a data asset without logic).
struct StringList {
  std::vector<std::string> list;
};

// What one level string describes.
struct LevelOpponent {
  std::string colours;  // one colour code per body part
  int weapon1 = 0;      // main weapon: 0 random, else 1-48
  int weapon2 = 0;      // second hand: 0 none
  int weapon3 = 0;      // first foot: 0 none
  int accessory = 1;
  float size = 0;       // the size letter's factor; 0 for a letter outside the table
  int level = 0;        // the level digit, carried without effect
  int map = 0;          // the map field, never used to choose the map
  std::string name;
};

namespace level_list {

inline constexpr int kColourLength = 11;      // characters 0-10
inline constexpr int kNameStart = 32;
inline constexpr size_t kMaxNameLength = 40;  // a longer name is cut
inline constexpr int kMaxWeapon = 48;
inline constexpr int kMaxAccessory = 63;
inline constexpr int kDefaultAccessory = 1;

// The digit of c times ratio: '1'-'9' count, every other character (also '0') is 0.
int charToInt(char charConv, int ratio);
// The size factor of a size letter; 0 for any letter outside the table.
float charToFloat(char charConv);

// Decodes a level string. A colour string that is short or holds a character that is no
// colour code becomes `default_colours`; weapon and accessory numbers out of range take their
// defaults (0 and 1); the name keeps printable characters only.
LevelOpponent decode(std::string_view level, const std::string& default_colours);

}  // namespace level_list
}  // namespace hf
