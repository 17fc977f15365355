// The switch and the switchable blocks of level maps: one on/off state shared by the scene.
// Touching a switch flips it; every switch shows the new state and every block turns solid
// when the state equals its own default, passable otherwise, so the two kinds take turns.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace hf {

class BlocRB;

class cmdBlocRB : public Behaviour<cmdBlocRB> {
 public:
  static constexpr int kLockSteps = 50;         // steps a pressed switch ignores presses
  static constexpr float kSearchDelay = 0.5f;   // seconds after creation of the first search
  static constexpr float kFighterPress = 30;    // squared distance a fighter's press counts as

  bool OnOff = true;
  Ref<SpriteRenderer> sp;
  Ref<TextRenderer> text;
  std::array<std::string, 2> stateTxt;  // on, off
  std::array<Color, 2> stateCol;        // on, off
  std::vector<Ref<cmdBlocRB>> cmdBlocs;
  std::vector<Ref<BlocRB>> Blocs;
  int time = 0;
  float (*blocAnim)(float) = nullptr;  // face size over the lock, on 0 to 1
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> snd;

  void awake() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;

  void setCMD(bool state);
  void searchOther();
  void setAllCmd();
  void playSwitchSound(float d2);
};

class BlocRB : public Behaviour<BlocRB> {
 public:
  static constexpr float kInitDelay = 0.04f;  // seconds from init to the first state

  bool defaultState = true;  // the state in which this block is solid
  bool OnOff = true;
  Ref<SpriteRenderer> sp, spInt;
  Ref<BoxCollider2D> bc;
  std::array<Color, 2> stateCol, stateCol2;  // solid, passable

  void setCMD(bool state);
  void init();
  void secInit() { setCMD(true); }
};

}  // namespace hf
