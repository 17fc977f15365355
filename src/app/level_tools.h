// Command-line tools on level files: --level-info FILE prints a level's tiles as JSON (or why
// the file is refused, with exit status 1); --level-rewrite IN OUT writes a level again with
// our writer.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hf::app {

// Adds the two tools to --help.
void register_level_tools();
// Runs the tool the arguments ask for and gives its exit status, or nullopt when they ask for
// none. Output goes to stdout, errors to stderr.
std::optional<int> run_level_tool(const std::vector<std::string>& args);

}  // namespace hf::app
