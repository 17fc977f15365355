/*
 * Borrows three fields of the game state for the start of the match and gives them back through
 * restore, which both the delayed setWeap and on_destroy call. holding_ tells whether there is
 * anything to give back.
 */
#include "modes/football_setup.h"

#include "fighter/char_hp.h"
#include "modes/match_rules.h"
#include "platform/engine/engine.h"

namespace hf {

FootballSetUp::Hooks& FootballSetUp::hooks() { return engine().service<Hooks>(); }

void FootballSetUp::awake() {
  if (!Gmanag) Gmanag = GameManager::get();
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  weapMemo1 = gm->weaponB;
  weapMemo2 = gm->weaponR;
  mapMemo = gm->map;
  holding_ = true;
  gm->map = match_rules::kFootballMap;
  gm->weaponB = gm->weaponR = kBoots;
  if (Component* c = cam1.get()) c->set_enabled(false);
  Ref<FootballSetUp> self(this);
  invoke("setWeap", kDamageOffDelay, [self] {
    if (self) self->setWeap();
  });
}

void FootballSetUp::setWeap() {
  if (hooks().switch_damage_off) hooks().switch_damage_off();
  for (CharHP* hp : engine().find_objects_of_type<CharHP>(true)) hp->damRedu = 0;
  restore();
}

// A scene left before the delayed call still gives the player's choices back.
void FootballSetUp::on_destroy() { restore(); }

void FootballSetUp::restore() {
  // Whichever call comes second finds the flag cleared and returns, so it cannot overwrite a
  // choice made since the first.
  if (!holding_) return;
  holding_ = false;
  if (GameManager* gm = Gmanag.get()) {
    gm->weaponB = weapMemo1;
    gm->weaponR = weapMemo2;
    gm->map = mapMemo;
  }
}

}  // namespace hf
