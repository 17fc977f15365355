/*
 * Forwards kit queries and mounting to two functions plugged in through connect() and held by the
 * engine, so callers need not know the kits.
 */
#include "modes/weapon_mount.h"

#include "platform/engine/engine.h"

namespace hf::weapon_mount {

namespace {
struct Connection {
  std::function<bool(int)> has_kit;
  Mount mount;
};
Connection& connection() { return engine().service<Connection>(); }
}  // namespace

void connect(std::function<bool(int)> has_kit, Mount mount) { connection() = {std::move(has_kit), std::move(mount)}; }

int template_count() { return kTemplateCount; }

// The range is tested first, so the plugged-in function only sees 1 to 48; while unconnected the
// answer is false.
bool has_kit(int number) {
  return number >= 1 && number <= kTemplateCount && connection().has_kit && connection().has_kit(number);
}

GameObject* mount(int number, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                  int equipedPart) {
  if (!has_kit(number) || !connection().mount) return nullptr;
  return connection().mount(number, fighter_root, limb, owner, team, equipedPart);
}

}  // namespace hf::weapon_mount
