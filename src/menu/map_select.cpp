// The map row of the set-up page: the chosen map's preview, the arrows, the random-pool tick
// and the health-bar heart.
#include <algorithm>

#include "arena/map_preview.h"
#include "core/game_manager.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/unlockables.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
constexpr int kRandomPick = 21;
// Built-in maps run from 0 to 41, with 21 taken by the random pick; from 42 on, a number means a
// level file, 42 being saveMaps[0].
constexpr int kFirstLevelFile = 42;
constexpr int kLastBuiltIn = 41;

void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
// The random pick has no pool entry of its own, so later maps move down by one: 20 stays 20, 22
// becomes 21 and 41 becomes 40.
int pool_entry(int map) { return map > kRandomPick ? map - 1 : map; }
}  // namespace

// Whole-number division, then limits: 1 character gives 130, cut to 100; 4 give 32; 7 give 18,
// raised to 20. The empty case returns first because it would divide by zero.
int level_name_font_size(const std::string& name) {
  if (name.empty()) return 20;
  return std::clamp(130 / static_cast<int>(name.size()), 20, 100);
}

void MenuManager::SetMap(int NumMap) {
  GameManager* gm = Gmanaj.get();
  const bool survival = gm && gm->Survival;
  if (!survival) {
    set_on(buyMapButton, false);
    if (NumMap == kRandomPick) {
      set_on(randomTxt, true);
      for (auto* o : {&dice, &toggleCheck, &toggleCheckBan, &mapRandButton}) set_on(*o, false);
    } else {
      set_on(randomTxt, false);
      const bool built_in = NumMap < kFirstLevelFile;
      set_on(dice, built_in);
      set_on(mapRandButton, built_in);
      if (built_in) {
        getRandomMap(pool_entry(NumMap));
      } else {
        set_on(toggleCheck, false);
        set_on(toggleCheckBan, false);
      }
    }
  } else {
    for (auto* o : {&randomTxt, &dice, &toggleCheck, &toggleCheckBan, &mapRandButton}) set_on(*o, false);
  }
  // In survival the argument is ignored and mapSurvival picks the preview.
  const int shown = survival ? mapSurvival : NumMap;
  for (map* m : engine().find_objects_of_type<map>(true)) m->game_object()->set_active(m->MapNum == shown);
  // The name follows mapBattle, not the argument, so callers store the new number before calling.
  // Map 43 shows saveMaps[1]; in survival the name is blank.
  if (mapBattle >= kFirstLevelFile) {
    const size_t i = static_cast<size_t>(mapBattle - kFirstLevelFile);
    const std::string name = !survival && i < saveMaps.size() ? saveMaps[i] : std::string(strings::kTextBlank);
    for (auto& t : MapEdit)
      if (t) {
        t->text = name;
        if (!survival) t->font_size = static_cast<float>(level_name_font_size(name));
      }
  }
}

void MenuManager::getRandomMap(int entry) {
  const bool in_pool = unlocks && entry >= 0 && entry < static_cast<int>(unlocks->Maps.size()) &&
                       unlocks->Maps[static_cast<size_t>(entry)];
  // An entry outside the pool shows the banned mark.
  set_on(toggleCheck, in_pool);
  set_on(toggleCheckBan, !in_pool);
}

void MenuManager::setRandMap() {
  GameManager* gm = Gmanaj.get();
  Unlockables* u = unlocks.get();
  // Only a built-in map can be ticked in or out of the pool; the random pick and level files are
  // left alone.
  if (u && gm && !gm->Survival && mapBattle >= 0 && mapBattle <= kLastBuiltIn && mapBattle != kRandomPick) {
    const size_t e = static_cast<size_t>(pool_entry(mapBattle));
    if (e < u->Maps.size()) {
      u->Maps[e] = !u->Maps[e];
      getRandomMap(static_cast<int>(e));
    }
  }
  play(clickSound1, 0.4f);
  if (u) u->SaveMap();
}

namespace {
void step_map(MenuManager& mm, int dir) {
  mm.play(mm.ButtonPress7);
  GameManager* gm = mm.Gmanaj.get();
  if (gm && gm->Survival) {
    for (auto& t : mm.MapEdit)
      if (t) t->text = strings::kTextBlank;
    // -1, -2, -3 round and round.
    int s = mm.mapSurvival + dir;
    // Steps are one at a time, so one wrap is enough: -3 going down gives -4 and becomes -1, -1
    // going up gives 0 and becomes -3.
    if (s < -3) s = -1;
    if (s > -1) s = -3;
    mm.mapSurvival = s;
    if (mm.buyMapButton) mm.buyMapButton->set_active(false);
  } else {
    // With 2 level files the last number is 43: going up from it leads to 0, and going down from 0
    // leads to 43.
    const int last = static_cast<int>(mm.saveMaps.size()) + kLastBuiltIn;
    int m = mm.mapBattle + dir;
    // SetMap writes names only for level files, so the old name has to be cleared here when
    // stepping back to a built-in map.
    for (auto& t : mm.MapEdit)
      if (t) t->text = strings::kTextBlank;
    if (m < 0) m = last;
    if (m > last) m = 0;
    mm.mapBattle = m;
  }
  mm.SetMap(mm.mapBattle);
}
}  // namespace

void MenuManager::mapMinus() { step_map(*this, -1); }
void MenuManager::mapPlus() { step_map(*this, 1); }

void MenuManager::SetHealthBar(bool healthbar) {
  set_on(CoeurActive, healthbar);
  set_on(CoeurDesactive, !healthbar);
  GameManager* gm = Gmanaj.get();
  if (gm && gm->Survival) {
    // Survival forces health bars on and hides the switch. Otherwise BarreDeVie is left as it is
    // and only the hearts change.
    BarreDeVie = true;
    set_on(CoeurBouton, false);
  } else {
    set_on(CoeurBouton, true);
  }
}

void MenuManager::SetArrowMap(bool state) {
  for (auto& a : ArrowMap) set_on(a, state);
}

}  // namespace hf
