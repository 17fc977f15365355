// The magnet: held in one hand and steered by the aim while it is in the hand, with three
// abilities loaded at random after every cooldown (magnet_abilities.h): a throw after which it
// sticks where it lands with its field on, a field that glides out along the aim, and a field
// around it that pulls and then, once it has touched something, pushes. Its body shows the
// loaded ability, its poles the owner's team.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class magnetCont : public BehaviourOf<magnetCont, KitController> {
 public:
  static constexpr int kAbilities = 3;
  static constexpr Color kUsedTint{0.5f, 0.5f, 0.5f, 1};

  Ref<SpriteRenderer> spWeap;      // the poles, in the owner's team colour
  std::array<Color, 4> colTeam{};  // teams 0 to 3

  magnetCont();
  // Loads and shows the first ability, and the team on the poles.
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  // Only the start delay: the first ability was loaded at set-up.
  void start() override { StartGame = kStartDelay; }
  void fixed_update() override;
  bool in_hand() const { return hj && hj->enabled(); }
  // The owner's arm on the magnet's side.
  Rigidbody2D* arm() const;
  Rigidbody2D* hand() const;

 private:
  // Turned over (vertically) while the aim points left; a centred aim keeps the look.
  void face_vertically();
};

}  // namespace hf
