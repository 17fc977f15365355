// The train station: two trains that cross the whole map at two heights, each with an alarm
// light that turns red while its train is in the arena and a danger band that lights up along
// its track a few seconds before the train comes in. Metres, in the parent's frame.
#pragma once

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::props {

namespace station_tuning {
inline constexpr float kSpeed = 18;        // metres per second along the track
inline constexpr int kLegSteps = 950;      // a crossing, one way
inline constexpr int kUpperPause = 1000;   // steps the upper train waits off the map
inline constexpr int kLowerPause = 1500;   // the lower one waits longer, so they rarely come together
inline constexpr float kLength = 24;       // metres
inline constexpr float kHeight = 2.6f;
}  // namespace station_tuning

// The station, with the bottom of the lower train's band at `lower_y` and the upper one's at
// `upper_y`. Returns the object carrying the station's manager.
GameObject* build_train_station(GameObject* parent, float lower_y, float upper_y);

}  // namespace hf::assets::props
