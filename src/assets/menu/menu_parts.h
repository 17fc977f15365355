// Small builders the menu scene's pages share: texts, buttons and the switches that the menu's
// touch dispatcher finds by name.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/ui/ui_rect.h"

namespace hf {
class GameObject;
class MenuManager;
struct UiText;
}  // namespace hf

namespace hf::assets::menu {

inline const Color kPanelColour{0.1f, 0.12f, 0.2f, 0.94f};
inline const Color kGoldColour{1, 0.84f, 0.2f, 1};
inline const Color kLockColour{0.05f, 0.05f, 0.08f, 0.6f};
inline const Color kSwitchColour{0.22f, 0.26f, 0.38f, 1};
inline const Color kTeamColours[4] = {{0, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};

UiRect at(Vec2 anchor, Vec2 pos, Vec2 size);
// An empty rectangle that groups its children.
GameObject* group(GameObject* parent, const std::string& name, const UiRect& r);
UiText* label(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r, float size,
              Color c = Color::white());
GameObject* button(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r,
                   std::function<void()> fn);
// A plain image the dispatcher reads by name, with a label child.
GameObject* sprite_switch(GameObject* parent, const std::string& name, const UiRect& r, Color c = kSwitchColour);
// A dark cover over a locked control that lets taps through, with its reason.
GameObject* lock_cover(GameObject* parent, const std::string& name, const UiRect& r, const std::string& text);

// The pages, each filling in its part of the menu's references.
void build_main_page(GameObject* canvas, MenuManager& mm);
void build_setup_page(GameObject* canvas, MenuManager& mm);
void build_map_row(GameObject* page, MenuManager& mm);
void build_weapon_page(GameObject* canvas, MenuManager& mm);
void build_rules_page(GameObject* canvas, MenuManager& mm);
void build_shop_page(GameObject* canvas, MenuManager& mm);
void build_service_objects(GameObject* canvas, MenuManager& mm);
// The settings corner, the audio page, the consent panel and the quit window.
void build_settings_panels(GameObject* canvas, MenuManager& mm);
void build_link_badges(GameObject* setup_page);

}  // namespace hf::assets::menu
