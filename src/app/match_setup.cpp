#include "app/match_setup.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assets/weapon_setup.h"
#include "assets/weapon_table.h"
#include "core/game_manager.h"
#include "core/strings.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf::app {

namespace {

// Follows every fighter of the match scene, step by step, for the JSON result.
class MatchProbe : public System {
 public:
  struct Track {
    float max_tilt = 0;
    int64_t steps = 0, upright = 0;
    int last_leg_state = 0;
    int leg_reversals = 0;      // swing-state changes of the first leg
    int legs_opposite = 0;      // steps on which the two legs were in opposite states
  };
  std::map<std::string, Track> tracks;  // by fighter name: ordered, so the output is stable

  void fixed_step(float) override {
    for (PlayerDirection* pd : engine().find_objects_of_type<PlayerDirection>(true)) {
      if (!pd->corpsR) continue;
      float tilt = std::fabs(wrap_degrees_signed(pd->corpsR->rotation()));
      Track& t = tracks[pd->game_object()->name()];
      t.max_tilt = std::max(t.max_tilt, tilt);
      ++t.steps;
      if (tilt <= 30) ++t.upright;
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

bool parse_four(const std::string& s, int lo, int hi, std::array<int, 4>& out) {
  std::vector<int> v;
  if (!parse_int_list(s, v) || v.size() != 4) return false;
  for (int x : v)
    if (x < lo || x > hi) return false;
  std::copy(v.begin(), v.end(), out.begin());
  return true;
}

}  // namespace

void register_match_flags() {
  register_game_flag({"types", "T1,T2,T3,T4", "slot types: -1 absent, 0 human, 1-3 bot level"});
  register_game_flag({"teams", "A,B,C,D", "slot teams, 0-3"});
  register_game_flag({"health-bars", "on|off", "health bars (off: only a knock-out blow kills)"});
  register_game_flag({"rules", "g,d,s,w", "rules as 0/1: gravity, lethal-zone damage, shield, wall bullets"});
  register_game_flag({"weapons", "W1,W2,W3,W4", "weapon number per slot: 0 random, 1-48 (see --list-weapons)"});
  register_game_flag({"list-weapons", "", "print the weapon numbers that have a kit, one 'N name' a line, and exit"});
}

std::string info_request(const Options& opt) {
  for (auto& [name, value] : opt.game_flags)
    if (name == "list-weapons") return assets::weapon_list_text();
  return "";
}

bool wants_match(const Options& opt) {
  for (auto& [name, value] : opt.game_flags)
    if (name == "types" || name == "teams" || name == "health-bars" || name == "rules" || name == "weapons") return true;
  return false;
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
  if (any) {
    if (gm->Mode <= 0 || gm->Mode > 4) {
      int present = 0;
      for (int t : gm->TypePl)
        if (t >= 0) ++present;
      gm->Mode = std::max(1, present);
    }
    gm->SaveParam();
  }
  if (opt.json && !e.system<MatchProbe>()) e.add_system(std::make_unique<MatchProbe>());
  return "";
}

std::string match_json() {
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
    if (int w = assets::slot_weapon(s); w > 0)
      j["weapon"] = w;
    else
      j["weapon"] = nullptr;
    Vec2 p = pd->corpsR ? pd->corpsR->position() : pd->transform().position2();
    j["x"] = p.x;
    j["y"] = p.y;
    if (g_probe) {
      auto it = g_probe->tracks.find(f->name());
      if (it != g_probe->tracks.end()) {
        j["max_tilt_deg"] = it->second.max_tilt;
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
  out["steps"] = engine().time().step_count;
  return out.dump();
}

}  // namespace hf::app
