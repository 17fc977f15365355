// The rules panel: three sliders and four switches over the set-up page, the defaults button
// and the way back.
#include <utility>

#include "assets/menu/menu_parts.h"
#include "assets/sounds/clips.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/param_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"

namespace hf::assets::menu {

namespace {
// Heights from the panel's centre, indexed by row. Sliders are 140 apart and switches 80, which
// leaves 14 units between switches that are 66 high.
constexpr float kSliderY[3] = {300, 160, 20};
constexpr float kSwitchY[4] = {-130, -210, -290, -370};
// A portrait window puts each slider's title above it.
constexpr float kTallSliderY[3] = {560, 380, 200};
// Portrait switches are 100 apart. The first one's top edge, 20 + 33 = 53, must stay below the
// last slider, whose lower edge is at 200 - 25 - 25 = 150.
constexpr float kTallSwitchY[4] = {20, -80, -180, -280};

// Builds title, slider and value text for row k and writes them into the ParamManager fields
// passed by reference. In portrait the row splits around ty: for k = 0 the title is at 605, with
// the slider and value side by side at 535. The slider then spans -450 to 230 and the value 260 to
// 460, so they do not touch.
void slider_row(GameObject* panel, ParamManager& pm, int k, const char* title, Ref<UiSlider>& bar,
                std::array<Ref<UiText>, 2>& texts, Ref<UiImage>& fill) {
  const float y = kSliderY[k];
  const float ty = kTallSliderY[k];
  label(panel, std::string("Title") + title, title,
        at({0.5f, 0.5f}, {-420, y}, {360, 60}).set_portrait(at({0.5f, 0.5f}, {0, ty + 45}, {900, 60})), 40);
  GameObject* s = ui::make_slider(panel, std::string("Slider") + title,
                                  at({0.5f, 0.5f}, {80, y}, {560, 50}).set_portrait(at({0.5f, 0.5f}, {-110, ty - 25}, {680, 50})));
  // The range and starting value are not set here; the slider keeps what make_slider gives it
  // until other code changes it through this reference.
  bar = s->get_component<UiSlider>();
  // The slider's own fill shows the value; no second bar image.
  fill = nullptr;
  texts[0] = label(panel, std::string("Value") + title, "",
                   at({0.5f, 0.5f}, {480, y}, {200, 60}).set_portrait(at({0.5f, 0.5f}, {360, ty - 25}, {200, 60})), 40,
                   kGoldColour);
}

// Builds one switch and returns its parts through the references. In marks and icons, index 0 is
// the "on" picture and index 1 the "off" one; each pair shares one spot and is created active, so
// one of the two has to be hidden when the state is shown. icons may be null for a row without
// pictures, otherwise it must point to two entries.
void switch_row(GameObject* panel, int k, const char* name, Ref<UiText>& title, Ref<UiText>& state,
                std::array<Ref<GameObject>, 2>& marks, Ref<GameObject>* icons) {
  const float y = kSwitchY[k];
  // The row is found by its object name and has no listener, so name must be the constant the
  // dispatcher knows and not a display text.
  GameObject* sw =
      sprite_switch(panel, name, at({0.5f, 0.5f}, {0, y}, {900, 66}).set_portrait(at({0.5f, 0.5f}, {0, kTallSwitchY[k]}, {900, 66})));
  title = label(sw, "Title", "", at({0, 0.5f}, {250, 0}, {460, 60}), 34);
  state = label(sw, "State", "", at({1, 0.5f}, {-90, 0}, {140, 60}), 36, kGoldColour);
  marks[0] = ui::make_image(sw, "OnMark", at({1, 0.5f}, {-190, 0}, {34, 34}), Color{0.3f, 1, 0.4f, 1}, SpriteShape::Circle);
  marks[1] = ui::make_image(sw, "OffMark", at({1, 0.5f}, {-190, 0}, {34, 34}), Color{0.6f, 0.6f, 0.65f, 1}, SpriteShape::Circle);
  // The marks lie over the switch; if they caught taps, a touch on one would reach the mark and
  // not the named row.
  for (auto& m : marks) m->get_component<UiImage>()->raycast_target = false;
  if (icons) {
    icons[0] = ui::make_image(sw, "IconOn", at({0, 0.5f}, {36, 0}, {40, 40}), Color{1, 0.85f, 0.3f, 1}, SpriteShape::Circle);
    icons[1] = ui::make_image(sw, "IconOff", at({0, 0.5f}, {36, 0}, {40, 40}), Color{0.4f, 0.4f, 0.45f, 1}, SpriteShape::Circle);
    for (int i = 0; i < 2; ++i) icons[i]->get_component<UiImage>()->raycast_target = false;
  }
}
}  // namespace

void build_rules_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  GameObject* panel = ui::make_image(canvas, "ParamPanel", UiRect::stretch(), Color{0.07f, 0.08f, 0.14f, 0.98f});
  mm.ParamPanel = panel;
  // The panel is switched off before its components are added, so they are created on an inactive
  // object; moving this line down would change that.
  panel->set_active(false);
  auto* pm = panel->add_component<ParamManager>();
  // The link back to the menu is set by hand, as the ParamManager sits on the panel and not on the
  // canvas beside MenuManager.
  pm->Menumanaj = &mm;
  pm->source = panel->add_component<AudioSource>();
  pm->clickSound = clip(ClipRole::Button);
  pm->Bip1 = clip(ClipRole::Countdown);
  label(panel, "Title", strings::kTextRules, at({0.5f, 1}, {0, -70}, {800, 100}).set_portrait(at({0.5f, 1}, {0, -180}, {800, 100})),
        70, kGoldColour);
  slider_row(panel, *pm, 0, strings::kTextRuleDamage, pm->DamMultbar, pm->DamMult, pm->DamBar);
  slider_row(panel, *pm, 1, strings::kTextRuleJumpTime, pm->JumpTimebar, pm->JumpTime, pm->JumpTimeBar);
  slider_row(panel, *pm, 2, strings::kTextRuleJumpForce, pm->JumpForcebar, pm->JumpForce, pm->JumpForceBar);
  // Gravity is the one rule without icons, hence the null. The row index picks both the height and
  // the title slot, so the two numbers in each call must agree.
  switch_row(panel, 0, strings::kRulesGravitySwitch, pm->titles[0], pm->gravityOn, pm->ON_OFF_G, nullptr);
  // Temporary pairs: switch_row fills two adjacent entries, while ParamManager keeps its icons in
  // separately named fields, so they are copied over afterwards.
  Ref<GameObject> ko[2], shield[2], bullets[2];
  switch_row(panel, 1, strings::kRulesKnockOutSwitch, pm->titles[1], pm->instantKo, pm->ON_OFF_D, ko);
  switch_row(panel, 2, strings::kRulesShieldSwitch, pm->titles[2], pm->energyShieldOn, pm->ON_OFF_S, shield);
  switch_row(panel, 3, strings::kRulesBulletsSwitch, pm->titles[3], pm->bulletCollOn, pm->ON_OFF_B, bullets);
  pm->iconKoOn = ko[0], pm->iconKoOff = ko[1];
  // The shield row shows its "off" icon while the rule is on: that one is drawn lit.
  pm->iconShieldOn = shield[0], pm->iconShieldOff = shield[1];
  // Exchanges the colours and leaves the objects where they are: "IconOn" becomes grey and
  // "IconOff" gold. It has to run after switch_row, which creates the images and gives them their
  // first colours.
  std::swap(shield[0]->get_component<UiImage>()->color, shield[1]->get_component<UiImage>()->color);
  pm->iconCollisionOn = bullets[0], pm->iconCollisionOff = bullets[1];
  Ref<ParamManager> p(pm);
  // The listener holds a Ref to the ParamManager and tests it before the call, as the listeners on
  // MenuManager do.
  button(panel, "Defaults", strings::kTextRulesDefault, at({0.5f, 0}, {0, 60}, {300, 90}), [p] {
    if (p) p->defaultSettings();
  });
  // The button is also stored in MenuManager, unlike the defaults button, so the menu can reach it
  // apart from its listener.
  mm.ReturnPar = button(panel, "ReturnPar", strings::kTextBack, at({0, 1}, {140, -60}, {240, 90}), [m] {
    if (m) m->returnParam();
  });
}

}  // namespace hf::assets::menu
