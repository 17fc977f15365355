// Opening a link in the browser through the platform's URL opener, never a shell. Links are
// the fixed texts of the string table; anything but a plain https address is refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// True when the link was handed to the opener (or the hook).
bool open_link(std::string_view fixed_url);
// An https address of printable characters without spaces, at most 2048 long.
bool link_acceptable(std::string_view url);
// Tests and headless runs: when set, the hook receives the link instead of the opener, for the
// life of the current engine.
void set_link_hook(std::function<bool(std::string_view)> hook);
// Every link handed to the opener or the hook by the current engine, in order (for --json).
const std::vector<std::string>& opened_links();

}  // namespace hf
