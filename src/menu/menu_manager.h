// The main menu's manager. For now: the consent popup and its two answers.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class MenuManager : public Behaviour<MenuManager> {
 public:
  Ref<GameObject> gdprAff;  // the consent panel

  void AcceptGDPR();
  void RefuseGDPR();

 private:
  void answer(int accepted);
};

}  // namespace hf
