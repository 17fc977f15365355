// Keeps the set-up page's two preview fighters near their places: each frame a fighter that
// strayed too far from its place is drawn back a little. It also keeps a record of the touches
// on each half of the screen, which no part of the game reads.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class MenuManager;

class charManip : public Behaviour<charManip> {
 public:
  static constexpr float kPullBack = 1.05f;  // divides the local position each frame

  Ref<GameObject> objectGauche, objectDroite;  // the left and right preview fighters
  Ref<MenuManager> menuManag;
  // Touches of the current frame per screen half, and one touch's start and last movement.
  int countGauche = 0, countDroite = 0;
  std::array<int, 2> vectorGauche{-1, -1}, vectorDroite{-1, -1};
  Vec2 startPosGauche, directionGauche, startPosDroite, directionDroite;
  bool blueSide = false, redSide = false;
  float speed = 0, GaucheSize = 0, DroiteSize = 0;  // carried without effect

  void update() override;
  // Draws one fighter back towards its place, as each frame does.
  static void pull_back(GameObject* fighter);
};

// Skin records the menu scene carries; no code reads or writes their fields.
struct SkinBleu : Behaviour<SkinBleu> {
  int num = 0, UnlockNum = 0;
  bool Accessible = false;
};
struct SkinRouge : Behaviour<SkinRouge> {
  int num = 0, UnlockNum = 0;
  bool Accessible = false;
};
struct SkinManager : Behaviour<SkinManager> {
  std::vector<Ref<SkinBleu>> skinB;
  std::vector<Ref<SkinRouge>> skinR;
  Ref<Component> Gmanaj;
  int limitNumber = 0, SkinAssetNumber = 0;
  Ref<GameObject> VerrouBleu, VerrouRouge;
};
struct skin : Behaviour<skin> {};
struct skinPres : Behaviour<skinPres> {};

}  // namespace hf
