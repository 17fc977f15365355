#include "app/match_setup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app.h"
#include "app/editor_json.h"
#include "app/map_signature.h"
#include "assets/maps/football_field.h"
#include "assets/maps/map_table.h"
#include "assets/weapon_table.h"
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "editor/tile.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "modes/football_manager.h"
#include "modes/game_begin.h"
#include "modes/in_game_manag.h"
#include "modes/match_rules.h"
#include "modes/level_list.h"
#include "modes/stickman_manag.h"
#include "modes/survival.h"
#include "modes/tournament_opponent.h"
#include "modes/weapon_choose.h"
#include "modes/weapon_mount.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/render/camera.h"
#include "menu/reward_buttons.h"
#include "platform/system/links.h"
#include "platform/system/quit.h"

namespace hf::app {

namespace {

constexpr float kHeadRadius = 0.23f;  // metres

// Follows every fighter of the match scene, step by step, for the JSON result.
class MatchProbe : public System {
 public:
  struct Track {
    float max_tilt = 0;
    int64_t steps = 0, upright = 0;
    int last_leg_state = 0;
    int leg_reversals = 0;      // swing-state changes of the first leg
    int legs_opposite = 0;      // steps on which the two legs were in opposite states
    // Highest and lowest torso heights and its farthest reach either side, metres.
    float max_y = -1e9f, min_y = 1e9f, max_x = -1e9f, min_x = 1e9f;
  };
  std::map<std::string, Track> tracks;  // by fighter name: ordered, so the output is stable
  // The map of the match being played, as it was built: taken on its first physics step.
  Ref<GameBegin> signed_map;
  std::string signature;

  void fixed_step(float) override {
    if (GameBegin* b = engine().find_object_of_type<GameBegin>(true); b && b != signed_map.get()) {
      signed_map = b;
      signature = map_signature(*b);
    }
    for (PlayerDirection* pd : engine().find_objects_of_type<PlayerDirection>(true)) {
      if (!pd->corpsR) continue;
      float tilt = std::fabs(wrap_degrees_signed(pd->corpsR->rotation()));
      Track& t = tracks[pd->game_object()->name()];
      t.max_tilt = std::max(t.max_tilt, tilt);
      ++t.steps;
      if (tilt <= 30) ++t.upright;
      const Vec2 p = pd->corpsR->position();
      t.max_y = std::max(t.max_y, p.y);
      t.min_y = std::min(t.min_y, p.y);
      t.max_x = std::max(t.max_x, p.x);
      t.min_x = std::min(t.min_x, p.x);
      if (Jambe* j0 = pd->jambes[0].get()) {
        if (t.last_leg_state && j0->state != t.last_leg_state) ++t.leg_reversals;
        t.last_leg_state = j0->state;
        if (Jambe* j1 = pd->jambes[1].get(); j1 && j1->state != j0->state) ++t.legs_opposite;
      }
    }
  }
};

bool parse_int_list(const std::string& s, std::vector<int>& out) {
  out.clear();
  // getline drops one empty item at the end: "0,1," must not read as 0,1.
  if (!s.empty() && s.back() == ',') return false;
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    if (item.empty()) return false;
    size_t used = 0;
    try {
      int v = std::stoi(item, &used);
      if (used != item.size()) return false;
      out.push_back(v);
    } catch (...) {
      return false;
    }
  }
  return !out.empty();
}

int present_slots(const std::array<int, 4>& types) {
  return static_cast<int>(std::count_if(types.begin(), types.end(), [](int t) { return t >= 0; }));
}

bool parse_four(const std::string& s, int lo, int hi, std::array<int, 4>& out) {
  std::vector<int> v;
  if (!parse_int_list(s, v) || v.size() != 4) return false;
  for (int x : v)
    if (x < lo || x > hi) return false;
  std::copy(v.begin(), v.end(), out.begin());
  return true;
}

// ---- the hand-off of a match: mode, map and a series of matches ---------------------------

struct Series {
  int matches = 0;  // 0: a single match, no automatic replay
  std::vector<std::string> lines;
};
Series& series() {
  static Series s;
  return s;
}

// Plays a series through the replay path: each match's result is kept when the referee ends
// it, the replay button is pressed once the after-match panel has played out, and the run ends
// once the last match's panel has.
class MatchSeries : public System {
 public:
  static constexpr double kPanelSeconds = 3;  // the payout plays out over about 2.5 s

  void update(float) override {
    // The referee lives as long as its match scene: look again only once it is gone.
    StickmanManag* ref = current_.get();
    if (!ref) ref = engine().find_object_of_type<StickmanManag>(true);
    if (!ref) return;
    if (ref != current_.get()) {
      // A tournament series goes on to the next fight after its last one: that one is not played.
      if (series().matches > 0 && static_cast<int>(series().lines.size()) >= series().matches) return;
      current_ = ref;
      recorded_ = false;
    }
    if (!ref->ended) return;
    if (!recorded_) {
      recorded_ = true;
      ended_at_ = engine().time().unscaled_time;
      // A tournament fight goes on through its stage panel at once: the next round after a
      // win, the stage again after a loss; the line shows where that leaves the position.
      if (GameManager* gm = GameManager::get(); gm && gm->Mode == modes::kTournament && series().matches > 0)
        if (inGameManag* o = engine().find_object_of_type<inGameManag>(true)) {
          replayed_ = ref;
          ref->WinningTeam == 0 ? o->NextRound() : o->RestartStage();
        }
      series().lines.push_back(match_json_line());
    }
    const bool more = static_cast<int>(series().lines.size()) < series().matches;
    if (more && !replayed_for(ref) && engine().time().unscaled_time - ended_at_ >= kPanelSeconds) {
      replayed_ = ref;
      if (inGameManag* o = engine().find_object_of_type<inGameManag>(true)) o->Replay();
    }
  }
  bool finished() const {
    return series().matches > 0 && static_cast<int>(series().lines.size()) >= series().matches && recorded_ &&
           engine().time().unscaled_time - ended_at_ >= kPanelSeconds;
  }
  static std::string match_json_line();
  // The current match's line is already kept.
  bool recording_done() const { return recorded_ && current_.get(); }

 private:
  bool replayed_for(StickmanManag* r) const { return replayed_.get() == r; }
  Ref<StickmanManag> current_, replayed_;
  bool recorded_ = false;
  double ended_at_ = 0;
};

bool parse_int(const std::string& s, int& out) {
  std::vector<int> v;
  if (!parse_int_list(s, v) || v.size() != 1) return false;
  out = v[0];
  return true;
}

bool playable_mode(int m) {
  return modes::is_slot_mode(m) || m == modes::kSurvival || m == modes::kFootball || m == modes::kTournament;
}

// Level files are maps 42, 43, ... in the order of the level folder's listing.
constexpr int kLastMapNumber = match_rules::kFirstEditorMap + 100000;

void register_handoff_flags() {
  register_game_flag({"mode", "M",
                      "fighter slots 1-4 (default: the number of present slots), 5 survival, 7 football, 9 tournament"});
  register_game_flag({"map", "N", "map 0-41 (21 draws one from the random pool); 42 and up: the level files"});
  register_game_flag({"matches", "N", "play N matches in a row through the replay button"});
}

// Writes the hand-off flags to the game state, as the menu's hand-over does.
std::string apply_handoff_flags(const Options& opt, GameManager& gm, bool& any) {
  for (auto& [name, value] : opt.game_flags) {
    if (name == "mode") {
      int m = 0;
      if (!parse_int(value, m) || !playable_mode(m))
        return "--mode needs a number of fighter slots from 1 to 4, or 5 (survival), 7 (football), 9 (tournament)";
      gm.Mode = m;
      any = true;
    } else if (name == "map") {
      int m = 0;
      if (!parse_int(value, m) || m < 0 || m > kLastMapNumber)
        return "--map needs a map number from 0 to 41 (21 random), or 42 and up for the level files";
      gm.map = m;
      any = true;
    } else if (name == "matches") {
      int n = 0;
      if (!parse_int(value, n) || n < 1 || n > 1000) return "--matches needs a number of matches from 1 to 1000";
      series().matches = n;
      any = true;
    }
  }
  return "";
}

// What the match adds to the result: the map, the winner, the time and what was paid.
void add_match_result(nlohmann::json& out) {
  using nlohmann::json;
  GameManager* gm = GameManager::get();
  StickmanManag* ref = engine().find_object_of_type<StickmanManag>(true);
  GameBegin* begin = engine().find_object_of_type<GameBegin>(true);
  weaponChoose* handout = engine().find_object_of_type<weaponChoose>(true);
  out["map"] = begin ? json(begin->RandomMap) : json(nullptr);
  // A built-in map is named by the map table, a level-editor map by its level file.
  const int level = begin ? begin->RandomMap - match_rules::kFirstEditorMap : -1;
  const assets::maps::MapEntry* built_in = begin ? assets::maps::built_in_map(begin->RandomMap) : nullptr;
  const bool football_field = begin && begin->RandomMap == match_rules::kFootballMap;
  out["map_name"] = built_in         ? json(built_in->template_name)
                    : football_field ? json(assets::maps::kFootballFieldTemplate)
                    : begin && level >= 0 && level < static_cast<int>(begin->saveMaps.size())
                        ? json(begin->saveMaps[static_cast<size_t>(level)])
                        : json(nullptr);
  MatchProbe* probe = engine().system<MatchProbe>();
  out["map_signature"] =
      probe && begin && probe->signed_map.get() == begin ? json(probe->signature) : json(nullptr);
  out["level_tiles"] = engine().find_objects_of_type<Tile>(true).size();
  const bool ended = ref && ref->ended;
  out["winner_team"] = ended ? json(ref->WinningTeam) : json(nullptr);
  out["match_seconds"] = ref ? (ended ? ref->match_seconds : ref->elapsed_seconds()) : 0.0;
  out["gold_gained"] = ref && ref->paid ? ref->goldToWin : 0;
  out["exp_gained"] = ref && ref->paid && gm && gm->Mode != modes::kFootball ? ref->expToWin : 0;
  out["gold_total"] = gm ? gm->coins : 0;
  out["exp_total"] = gm ? gm->exp : 0;
  out["level"] = gm ? match_rules::level_of_exp(gm->exp) : 0;
  if (SurvivorMapGeneration* run = engine().find_object_of_type<SurvivorMapGeneration>(true)) {
    out["score"] = run->TimeRecord;
    out["best_score"] = SurvivorMapGeneration::stored_best();
    out["run_over"] = run->run_over();
    out["continues_left"] = run->NumberReset;
    json units = json::array();
    for (auto& u : run->units)
      if (UnitLife* l = u.get()) {
        PlayerDirection* pd = l->AiDir.get();
        const Vec2 p = pd && pd->corpsR ? pd->corpsR->position() : Vec2{};
        units.push_back({{"x", p.x}, {"y", p.y}, {"hp", l->Life ? l->Life->Hp : 0.0f}, {"deaths", l->NumDeath - 1},
                         {"in_play", l->game_object()->active_self() && l->enabled()}});
      }
    out["units"] = units;
  }
  if (gm && gm->Mode == modes::kTournament) {
    zert1* z = engine().find_object_of_type<zert1>(true);
    out["b1_before"] = z && z->played >= 0 ? json(z->played) : json(nullptr);
    out["b1_after"] = gm->b1;
    out["opponent"] = z ? json(level_list::decode(z->Data, "").name) : json(nullptr);
  }
  // Football: the goals each side has scored (the left side's go into the right-hand goal).
  footballManager* football = engine().find_object_of_type<footballManager>(true);
  if (football) out["goals"] = {{"left", football->score[0]}, {"right", football->score[1]}};
  for (auto& slot : out["slots"]) {
    const int k = slot["slot"].get<int>() - 1;
    const int pick = handout ? handout->choice(k) : -1;
    // The weapon the slot fights with: null when it got no kit.
    slot["weapon"] = weapon_mount::has_kit(pick + 1) ? json(pick + 1) : json(nullptr);
    if (!football) continue;
    GameObject* f = engine().find_including_inactive("Fighter" + std::to_string(k + 1));
    PlayerDirection* pd = f ? f->get_component<PlayerDirection>() : nullptr;
    if (pd && pd == football->players[1].get()) slot["goals"] = football->score[0];
    if (pd && pd == football->players[0].get()) slot["goals"] = football->score[1];
  }
}

}  // namespace

void register_match_flags() {
  register_game_flag({"types", "T1,T2,T3,T4", "slot types: -1 absent, 0 human, 1-3 bot level"});
  register_game_flag({"teams", "A,B,C,D", "slot teams, 0-3"});
  register_game_flag({"health-bars", "on|off", "health bars (off: only a knock-out blow kills)"});
  register_game_flag({"rules", "g,d,s,w", "rules as 0/1: gravity, lethal-zone damage, shield, wall bullets"});
  register_game_flag({"weapons", "W1,W2,W3,W4", "weapon number per slot: 0 random, 1-48 (see --list-weapons)"});
  register_game_flag({"list-weapons", "", "print the weapon numbers that have a kit, one 'N name' a line, and exit"});
  register_game_flag({"list-maps", "", "print every map number, one 'N name' a line (21 random, level files from 42), and exit"});
  register_handoff_flags();
}

std::string info_request(const Options& opt) {
  for (auto& [name, value] : opt.game_flags)
    if (name == "list-weapons") return assets::weapon_list_text();
  for (auto& [name, value] : opt.game_flags)
    if (name == "list-maps") {
      // The level files are those of the data folder the run would use.
      if (!opt.data_dir.empty()) files::set_data_dir(opt.data_dir);
      return assets::maps::map_list_text(files::list_levels());
    }
  return "";
}

std::string configure_match(const Options& opt) {
  Engine& e = engine();
  GameManager* gm = GameManager::get();
  if (!gm) {
    GameObject* o = e.create_object(strings::kGameStateObject);
    gm = o->add_component<GameManager>();
  }
  bool any = false;
  for (auto& [name, value] : opt.game_flags) {
    if (name == "types") {
      if (!parse_four(value, -1, 3, gm->TypePl)) return "--types needs four slot types from -1 to 3, like 0,1,-1,-1";
      if (present_slots(gm->TypePl) == 0) return "--types needs at least one present slot (0 to 3), like 0,1,-1,-1";
      any = true;
    } else if (name == "teams") {
      if (!parse_four(value, 0, 3, gm->TeamPl)) return "--teams needs four teams from 0 to 3, like 0,1,2,3";
      any = true;
    } else if (name == "health-bars") {
      if (value != "on" && value != "off") return "--health-bars needs on or off";
      gm->HealthBar = value == "on";
      any = true;
    } else if (name == "rules") {
      std::array<int, 4> r{};
      if (!parse_four(value, 0, 1, r)) return "--rules needs four 0/1 values: gravity,damage,shield,wallbullets";
      gm->Gravity = r[0];
      gm->Damage = r[1];
      gm->EnergyShield = r[2];
      gm->bulletColWall = r[3];
      any = true;
    } else if (name == "weapons") {
      std::array<int, 4> w{};
      if (!parse_four(value, 0, assets::kWeaponCount, w))
        return "--weapons needs four weapon numbers from 0 (random) to 48, like 2,6,0,0";
      for (int slot = 0; slot < 4; ++slot) gm->weapon(slot) = w[slot];
      any = true;
    }
  }
  if (std::string err = apply_handoff_flags(opt, *gm, any); !err.empty()) return err;
  if (any) {
    const int present = present_slots(gm->TypePl);
    const bool mode_given =
        std::any_of(opt.game_flags.begin(), opt.game_flags.end(), [](auto& f) { return f.first == "mode"; });
    if (mode_given && modes::is_slot_mode(gm->Mode) && present > gm->Mode)
      return "--mode " + std::to_string(gm->Mode) + " has fewer fighter slots than the " + std::to_string(present) +
             " present slots of --types";
    // Football is a duel of slots 1 and 2.
    if (mode_given && gm->Mode == modes::kFootball &&
        (gm->TypePl[0] < 0 || gm->TypePl[1] < 0 || gm->TypePl[2] >= 0 || gm->TypePl[3] >= 0))
      return "--mode 7 (football) needs slots 1 and 2 present and slots 3 and 4 absent, like --types 0,3,-1,-1";
    // A special mode is played only when asked for; a stored one gives way to a free fight.
    if (!mode_given && !modes::is_slot_mode(gm->Mode)) gm->Mode = std::max(1, present);
    gm->Survival = gm->Mode == modes::kSurvival;
    gm->TwoPlayerSurvival = gm->Survival && present == 2;
    gm->SaveParam();
  }
  if (opt.json && !e.system<MatchProbe>()) e.add_system(std::make_unique<MatchProbe>());
  if (!e.system<MatchSeries>()) e.add_system(std::make_unique<MatchSeries>());
  if (series().matches > 0)
    hooks().finished = [] {
      auto* s = engine().system<MatchSeries>();
      return s && s->finished();
    };
  return "";
}

namespace {
std::string current_match_json() {
  using nlohmann::json;
  json out;
  json slots = json::array();
  GameManager* gm = GameManager::get();
  MatchProbe* g_probe = engine().system<MatchProbe>();
  for (int s = 0; s < 4; ++s) {
    GameObject* f = engine().find_including_inactive("Fighter" + std::to_string(s + 1));
    PlayerDirection* pd = f ? f->get_component<PlayerDirection>() : nullptr;
    if (!pd) continue;
    CharHP* hp = pd->CharData.get();
    json j;
    j["slot"] = s + 1;
    j["type"] = gm ? gm->TypePl[s] : pd->Type;
    j["team"] = pd->Team;
    j["hp"] = hp ? hp->Hp : 0.0f;
    j["dead"] = hp ? (hp->death || hp->Hp <= 0) : false;
    j["damage_taken"] = hp ? hp->damage_taken : 0.0f;
    Vec2 p = pd->corpsR ? pd->corpsR->position() : pd->transform().position2();
    j["x"] = p.x;
    j["y"] = p.y;
    j["tilt_deg"] = pd->corpsR ? wrap_degrees_signed(pd->corpsR->rotation()) : 0.0f;
    // Where the top of the head is on the screen: 0 at its top edge, 1 at its bottom edge.
    if (Camera* cam = Camera::main(); cam && pd->tete) {
      const float top = pd->tete->position().y + kHeadRadius;
      j["head_screen_y"] = (cam->transform().position2().y + cam->orthographic_size - top) / (2 * cam->orthographic_size);
    }
    if (g_probe) {
      auto it = g_probe->tracks.find(f->name());
      if (it != g_probe->tracks.end()) {
        j["max_tilt_deg"] = it->second.max_tilt;
        j["max_y"] = it->second.max_y;
        j["min_y"] = it->second.min_y;
        j["max_x"] = it->second.max_x;
        j["min_x"] = it->second.min_x;
        j["leg_reversals"] = it->second.leg_reversals;
        j["legs_opposite_fraction"] =
            it->second.steps ? static_cast<double>(it->second.legs_opposite) / static_cast<double>(it->second.steps) : 0.0;
        j["upright_fraction"] =
            it->second.steps ? static_cast<double>(it->second.upright) / static_cast<double>(it->second.steps) : 0.0;
      }
    }
    slots.push_back(j);
  }
  out["slots"] = slots;
  out["scene"] = engine().active_scene().build_index();
  if (json editor = editor_json(); !editor.is_null()) out["editor"] = editor;
  if (gm) {
    json weapons = json::array(), colours = json::array(), accessories = json::array();
    for (int s = 0; s < 4; ++s) {
      weapons.push_back(gm->weapon(s));
      colours.push_back(gm->colour(s));
      accessories.push_back(gm->accessory(s));
    }
    out["setup"] = {{"mode", gm->Mode},       {"types", gm->TypePl},         {"teams", gm->TeamPl},
                    {"map", gm->map},         {"weapons", weapons},          {"health_bars", gm->HealthBar},
                    {"colours", colours},     {"accessories", accessories}};
  }
  if (auto rewards = reward_button_states(); !rewards.empty()) {
    json r = json::object();
    for (const RewardButtonState& b : rewards) {
      r[b.name] = {{"open", b.open}, {"remaining", std::max(b.remaining, 0.0f)}};
      if (b.clicks >= 0) r[b.name]["clicks"] = b.clicks;
    }
    out["rewards"] = r;
  }
  out["steps"] = engine().time().step_count;
  out["seed"] = engine().random().seed();
  out["links_opened"] = opened_links();
  out["quit"] = quit_requested();
  add_match_result(out);
  return out.dump();
}

std::string MatchSeries::match_json_line() { return current_match_json(); }
}  // namespace

int series_matches() { return series().matches; }

bool starts_match(const Options& opt) {
  static const char* const kMatchFlags[] = {"types", "teams", "health-bars", "rules", "weapons",
                                            "mode", "map", "matches", "legacy"};
  for (auto& [name, value] : opt.game_flags)
    for (const char* f : kMatchFlags)
      if (name == f) return true;
  return false;
}

std::string match_json() {
  // A series prints one line per finished match, and the match still going when the run
  // stopped short of the series; a single run, the match as it stands.
  if (series().matches == 0) return current_match_json();
  std::string out;
  for (auto& l : series().lines) out += (out.empty() ? "" : "\n") + l;
  if (static_cast<int>(series().lines.size()) < series().matches) {
    auto* s = engine().system<MatchSeries>();
    if (!s || !s->recording_done()) out += (out.empty() ? "" : "\n") + current_match_json();
  }
  return out;
}

}  // namespace hf::app
