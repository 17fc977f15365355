/*
 * Starts a single eased slide and leaves it running.
 */
#include "arena/waves_manager.h"

#include "platform/tween/tween.h"

namespace hf {

void WavesManager::start() { tween::move_local_x(game_object(), kToX, kSeconds).set_ease(tween::Ease::OutCubic); }

}  // namespace hf
