// The match camera: it frames the fight by a mode chosen from the numbers of fighters and
// humans, glides toward its target each frame and zooms by the fighters' spread; at the end it
// hands over to the winner close-up, which slows time for one step, zooms in and follows.
#pragma once

#include "core/game_manager.h"
#include "fighter/camera_framing.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/engine/component.h"
#include "platform/render/camera.h"

namespace hf {

class WinCam;

class cameraDualJoystick : public Behaviour<cameraDualJoystick> {
 public:
  Ref<GameManager> cda;
  Ref<PlayerDirection> Joueur, Joueur2;
  float xpos = 0, ypos = 0;  // speed of this frame, metres per second
  float delay = 0;           // vertical framing offset
  float tailleCamera = camera_framing::kBaseSize;
  Ref<Camera> cam;
  Ref<WinCam> endGameBehavior;
  bool endGame = false;
  Ref<MatchList> sMan;
  int OptionViewCam = -1;
  int numStickman = 0, numHumanJoueur = 0;
  float dist1 = 0, dist2 = 0, dist3 = 0;
  float dd = 1;               // margin of the re-targeting, squared metres
  float joystickRatio = 0;    // survival look-ahead along the stick
  float size3 = 0;
  float contourX = 8, contourY = 6;  // margins added to the fighters' box, metres

  void start() override;
  void update() override;
  void initCam();
  void CamChange();
  void endGamer(GameObject* winner);
  Vec2 GetCenterPoint() const;
  float FrameAllBounds();

 private:
  void choose_framing();
  void move_toward(Vec2 target);
};

class WinCam : public Behaviour<WinCam> {
 public:
  Ref<GameObject> player;  // the winner's body
  Ref<Camera> cam;
  float xpos = 0, ypos = 0;
  float tailleCamera = 0;
  float speed = 0;
  int time = 0;  // physics steps since it took over

  void start() override;
  void fixed_update() override;
};

}  // namespace hf
