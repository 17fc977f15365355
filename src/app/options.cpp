/*
 * Turns the command line into an Options value and writes the help text. Other modules add their
 * flags to one shared table, which both the parser and the help read, so registration has to come
 * before either. Built-in options are checked here for form and range; for a registered flag only
 * the name and the presence of a value are checked, and its text is passed on as it stands. The
 * first error ends the parse.
 */
#include "app/options.h"

#include <charconv>
#include <sstream>


namespace hf::app {

namespace {
std::vector<GameFlag>& flag_table() {
  static std::vector<GameFlag> t;
  return t;
}

// Accepts only text that is a number to its very end: "12" passes, "12x" does not. Whole numbers
// outside the range of T fail too. On false, out may already have changed: "12x" leaves 12 in an
// integer.
template <class T>
bool parse_number(const std::string& s, T& out) {
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used != s.size()) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  }
}
}  // namespace

// The first registration of a name wins and a repeat is dropped, so calling a register function
// twice does not double its help lines.
void register_game_flag(GameFlag flag) {
  for (auto& f : flag_table())
    if (f.name == flag.name) return;
  flag_table().push_back(std::move(flag));
}
const std::vector<GameFlag>& game_flags() { return flag_table(); }

std::string usage() {
  std::ostringstream s;
  s << "Usage: hingefight [options]\n"
       "  --help                 show this help and exit\n"
       "  --version              show the version and exit\n"
       "  --headless             no window and no audio device; run as fast as possible\n"
       "  --steps N              run N physics steps of game time, then exit\n"
       "  --seconds S            run S seconds of game time, then exit\n"
       "  --seed N               seed of every random draw (default: drawn from the clock; --json prints it)\n"
       "  --data-dir DIR         where stores and level files live\n"
       "  --scene N              first scene: 0 menu, 1 match, 2 editor\n"
       "  --screenshot FILE.png  write the last frame to a PNG file\n"
       "  --input FILE           scripted sticks: lines 'TIME STICK X Y' or 'TIME STICK release'\n"
       "                         (a regular file of at most 16 MiB)\n"
       "  --json                 print the result as one JSON object at the end\n"
       "  --log LEVEL            debug, info, warn, error or quiet\n"
       "  --fullscreen           start in fullscreen (toggle with F11)\n"
       "  --window WxH           window and screenshot size in pixels (default 1280x720)\n";
  for (auto& f : game_flags()) {
    std::string left = "--" + f.name + (f.value.empty() ? "" : " " + f.value);
    s << "  " << left;
    // Pads to the help column of the fixed lines above: "--level-rewrite IN OUT" has 22 characters
    // and gets one space.
    for (size_t i = left.size(); i < 23; ++i) s << ' ';
    s << f.help << "\n";
  }
  return s.str();
}

ParseResult parse_options(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it again as an option. In "--log --json" the second word becomes the level and is
    // refused.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Returns at once, so the arguments after this one are not checked.
      r.show_help = true;
      return r;
    } else if (a == "--version") {
      r.show_version = true;
      return r;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--steps") {
      int64_t n;
      if (!value(v) || !parse_number(v, n) || n < 0) return fail("--steps needs a whole number of steps, 0 or more");
      o.steps = n;
    } else if (a == "--seconds") {
      double s;
      // stod also reads "nan" and "inf": !(s >= 0) catches the first, the upper limit the second.
      if (!value(v) || !parse_number(v, s) || !(s >= 0) || s > 1e7)
        return fail("--seconds needs a number of seconds, 0 or more");
      o.seconds = s;
    } else if (a == "--seed") {
      uint64_t s;
      // The unsigned type makes from_chars refuse a minus sign, so no range test is needed.
      if (!value(v) || !parse_number(v, s)) return fail("--seed needs a whole number, 0 or more");
      o.seed = s;
      o.seed_given = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.data_dir = v;
    } else if (a == "--scene") {
      int n;
      if (!value(v) || !parse_number(v, n) || n < 0 || n > 2) return fail("--scene needs 0 (menu), 1 (match) or 2 (editor)");
      o.scene = n;
      o.scene_given = true;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name ending in .png");
      // The length test comes first because size() - 4 would wrap round on a shorter name.
      if (v.size() < 4 || v.substr(v.size() - 4) != ".png") return fail("--screenshot file must end in .png");
      o.screenshot = v;
    } else if (a == "--input") {
      if (!value(v) || v.empty()) return fail("--input needs a file");
      o.input_script = v;
    } else if (a == "--window") {
      const size_t x = value(v) ? v.find('x') : std::string::npos;
      int w = 0, h = 0;
      // For 1280x720, x is 4 and the parts are "1280" and "720". The npos test must stay first:
      // npos + 1 is 0, so without an x both parts would be the whole text.
      if (x == std::string::npos || !parse_number(v.substr(0, x), w) || !parse_number(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return fail("--window needs a size WxH in pixels, 64 to 8192 each, like 1280x720");
      o.window_width = w;
      o.window_height = h;
    } else if (a == "--log") {
      if (!value(v) || (v != "debug" && v != "info" && v != "warn" && v != "error" && v != "quiet"))
        return fail("--log needs debug, info, warn, error or quiet");
      o.log_level = v;
    } else if (a.rfind("--", 0) == 0) {
      std::string name = a.substr(2);
      const GameFlag* flag = nullptr;
      for (auto& f : game_flags())
        if (f.name == name) flag = &f;
      if (!flag) return fail("unknown option " + a + " (see --help)");
      if (!flag->value.empty()) {
        if (!value(v)) return fail(a + " needs a value " + flag->value);
      } else {
        v.clear();
      }
      // Kept in command-line order, repeats included, so a reader that assigns while going through
      // the list ends with the last value given.
      o.game_flags.emplace_back(name, v);
    } else {
      return fail("unexpected argument " + a + " (see --help)");
    }
  }
  // Tested after the loop so that the order of the two options does not matter.
  if (o.steps && o.seconds) return fail("give --steps or --seconds, not both");
  return r;
}

}  // namespace hf::app
