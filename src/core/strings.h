// The one table of strings: object names, tags, preference keys, texts and links.
// Everything the game shows or stores by name comes from here.
#pragma once

namespace hf::strings {

// Scene names by build index.
inline constexpr const char* kSceneMenu = "Menu";
inline constexpr const char* kSceneMatch = "Match";
inline constexpr const char* kSceneEditor = "Editor";

}  // namespace hf::strings
