// Human input: one on-screen stick drives a fighter completely (walk, aim, fire on release).
#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/input/floating_joystick.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class GameManager;
class PlayerDirection;
class CharHP;
class MatchList;

// Marks a fighter that human input can drive; bots find fighters by it.
class Human : public Behaviour<Human> {};

class humCont : public Behaviour<humCont> {
 public:
  Ref<GameManager> GameManag;
  Ref<FloatingJoystick> leftJoystick, rightJoystick;
  bool PlayerOneOrTwo = false;
  Ref<PlayerDirection> playDir;
  Ref<CharHP> CharData;
  Ref<GameObject> JoystickInput;
  int numHumanJoueur = 0;
  Ref<MatchList> sMan;
  std::array<Color, 8> teamColor{};
  // The two pictures of each stick (base and knob); found on the sticks when unset.
  std::array<Ref<SpriteRenderer>, 2> buttonLeft, buttonRight;

  void start() override;
  void update() override;
  void Init();
  void SetColorJoyLeft(int pl);
  void SetColorJoyRight(int pl);

 private:
  FloatingJoystick* read_stick() const;
};

}  // namespace hf
