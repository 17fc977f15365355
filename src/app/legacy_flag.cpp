/*
 * Lets command-line flags put first-generation weapons in the fighters' hands. The flags are
 * registered before parsing; configure_legacy then checks the requests and stores them in an
 * engine system, so it needs a live engine. That system waits in the fixed step for a match's
 * hand-out and mounts the weapons, while a hook tells the hand-out which slots to leave without a
 * kit.
 */
#include "app/legacy_flag.h"

#include <utility>
#include <vector>

#include "assets/legacy/legacy_table.h"
#include "core/game_manager.h"
#include "modes/weapon_choose.h"
#include "platform/engine/engine.h"

namespace hf::app {

namespace {

// Mounts the asked templates once per match, after the hand-out has given out the kits.
class LegacyMounting : public System {
 public:
  std::vector<std::pair<int, std::string>> asks;  // slot 0-3, template name

  void fixed_step(float) override {
    weaponChoose* handout = engine().find_object_of_type<weaponChoose>(true);
    // Waits until the hand-out has its game state, and acts once per hand-out object; a new match
    // with a new one is served again.
    if (!handout || handout == done_for_.get() || !handout->gameState) return;
    // Marked before the loop, so a slot skipped below is not tried again in this match.
    done_for_ = handout;
    GameManager* gm = handout->gameState.get();
    for (auto& [slot, name] : asks) {
      GameObject* root = handout->player[slot].get();
      PlayerDirection* pd = handout->playDir[slot].get();
      // A type of -1 marks a slot with nobody to arm.
      if (!root || !pd || gm->TypePl[slot] == -1) continue;
      assets::legacy::mount(name, *root, *pd, gm->TeamPl[slot], gm->TypePl[slot] > 0);
    }
  }

 private:
  Ref<weaponChoose> done_for_;
};

}  // namespace

void register_legacy_flags() {
  register_game_flag({"legacy", "SLOT:NAME", "put first-generation weapon NAME in slot SLOT's hand (1-4; see --list-legacy)"});
  register_game_flag({"list-legacy", "", "print the first-generation weapon names, one a line, and exit"});
}

std::string legacy_info(const Options& opt) {
  for (auto& [name, value] : opt.game_flags)
    if (name == "list-legacy") return assets::legacy::list_text();
  return "";
}

std::string configure_legacy(const Options& opt) {
  std::vector<std::pair<int, std::string>> asks;
  for (auto& [name, value] : opt.game_flags) {
    if (name != "legacy") continue;
    // The first colon splits the value: "1:bow" gives slot "1" and weapon "bow", stored as slot 0.
    // Without a colon both stay empty and the length check refuses them.
    const size_t colon = value.find(':');
    const std::string slot = colon == std::string::npos ? "" : value.substr(0, colon);
    const std::string weapon = colon == std::string::npos ? "" : value.substr(colon + 1);
    if (slot.size() != 1 || slot[0] < '1' || slot[0] > '4' || !assets::legacy::find(weapon))
      return "--legacy needs a slot 1-4 and a name of --list-legacy, like 1:bow";
    asks.emplace_back(slot[0] - '1', weapon);
  }
  // With no requests, neither the system nor the hook is installed.
  if (asks.empty()) return "";
  Engine& e = engine();
  // An existing system is reused and its list replaced, so weapons are not mounted by two systems.
  if (!e.system<LegacyMounting>()) e.add_system(std::make_unique<LegacyMounting>());
  e.system<LegacyMounting>()->asks = std::move(asks);
  // The slot's fighter carries its first-generation weapon only: the hand-out mounts no kit there.
  weaponChoose::hooks().kit_replaced = [](int slot) {
    // Looked up at each call instead of captured, so the hook holds no pointer to a system that
    // may have gone with its engine.
    const LegacyMounting* m = engine().system<LegacyMounting>();
    if (!m) return false;
    for (auto& [s, name] : m->asks)
      if (s == slot) return true;
    return false;
  };
  return "";
}

}  // namespace hf::app
