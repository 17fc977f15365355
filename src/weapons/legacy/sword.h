// The first-generation sword: a full charge line lets a released aim dash the blade along it
// until the charge has run down.
#pragma once

#include <vector>

#include "weapons/legacy/charge_line.h"

namespace hf {

class Sword : public Behaviour<Sword>, public ChargeLine {
 public:
  static constexpr float kStep = 0.2512f;    // charge per build-up call
  static constexpr float kEmpty = -0.96f;    // the line's first point and its spent charge
  static constexpr float kDrain = 0.0505f;   // charge a dash step spends
  static constexpr float kRecharged = -3.1f; // the legs get the weapon move back from here on

  std::vector<Color> SwordColor;  // charged start and end, dash start and end

  Sword() { Propulsion = kEmpty; }

  void start() override;
  void fixed_update() override;
  void recupstate() { recharge(kStep); }

 private:
  Color colour(size_t i) const { return i < SwordColor.size() ? SwordColor[i] : Color::white(); }
};

}  // namespace hf
