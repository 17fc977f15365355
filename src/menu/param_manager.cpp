/*
 * Keeps the rules panel and the game state in step in both directions. A slider handler turns the
 * bar's 0-1 value into a rule, writes it to the GameManager and updates text, beep and fill; a
 * touch on a switch flips a flag. refreshParam goes the other way and redraws the panel from the
 * rules, so the switches and the defaults call it after their change. The GameManager is looked up
 * on enable, and without it no rule changes.
 */
#include "menu/param_manager.h"

#include <cmath>
#include <cstdio>

#include "core/game_manager.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"

namespace hf {

namespace {
void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
void set_texts(std::array<Ref<UiText>, 2>& texts, const std::string& s) {
  for (auto& t : texts)
    if (t) t->text = s;
}
// One row: its title, its state text and its two marks.
void show_row(const Ref<UiText>& title, const char* name, const Ref<UiText>& state, std::array<Ref<GameObject>, 2>& marks,
              bool on) {
  if (title) title->text = name;
  if (state) state->text = on ? strings::kTextRuleOn : strings::kTextRuleOff;
  set_on(marks[0], on);
  set_on(marks[1], !on);
}
}  // namespace

// The value becomes a count of 0.1 steps: 0.2 gives 10 steps and 1.0, while 0.25 gives 12.5, which
// rounds to 12 and so 1.2.
float damage_of_slider(float v) {
  const float steps = v * 5.0f / 0.1f;
  // nearbyint rounds halves to the even integer in the default rounding mode.
  return std::nearbyint(steps) * 0.1f;
}

// Seven digits hide the float error of the steps: 12 * 0.1f is slightly more than 1.2 but is
// written as 1.2.
std::string rule_text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

void ParamManager::on_enable() {
  GameObject* holder = engine().find(strings::kGameStateObject);
  Gmanaj = holder ? holder->get_component<GameManager>() : nullptr;
  refreshParam();
  Ref<ParamManager> self(this);
  // The handlers hold a Ref and test it on each call, so a slider that outlives the panel calls
  // nothing on it.
  if (UiSlider* s = DamMultbar.get()) s->add_listener([self](float v) { if (self) self->setDamageMult(v); });
  if (UiSlider* s = JumpTimebar.get()) s->add_listener([self](float v) { if (self) self->setJumpTime(v); });
  if (UiSlider* s = JumpForcebar.get()) s->add_listener([self](float v) { if (self) self->setJumpForce(v); });
}

void ParamManager::update() {
  for (int i = 0; i < Input::touch_count(); ++i) {
    const Touch t = Input::touch(i);
    // Only the first phase of a touch counts; a finger held down would otherwise flip its switch
    // on every frame.
    if (t.phase == TouchPhase::Began) touchParam(t.position);
  }
}

// The three sliders share pastVal, so the comparison is with the value set last, whichever slider
// set it. Moving within one damage step makes no sound.
void ParamManager::beep_on_change(float value) {
  if (pastVal != value && Menumanaj) Menumanaj->play(Bip1);
  pastVal = value;
}

void ParamManager::click(bool audible) {
  GameManager* gm = Gmanaj.get();
  if (!audible || !gm) return;
  if (AudioSource* s = source.get(); s && clickSound) s->play_one_shot(clickSound, gm->VolumeSoundEffect);
}

void ParamManager::setDamageMult(float v) {
  log::debug("damage slider ", v);
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  gm->damageMult = damage_of_slider(v);
  set_texts(DamMult, strings::kTextDamagePrefix + rule_text(gm->damageMult));
  beep_on_change(gm->damageMult);
  // The fill follows the raw slider value, not the rounded rule.
  if (UiImage* b = DamBar.get()) b->fill_amount = v;
}

void ParamManager::setJumpTime(float v) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // The rule runs from 5 to 55; the middle of the bar gives 30.
  gm->jumpTime = v * 50 + 5;
  set_texts(JumpTime, rule_text(gm->jumpTime));
  beep_on_change(gm->jumpTime);
  if (UiImage* b = JumpTimeBar.get()) b->fill_amount = v;
}

void ParamManager::setJumpForce(float v) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // The rule runs from 50 to 300; the middle of the bar gives 175.
  gm->jumpForce = v * 250 + 50;
  set_texts(JumpForce, rule_text(gm->jumpForce));
  beep_on_change(gm->jumpForce);
  if (UiImage* b = JumpForceBar.get()) b->fill_amount = v;
}

void ParamManager::refreshParam() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  show_row(titles[0], strings::kTextRuleGravity, gravityOn, ON_OFF_G, gm->Gravity);
  // This rule is the inverse of Damage: the row reads on while Damage is false.
  show_row(titles[1], strings::kTextRuleKnockOut, instantKo, ON_OFF_D, !gm->Damage);
  set_on(iconKoOn, !gm->Damage);
  set_on(iconKoOff, gm->Damage);
  show_row(titles[2], strings::kTextRuleShield, energyShieldOn, ON_OFF_S, gm->EnergyShield);
  set_on(iconShieldOff, gm->EnergyShield);
  set_on(iconShieldOn, !gm->EnergyShield);
  show_row(titles[3], strings::kTextRuleBullets, bulletCollOn, ON_OFF_B, gm->bulletColWall);
  set_on(iconCollisionOn, gm->bulletColWall);
  set_on(iconCollisionOff, !gm->bulletColWall);
  // Setting a bar raises its handler, which writes the rule back (clamped to the bar's range).
  const float dam = gm->damageMult * 0.2f, time = (gm->jumpTime - 5) / 50, force = (gm->jumpForce - 50) / 250;
  // The positions undo the handlers' formulas: the default rules 1, 30 and 175 give 0.2, 0.5 and
  // 0.5.
  if (UiSlider* s = DamMultbar.get()) s->set_value(dam);
  // Texts and fills use the value the bar kept, which may differ from the one set; without a bar
  // the computed position stands in.
  set_texts(DamMult, strings::kTextDamagePrefix + rule_text((DamMultbar ? DamMultbar->value() : dam) * 5));
  if (UiSlider* s = JumpTimebar.get()) s->set_value(time);
  set_texts(JumpTime, rule_text((JumpTimebar ? JumpTimebar->value() : time) * 50 + 5));
  if (UiSlider* s = JumpForcebar.get()) s->set_value(force);
  set_texts(JumpForce, rule_text((JumpForcebar ? JumpForcebar->value() : force) * 250 + 50));
  if (UiImage* b = DamBar.get()) b->fill_amount = DamMultbar ? DamMultbar->value() : dam;
  if (UiImage* b = JumpTimeBar.get()) b->fill_amount = JumpTimebar ? JumpTimebar->value() : time;
  if (UiImage* b = JumpForceBar.get()) b->fill_amount = JumpForcebar ? JumpForcebar->value() : force;
  log::debug("jump time bar ", JumpTimebar ? JumpTimebar->value() : time, " jump time ", gm->jumpTime);
}

void ParamManager::touchParam(Vec2 screen) {
  GameObject* hit = ui::widget_at(screen);
  GameManager* gm = Gmanaj.get();
  if (!hit || !gm) return;
  const std::string& name = hit->name();
  const float volume = gm->VolumeSoundEffect;
  bool* flag = nullptr;
  bool audible = true;
  if (name == strings::kRulesKnockOutSwitch) flag = &gm->Damage;
  // Below volume 0.1 the gravity switch skips the click sound; Bip1 is still played at the end.
  if (name == strings::kRulesGravitySwitch) flag = &gm->Gravity, audible = volume >= 0.1f;
  if (name == strings::kRulesShieldSwitch) flag = &gm->EnergyShield;
  if (name == strings::kRulesBulletsSwitch) flag = &gm->bulletColWall;
  if (!flag) return;
  click(audible);
  *flag = !*flag;
  refreshParam();
  if (Menumanaj) Menumanaj->play(Bip1);
}

void ParamManager::defaultSettings() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  gm->EnergyShield = false;
  gm->Damage = false;
  gm->jumpForce = 175;
  gm->Gravity = true;
  gm->damageMult = 1;
  gm->jumpTime = 30;
  gm->bulletColWall = false;
  // The refresh also moves the bars, whose handlers work out the same rules again: 0.2 gives 1,
  // and 0.5 gives 30 and 175.
  refreshParam();
  if (Menumanaj) Menumanaj->play(Menumanaj->ButtonPress1);
}

}  // namespace hf
