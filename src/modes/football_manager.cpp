/*
 * Sets the duel up once in start, then moves and sizes the football camera in update. Both stages
 * share rbList: start fills it with the ball's body and one body per fighter, and the centre and
 * size calculations read it on each frame, skipping references that have gone. The restart after a
 * goal later reads pos to put the ball back.
 */
#include "modes/football_manager.h"

#include <algorithm>

#include "fighter/bot_ai.h"
#include "fighter/camera_framing.h"
#include "modes/football_bot.h"
#include "platform/engine/engine.h"
#include "platform/render/screen.h"

namespace hf {

Rigidbody2D* footballManager::body_of(PlayerDirection* p) { return p ? p->corpsR.get() : nullptr; }

void footballManager::start() {
  if (!cam) cam = Camera::main();
  gm = GameManager::get();
  if (AudioSource* s = source.get(); s && gm) s->volume = gm->VolumeMusic;
  rbList.clear();
  if (ballon) {
    rbList.emplace_back(ballon);
    pos[0] = ballon->transform().position2();
  }
  // The two fighters of the duel: the one standing farther right plays on the right. An absent
  // slot's fighter (type -1 from the hand-out) is on its way out.
  std::vector<PlayerDirection*> found;
  for (PlayerDirection* p : engine().find_objects_of_type<PlayerDirection>())
    if (p->Type >= 0 && !p->game_object()->destroy_pending() && body_of(p)) found.push_back(p);
  // With fewer than two usable fighters, players stays unset and the framing has at most the ball
  // to follow.
  if (found.size() < 2) return;
  std::stable_sort(found.begin(), found.end(), [](PlayerDirection* a, PlayerDirection* b) {
    return a->transform().position().x > b->transform().position().x;
  });
  players = {Ref<PlayerDirection>(found[0]), Ref<PlayerDirection>(found[1])};
  // The shifts are relative to where each fighter stands, so the sort has to come first: it
  // decides who goes right.
  found[0]->transform().translate(Vec3{kSpread, 0, 0});
  found[1]->transform().translate(Vec3{-kSpread, 0, 0});
  for (int i = 0; i < 2; ++i) {
    PlayerDirection* p = players[i].get();
    if (BotAi* bot = p->get_component<BotAi>(); bot && bot->enabled()) {
      bot->set_enabled(false);
      if (aiFootball* ai = aiFootManag.get()) {
        ai->playerAI[i] = true;
        ai->playDir[i] = p;
      }
    }
    rbList.emplace_back(body_of(p));
    // The bodies follow their moved root only at the next step: read where they now stand.
    pos[i + 1] = body_of(p)->transform().position2();
  }
}

void footballManager::update() {
  Camera* c = cam.get();
  if (!c) return;
  delay = kLookBelow;
  const Vec3 centre = GetCenterPoint();
  const Vec3 at = c->transform().position();
  // The speed grows with the remaining distance, so the camera eases in: 6 m off gives 18 m/s, or
  // 0.36 m in a 0.02 s frame.
  xpos = (centre.x - at.x) * kFollow;
  ypos = (delay + centre.y - at.y) * kFollow;
  const float dt = game_time().delta_time;
  c->transform().set_position(Vec3{at.x + xpos * dt, at.y + ypos * dt, at.z});
  pj();
  c->orthographic_size = size3;
}

Vec3 footballManager::GetCenterPoint() const {
  std::vector<Vec2> pts;
  for (auto& rb : rbList)
    if (rb) pts.push_back(rb->position());
  if (pts.empty()) return {};
  if (pts.size() == 1) return Vec3{pts[0], 0};
  // This is the middle of the bounding box, not the average: x values of 0, 2 and 10 give 5, so
  // two bodies close together do not pull the view towards them.
  return Vec3{camera_framing::bounds_of(pts).center(), 0};
}

float footballManager::pj() {
  std::vector<Vec2> pts;
  for (auto& rb : rbList)
    if (rb) pts.push_back(rb->position());
  const Vec2 box = camera_framing::bounds_of(pts).size();
  size3 = camera_framing::all_fighters_size(box, {contourX, contourY}, 1.0f / kScreenAspect);
  return size3;
}

}  // namespace hf
