// The first-generation weapon templates by name, and how one is put in a fighter's hand. No
// match code mounts them: the weapon table never sees them; a run asks for one by name.
#pragma once

#include <span>
#include <string>

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

struct LegacyTemplate {
  const char* name;      // as --legacy takes it
  const char* template_name;
  GameObject* (*build)(GameObject* parent);
  // Gives the template's script its carrying fighter (and the fighter's parts it moves).
  void (*bind)(GameObject& root, PlayerDirection& carrier, bool bot);
  bool foot = false;  // worn on the first foot rather than held in the first hand
};

std::span<const LegacyTemplate> all();
const LegacyTemplate* find(const std::string& name);
// One "name" a line, in table order.
std::string list_text();
// Registers every template with the engine (once per engine).
void register_templates();
// Puts template `name` in the first hand (or on the first foot) of the fighter of `carrier`, on the weapon layers of
// `team`, in place of any kit that hand holds, aimed by a bot when `bot`; returns its root, or
// null for an unknown name.
GameObject* mount(const std::string& name, GameObject& fighter_root, PlayerDirection& carrier, int team,
                  bool bot = false);

}  // namespace assets::legacy
}  // namespace hf
