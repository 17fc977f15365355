// The rules panel: three sliders (damage multiplier, jump time, jump force) and four switches
// (gravity, instant knock-out, energy shield, bullets hit walls) that write the rules straight
// into the game state, and a button that restores the defaults.
#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class GameManager;
class MenuManager;
struct AudioSource;
struct UiImage;
struct UiSlider;
struct UiText;

class ParamManager : public Behaviour<ParamManager> {
 public:
  Ref<GameManager> Gmanaj;
  Ref<MenuManager> Menumanaj;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> clickSound, Bip1;
  std::array<Ref<UiText>, 4> titles;  // gravity, knock-out, shield, bullets
  Ref<UiText> gravityOn, instantKo, energyShieldOn, bulletCollOn;
  std::array<Ref<GameObject>, 2> ON_OFF_G, ON_OFF_D, ON_OFF_S, ON_OFF_B;
  Ref<GameObject> iconKoOn, iconKoOff, iconShieldOn, iconShieldOff, iconCollisionOn, iconCollisionOff;
  Ref<UiSlider> DamMultbar, JumpTimebar, JumpForcebar;
  std::array<Ref<UiText>, 2> DamMult, JumpTime, JumpForce;
  Ref<UiImage> DamBar, JumpTimeBar, JumpForceBar;
  float pastVal = 0;

  void on_enable() override;
  void update() override;

  void defaultSettings();
  void refreshParam();
  void setDamageMult(float v);
  void setJumpTime(float v);
  void setJumpForce(float v);
  void touchParam(Vec2 screen);

 private:
  void beep_on_change(float value);
  void click(bool audible);
};

// Damage multiplier of a slider value 0-1: 0 to 5 in steps of 0.1, halves to even.
float damage_of_slider(float v);
// A rule value as the panel writes it: up to seven significant digits.
std::string rule_text(float v);

}  // namespace hf
