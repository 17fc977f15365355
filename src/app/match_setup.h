// Match set-up from the command line: the flags write the game state as the menu would, and
// --json reports how the match went.
#pragma once

#include <string>

#include "app/options.h"

namespace hf::app {

void register_match_flags();
// The text an informational flag asks for (--list-weapons), or "" when none does: the run
// prints it and exits.
std::string info_request(const Options& opt);
// Creates the game state when there is none, applies the flags; returns an error text or "".
std::string configure_match(const Options& opt);
std::string match_json();
// Whether the flags set up a match (slots, teams, rules, weapons, mode, map, a series or a
// first-generation weapon): the run then starts in the match rather than on the menu.
bool starts_match(const Options& opt);
// Matches asked for by --matches; 0 for a single match.
int series_matches();

}  // namespace hf::app
