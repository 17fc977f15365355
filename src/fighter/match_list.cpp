/*
 * Keeps the list of fighters free of duplicates and tolerant of references that have expired.
 */
#include "fighter/match_list.h"

#include <algorithm>

#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf {

MatchList* MatchList::find() { return engine().find_object_of_type<MatchList>(true); }

void MatchList::add(PlayerDirection* p) {
  for (auto& t : targets)
    if (t.get() == p) return;
  targets.emplace_back(p);
}

void MatchList::remove(PlayerDirection* p) {
  // Expired entries go out along with p, so they do not pile up; between removals, readers must
  // still test each entry for null.
  std::erase_if(targets, [p](const Ref<PlayerDirection>& t) { return t.get() == p || !t; });
}

int MatchList::count_type(int type) const {
  int n = 0;
  for (auto& t : targets)
    if (t && t->Type == type) ++n;
  return n;
}

}  // namespace hf
