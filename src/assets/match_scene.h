// The match scene (build index 1).
#pragma once

namespace hf::assets {

void build_match_scene();

}  // namespace hf::assets
