/*
 * Arms the four fighter slots of a match in one run of start(): the stored unlocks become a pool,
 * the pool and the game state's settings become a pick for each slot, and the picks become mounted
 * kits. Picks are template indices from 0, with -1 for no weapon. A later pass destroys the
 * fighters of absent slots and gives the others a human input or a bot.
 */
#include "modes/weapon_choose.h"

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/layers.h"
#include "core/store_keys.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "modes/match_rules.h"
#include "modes/weapon_mount.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/render/text_renderer.h"
#include "platform/store/save_store.h"

namespace hf {

namespace {
constexpr int kOpponentSlot = 2;  // slot 3
enum Limb { kFirstHand, kSecondHand, kFirstFoot };
}  // namespace

const std::array<Color, 4> weaponChoose::kTeamScoreColours = {Color{0, 0.8f, 1}, Color{1, 0.8f, 0},
                                                               Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}};

weaponChoose::Hooks& weaponChoose::hooks() { return engine().service<Hooks>(); }

int weaponChoose::choice(int slot) const {
  switch (slot) {
    case 0: return Choose1;
    case 1: return Choose2;
    case 2: return Choose3;
    default: return Choose4;
  }
}

// The default unlocks run up to and including unlockedWeapon, so 7 opens the first eight
// templates. The pool is appended to, not rebuilt, so this runs once per component.
void weaponChoose::InitWeapon() {
  const int n = weapon_mount::template_count();
  std::vector<bool> def_unlocks(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) def_unlocks[static_cast<size_t>(i)] = i <= unlockedWeapon;
  weaponLocks = SaveStore::load_bool_array(strings::kRecordWeaponUnlocks, def_unlocks);
  weapRandom = SaveStore::load_bool_array(strings::kRecordRandomWeapons, std::vector<bool>(static_cast<size_t>(n), true));
  // Templates that have no kit yet stay out of the draw, so a random weapon is a real one.
  for (int i : match_rules::weapon_pool(weaponLocks, weapRandom))
    if (i < n && weapon_mount::has_kit(i + 1)) weaponAvailable.push_back(i);
}

// The first argument is ignored; InitWeapon must have filled the pool before this draws.
int weaponChoose::weapSel(int, int SelectWeap) { return match_rules::weapSel(weaponAvailable, SelectWeap, rng()); }

// Does nothing for a slot without a fighter or a pick outside the templates, -1 included. Any limb
// but the second hand or first foot means the first hand.
void weaponChoose::mount(int slot, int pick, int limb, int equipedPart) {
  PlayerDirection* pd = playDir[slot].get();
  GameObject* root = player[slot].get();
  if (!pd || !root || pick < 0 || pick >= weapon_mount::template_count()) return;
  Rigidbody2D* body = limb == kFirstFoot ? pd->PiedsR[0].get() : pd->mainsR[limb == kSecondHand ? 1 : 0].get();
  GameObject* kit = weapon_mount::mount(pick + 1, root, body, pd, gameState->TeamPl[slot], equipedPart);
  if (!kit) return;
  // The kit keeps its template size on a scaled fighter.
  const float s = root->transform().local_scale().x;
  // Cancels the scale inherited from the fighter root, judged by x alone: on a fighter at 0.25 the
  // kit is multiplied by 4, and 0.25 * 4 = 1. A root scale of 0 is skipped because it would divide
  // by zero.
  if (s != 0) kit->transform().set_local_scale(kit->transform().local_scale() * (1 / s));
}

void weaponChoose::start() {
  // 1. Game state and the random pool.
  gameState = GameManager::get();
  GameManager* gm = gameState.get();
  if (!gm) return;
  InitWeapon();
  // 2-3. Every slot's health takes its team and type, absent slots included.
  Choose1 = Choose2 = Choose3 = Choose4 = -1;
  for (int k = 0; k < 4; ++k)
    if (CharHP* hp = PlayersChar[k].get()) hp->InitPlayer(gm->TeamPl[k], gm->TypePl[k]);
  // 4. Picks.
  Choose1 = weapSel(0, gm->weaponB);
  if (gm->RandomSameWeapon) {
    Choose2 = Choose3 = Choose4 = Choose1;
  } else {
    Choose2 = weapSel(0, gm->weaponR);
    // In a tournament, zert1::awake has put the opponent's weapon into weaponG and takes it back
    // 0.1 s later, so the pick has to be made here in start().
    Choose3 = weapSel(0, gm->weaponG);
    Choose4 = weapSel(0, gm->weaponP);
  }
  // 5-6. Kits, and the tournament opponent's extras.
  for (int k = 0; k < 4; ++k) {
    // A slot skipped here also misses the tournament extras below.
    if (choice(k) == -1 || gm->TypePl[k] == -1) continue;
    // A kit mounted only to be replaced would leave behind the parts it detached at creation.
    if (hooks().kit_replaced && hooks().kit_replaced(k)) continue;
    mount(k, choice(k), kFirstHand, 0);
    if (k == kOpponentSlot && gm->Mode == modes::kTournament && hooks().tournament_extras) {
      auto [a2, a3] = hooks().tournament_extras();
      // Extras are weapon numbers but mount() takes an index: 12 is passed as 11 and mounted as
      // 12.
      if (a2 != 0) mount(k, a2 - 1, kSecondHand, 1);
      if (a3 != 0) mount(k, a3 - 1, kFirstFoot, 2);
    }
  }
  // 7. Fighters, score texts and input.
  int humans = 0;
  for (int k = 0; k < 4; ++k) {
    GameObject* root = player[k].get();
    PlayerDirection* pd = playDir[k].get();
    const int type = gm->TypePl[k];
    if (type == -1) {
      if (root) destroy(root);
      continue;
    }
    if (root) root->set_active(true);
    const bool shows_points = modes::is_slot_mode(gm->Mode) || gm->Mode == modes::kFootball;
    // The team indexes the colour table below, so an invalid one falls back to 0.
    const int team = layers::valid_team(gm->TeamPl[k]) ? gm->TeamPl[k] : 0;
    for (TextRenderer* t : {score[k].get(), scoreOutline[k].get()}) {
      if (!t) continue;
      if (shows_points) {
        t->game_object()->set_active(true);
        t->text = std::to_string(gm->VictoryPl[k]);
      }
      if (pd && pd->tete) {
        Vec2 offset = k == 2 ? Vec2{-2, -5} : Vec2{0, 2};
        t->transform().set_position(Vec3{pd->tete->transform().position2() + offset, t->transform().position().z});
      }
    }
    if (TextRenderer* t = score[k].get()) t->color = kTeamScoreColours[team];
    humCont* input = humanCont[k].get();
    if (type == 0) {
      if (input) {
        // The first human slot gets false and each later one true; bots in between do not count.
        input->PlayerOneOrTwo = humans > 0;
        input->set_enabled(true);
      }
      if (pd) pd->PlayerOneOrTwo = humans > 0;
      ++humans;
      ++numPlayer;
    } else {
      if (input) input->set_enabled(false);
      // Type 1 is bot level 0, so the tournament opponent's type 3 plays at level 2.
      if (pd && hooks().enable_bot) hooks().enable_bot(*pd, type - 1);
    }
  }
  // 8. Football places the two score texts by the goals.
  if (gm->Mode == modes::kFootball) {
    // Runs after the loop because it overrides the head positions set there; z is kept.
    const Vec2 at[2] = {{-13.64f, 7.54f}, {18.78f, 7.54f}};
    for (int k = 0; k < 2; ++k)
      for (TextRenderer* t : {score[k].get(), scoreOutline[k].get()})
        if (t) t->transform().set_position(Vec3{at[k], t->transform().position().z});
  }
  // 9. Bots only: no sticks.
  if (numPlayer == 0 && JoystickCanvas) JoystickCanvas->set_active(false);
}

}  // namespace hf
