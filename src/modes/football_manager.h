// The football duel's manager: at its start it sets the two fighters apart, hands bot-driven
// fighters to the football bot and records where everything starts; each frame it frames the
// ball and both fighters with its own camera.
#pragma once

#include <array>
#include <vector>

#include "core/game_manager.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/text_renderer.h"

namespace hf {

class aiFootball;
class RestartFootMatch;

class footballManager : public Behaviour<footballManager> {
 public:
  static constexpr float kSpread = 8;       // metres each fighter is moved away from the middle
  static constexpr float kFollow = 3;       // share of the remaining distance covered per second
  static constexpr float kLookBelow = -2;   // delay: the framing looks this far below the centre

  Ref<Camera> cam;
  Ref<Rigidbody2D> ballon;
  Ref<GameManager> gm;
  float xpos = 0, ypos = 0, delay = 0;
  float size3 = 0;
  float contourX = 10, contourY = 8;  // framing margins, metres
  std::vector<Ref<Rigidbody2D>> rbList;
  // [0] starts on the right and defends the right-hand goal; [1] the mirror.
  std::array<Ref<PlayerDirection>, 2> players;
  Ref<aiFootball> aiFootManag;
  Ref<RestartFootMatch> restMatch;
  std::array<int, 2> score{};
  std::array<Ref<TextRenderer>, 2> textScore;
  Ref<GameObject> ScorePanel;
  std::array<Vec2, 3> pos{};  // ball start, then players[0]'s and players[1]'s bodies
  Ref<AudioSource> source;

  void start() override;
  void update() override;
  Vec3 GetCenterPoint() const;
  float pj();

  // The body the mode frames and the bot measures: the fighter's upper torso.
  static Rigidbody2D* body_of(PlayerDirection* p);
};

}  // namespace hf
