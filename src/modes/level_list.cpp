/*
 * Turns one tournament level string into an opponent by reading fixed character positions. Single
 * characters are read through a helper that yields a null character past the end, so a short
 * string gives zeros there. Numbers outside their range are then replaced by the field's default.
 */
#include "modes/level_list.h"

#include "core/colour_codes.h"

namespace hf::level_list {

namespace {
char at(std::string_view s, size_t i) { return i < s.size() ? s[i] : '\0'; }
// "48" gives 40 + 8; a character that is no digit counts as 0, so "x7" gives 7.
int two_digits(std::string_view s, size_t i) { return charToInt(at(s, i), 10) + charToInt(at(s, i + 1), 1); }
int bounded(int v, int lo, int hi, int def) { return v >= lo && v <= hi ? v : def; }
}  // namespace

int charToInt(char c, int ratio) { return c >= '1' && c <= '9' ? (c - '0') * ratio : 0; }

float charToFloat(char c) {
  switch (c) {
    case 'H': return 2;
    case 'g': return 0.75f;
    case 'h': return 1.5f;
    case 'l': return 0.5f;
    case 'm': return 2.5f;
    case 'n': return 1;
    case 'o': return 1.25f;
    case 'M': return 3;
    default: return 0;
  }
}

LevelOpponent decode(std::string_view s, const std::string& default_colours) {
  LevelOpponent o;
  std::string colours(s.substr(0, std::min<size_t>(s.size(), kColourLength)));
  bool colours_ok = colours.size() == kColourLength;
  // One unknown code rejects the whole colour string, not just its own body part.
  for (char c : colours) colours_ok = colours_ok && colour_of_code(c).has_value();
  o.colours = colours_ok ? colours : default_colours;
  o.weapon1 = bounded(two_digits(s, 12), 0, kMaxWeapon, 0);
  o.weapon2 = bounded(two_digits(s, 15), 0, kMaxWeapon, 0);
  o.weapon3 = bounded(two_digits(s, 18), 0, kMaxWeapon, 0);
  o.accessory = bounded(two_digits(s, 21), 0, kMaxAccessory, kDefaultAccessory);
  o.size = charToFloat(at(s, 26));
  o.level = charToInt(at(s, 28), 1);
  o.map = two_digits(s, 30);
  // The size test keeps substr from throwing on a short string. The cut comes before the filter,
  // so dropped characters use up length too.
  if (s.size() > kNameStart)
    for (char c : s.substr(kNameStart, kMaxNameLength))
      if (c >= ' ' && c <= '~') o.name += c;
  return o;
}

}  // namespace hf::level_list
