// The data of a map preview in the menu's map choice: the map number it stands for. The
// choice shows exactly the previews whose number is the chosen map.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class map : public Behaviour<map> {
 public:
  int MapNum = 0;
  int LevelADebloquer = 0;  // template data; nothing reads it
};

}  // namespace hf
