/*
 * Drives the camera with two behaviours that run one after the other. The first chooses a framing
 * shortly after start and again when CamChange is called; update then turns the fighters' current
 * positions into a target point and an orthographic size without counting them again. Joueur and
 * Joueur2 carry the choice from choose_framing to update, which holds the camera still when one it
 * needs is gone. endGamer enables the close-up and disables the first behaviour; the close-up
 * works in physics steps and starts from the size the camera has by then.
 */
#include "fighter/match_camera.h"

#include <vector>

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "fighter/char_hp.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace hf {

using namespace camera_framing;

namespace {
constexpr float kInitDelay = 0.05f;  // seconds
constexpr float kSlowScale = 0.5f;

Vec2 forward_body(const PlayerDirection* p) {
  if (p->AvanceCorps) return p->AvanceCorps->position();
  return p->transform().position2();
}
Vec2 walking_body(const PlayerDirection* p) {
  if (p->rb) return p->rb->position();
  return forward_body(p);
}
Vec2 torso(const PlayerDirection* p) {
  if (p->corpsR) return p->corpsR->position();
  return forward_body(p);
}
}  // namespace

// ---- cameraDualJoystick -----------------------------------------------------------

void cameraDualJoystick::start() {
  OptionViewCam = kNone;
  joystickRatio = 0;
  tailleCamera = kBaseSize;
  if (!cam) cam = get_component<Camera>();
  if (cam) cam->orthographic_size = kBaseSize;
  cda = GameManager::get();
  if (!sMan) sMan = MatchList::find();
  // Until initCam runs, the mode stays kNone and update leaves the camera alone, so fighters that
  // register within this delay are still counted.
  invoke("initCam", kInitDelay, [this] { initCam(); });
}

void cameraDualJoystick::choose_framing() {
  MatchList* list = sMan.get();
  std::vector<PlayerDirection*> fighters;
  if (list)
    for (auto& t : list->targets)
      if (t && t->Type != -1) fighters.push_back(t.get());
  numStickman = static_cast<int>(fighters.size());
  numHumanJoueur = 0;
  for (auto* f : fighters)
    if (f->Type == 0) ++numHumanJoueur;
  GameManager* gm = cda.get();
  const bool survival = gm && gm->Mode == modes::kSurvival;
  OptionViewCam = select_mode(survival, numStickman, numHumanJoueur);
  switch (OptionViewCam) {
    case kSurvival:
      if (!fighters.empty()) Joueur = Joueur2 = fighters[0];
      break;
    case kTwoFighters:
      // Reading two entries here and in kOneHuman relies on select_mode giving these modes only
      // when at least two fighters were counted.
      Joueur = fighters[0];
      Joueur2 = fighters[1];
      break;
    case kOneHuman: {
      const bool first_human = fighters[0]->Type == 0;
      Joueur = first_human ? fighters[0] : fighters[1];
      Joueur2 = first_human ? fighters[1] : fighters[0];
      break;
    }
    default:
      break;
  }
}

void cameraDualJoystick::initCam() { choose_framing(); }

void cameraDualJoystick::CamChange() {
  // The all-fighters mode leaves its offset in delay, and the two-fighter modes add delay to their
  // target, so it must be cleared before a new mode takes over.
  delay = 0;
  choose_framing();
  log::debug("camera re-framed: mode ", OptionViewCam);
}

// The step is proportional to the remaining gap, so the glide slows as it arrives: with kFollow x
// dt at 0.1, a gap of 10 closes by 1 this frame.
void cameraDualJoystick::move_toward(Vec2 target) {
  Vec2 here = transform().position2();
  xpos = (target.x - here.x) * kFollow;
  ypos = (target.y - here.y) * kFollow;
  const float dt = game_time().delta_time;
  transform().translate(Vec3{xpos * dt, ypos * dt, 0});
}

Vec2 cameraDualJoystick::GetCenterPoint() const {
  std::vector<Vec2> pts;
  if (MatchList* list = sMan.get())
    for (auto& t : list->targets)
      if (t) pts.push_back(torso(t.get()));
  if (pts.size() == 1) return pts[0];
  return bounds_of(pts).center();
}

// update uses the side effect on size3. The return value is the longer padded side: a 10 x 4 box
// with margins 8 and 6 gives max(18, 10) = 18.
float cameraDualJoystick::FrameAllBounds() {
  std::vector<Vec2> pts;
  if (MatchList* list = sMan.get())
    for (auto& t : list->targets)
      if (t) pts.push_back(torso(t.get()));
  Box b = bounds_of(pts);
  Vec2 size = b.size();
  size3 = all_fighters_size(size, {contourX, contourY}, 1.0f / kScreenAspect);
  return std::max(size.x + contourX, size.y + contourY);
}

void cameraDualJoystick::update() {
  PlayerDirection* a = Joueur.get();
  PlayerDirection* b = Joueur2.get();
  switch (OptionViewCam) {
    case kSurvival:
      if (!a) return;
      move_toward(forward_body(a) + a->directionJoy * joystickRatio);
      tailleCamera = kBaseSize;
      break;
    case kOneHuman:
    case kTwoFighters: {
      if (!a || !b) return;
      Vec2 pa = forward_body(a), pb = forward_body(b);
      // With one human the target leans 5 to 1 toward Joueur: fighters at x 0 and 6 give 1, where
      // two equal fighters give the midpoint 3.
      Vec2 target = OptionViewCam == kOneHuman ? (pa * 5 + pb) / 6 : (pa + pb) * 0.5f;
      move_toward(target + Vec2{0, delay});
      tailleCamera = two_fighter_size(static_cast<Mode>(OptionViewCam), distance(pa, pb));
      if (OptionViewCam == kOneHuman)
        if (MatchList* list = sMan.get()) {
          std::vector<Vec2> pts;
          std::vector<PlayerDirection*> who;
          for (auto& t : list->targets)
            if (t) {
              pts.push_back(walking_body(t.get()));
              who.push_back(t.get());
            }
          if (pts.size() == 4) {
            dist1 = (pts[1] - pts[0]).sqr_length();
            dist2 = (pts[2] - pts[0]).sqr_length();
            dist3 = (pts[3] - pts[0]).sqr_length();
          }
          // who is filled in step with pts, so the picked index names the fighter. A negative pick
          // keeps the present opponent; a new one is framed from the next update.
          int pick = nearer_opponent(pts, dd);
          if (pick >= 0) Joueur2 = who[static_cast<size_t>(pick)];
        }
      break;
    }
    case kAll:
      delay = -kAllFightersDrop;
      move_toward(GetCenterPoint() - Vec2{0, kAllFightersDrop});
      FrameAllBounds();
      tailleCamera = size3;
      break;
    default:
      return;
  }
  if (Camera* c = cam.get()) c->orthographic_size = tailleCamera;
}

void cameraDualJoystick::endGamer(GameObject* winner) {
  // Later calls are ignored, so the first winner reported stays the one followed.
  if (endGame) return;
  endGame = true;
  if (WinCam* w = endGameBehavior.get()) {
    w->player = winner;
    w->set_enabled(true);
  }
  set_enabled(false);
}

// ---- WinCam -----------------------------------------------------------------------

void WinCam::start() {
  if (!cam) cam = get_component<Camera>();
  tailleCamera = cam ? cam->orthographic_size : kBaseSize;
  speed = 0;
  time = 0;
  Time& t = engine().time();
  // Time scale and physics step shrink together, the step from 0.02 to 0.01 s. Step 2 of
  // fixed_update restores both, so this component must keep running until then.
  t.time_scale = kSlowScale;
  t.fixed_delta_time = 0.02f * kSlowScale;
}

void WinCam::fixed_update() {
  ++time;
  Camera* c = cam.get();
  if (time == 1) {
    tailleCamera = close_up_first(tailleCamera);
    if (c) c->orthographic_size = tailleCamera;
    return;
  }
  if (time == 2) {
    Time& t = engine().time();
    t.time_scale = 1;
    t.fixed_delta_time = 0.02f;
    if (c) tailleCamera = c->orthographic_size;
  }
  if (GameObject* w = player.get()) {
    Vec2 here = transform().position2(), there = w->transform().position2();
    // Step 1 returns early and speed is still 0 on step 2, so the camera cannot move before step
    // 3.
    xpos = speed * (there.x - here.x);
    ypos = speed * (there.y - here.y);
    const float dt = game_time().fixed_delta_time;
    transform().translate(Vec3{xpos * dt, ypos * dt, 0});
  }
  tailleCamera = close_up_next(tailleCamera);
  speed = std::clamp(speed + kCloseUpSpeedStep, 0.0f, kCloseUpSpeedMax);
  if (c) c->orthographic_size = tailleCamera;
}

}  // namespace hf
