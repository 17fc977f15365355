// Opens and closes the advert-consent panel over its backdrop.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class ParamGDPR : public Behaviour<ParamGDPR> {
 public:
  Ref<GameObject> gdprMenu, gdprBackImage;
  Ref<GameObject> gdprSecurity;  // shown while the panel is closed

  void ShowGDPRMenu();
  void HideGDPRMenu();
};

}  // namespace hf
