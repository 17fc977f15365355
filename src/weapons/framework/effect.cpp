#include "weapons/framework/effect.h"

#include "fighter/player_direction.h"
#include "weapons/framework/authored_mask.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team.h"

namespace hf {

void set_enemy_flags(bool& blue, bool& red, bool& green, bool& purple, int team) {
  bool* flags[4] = {&blue, &red, &green, &purple};
  for (int t = 0; t < 4; ++t) *flags[t] = t != team;
}

void Effect::Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) {
  // 1.
  teamEffect = Team;
  playDir = playdirPl;
  rbLink = rbLinked;
  // 2. Team 0's layers become the owner's.
  for (auto& o : GameObjlayer)
    if (o) o->set_layer(team::retarget_layer(o->layer(), Team));
  // 3. Hit detectors; those that hurt only enemies learn who the enemies are.
  for (auto& c : colWeap) {
    if (!c) continue;
    c->teamEffect = teamEffect;
    c->ChangeExplosMask(playdirPl);
    if (c->AttackOnlyEnnemy && c->RedContact)
      set_enemy_flags(c->BlueContact, c->RedContact, c->GreenContact, c->PurpleContact, Team);
  }
  // 4. Areas: from the first one authored as "every other team" on, all are rewritten.
  bool rewrite = false;
  for (auto& a : colAera) {
    auto* area = dynamic_cast<AreaContact*>(a.get());
    if (!area) continue;
    if (rewrite || (!area->ContactBlue && area->ContactRed)) {
      set_enemy_flags(area->ContactBlue, area->ContactRed, area->ContactGreen, area->ContactPurple, Team);
      rewrite = true;
    }
  }
  // 5. Effector masks, from their authored values.
  for (auto& e : areaEff)
    if (e) rebind_effector_mask(*e, Team);
  for (auto& e : PointEff)
    if (e) rebind_effector_mask(*e, Team);
  // 6.
  for (auto& c : colTeam)
    if (c) c->InitColor(Team);
}

unsigned Effect::MaskEffect(unsigned maskCopie, int pl1, int pl2, int pl3, int pl4) const {
  return team::mask_effect(maskCopie, teamEffect, pl1, pl2, pl3, pl4);
}

}  // namespace hf
