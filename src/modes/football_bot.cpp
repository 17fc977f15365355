/*
 * Works in a fixed order each physics step: place the markers, measure distances and angles, turn
 * them into two threat flags, then let play choose a move per fighter. play reads the fields
 * written earlier in the step, so the order must stay. Suffixes cross the fighter indices:
 * abReady2, angle2, angleGoal2 and distPl2 belong to playDir[0], and their counterparts ending in
 * 1 to playDir[1]. Releasing a stick clears that fighter's ready flag until a delayed call sets it
 * again.
 */
#include "modes/football_bot.h"

#include <algorithm>
#include <cmath>

#include "fighter/char_hp.h"
#include "modes/football_manager.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
// Markers: [0] the predicted ball, [1] kick spot for but[0], [2] kick spot for but[1], [3] the
// midpoint of ball and but[1], [4] and [5] shown over the ball while a fighter is lined up, [6]
// the midpoint of ball and but[0].
enum Marker { kPredicted, kKick0, kKick1, kMid1, kLinedUp1, kLinedUp0, kMid0 };
constexpr float kNearly = 1e-15f;
constexpr float kCloseHeight = 5;     // metres: the ball this close in height gets a jump back
constexpr float kShotMin = 10, kShotMax = 300;  // squared metres between fighter and ball for a shot
constexpr float kSpeedScoreCap = 1000;
constexpr float kFallbackSpeed = 5;   // metres per second toward a goal
constexpr float kFallbackDist = 300;  // squared metres from it

// A missing object reads as the origin.
Vec2 pos_of(const Ref<GameObject>& o) { return o ? o->transform().position2() : Vec2{}; }
void place(const Ref<GameObject>& o, Vec2 p) {
  if (o) o->transform().set_position(Vec3{p, o->transform().position().z});
}
int jitter() { return rng().range(-5, 5); }  // whole degrees, -5 to 4
}  // namespace

Vec2 aiFootball::angleToVector2(float angle) {
  const float r = angle * kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

float aiFootball::angle_of(Vec2 a, Vec2 b) {
  const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y);
  const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
  if (la * lb < kNearly) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the clamp
  // prevents that.
  const double c = std::clamp((double(a.x) * b.x + double(a.y) * b.y) / (la * lb), -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

// Multiplies height, heading, speed and nearness, the last two taken from squared values. Height
// 4, 15 degrees off, squared speed 400 and squared distance 1900 give 2 * 5 * 4 * 5 = 200, above
// kThreatScore. A factor near 0 pulls the whole score down, as for a ball on the ground.
float aiFootball::threat(float ball_y, float angle_ball, float ball_speed, float dist_goal,
                         std::array<float, 4>& f) {
  f[0] = ball_y * 0.5f;
  f[1] = (kThreatAngle - angle_ball) / 3;
  f[2] = std::clamp(ball_speed, 0.0f, kSpeedScoreCap) / 100;
  f[3] = (3800 - dist_goal) / 380;
  return f[0] * f[1] * f[2] * f[3];
}

void aiFootball::awake() {
  // Detached so that moving a parent does not carry the markers along; they are placed in world
  // positions.
  for (auto& m : indic)
    if (m) m->transform().set_parent(nullptr);
  Ref<aiFootball> self(this);
  invoke("init", kInitDelay, [self] {
    if (self) self->init();
  });
}

void aiFootball::init() {
  set_enabled(true);
  abReady1 = abReady2 = true;
}

void aiFootball::set_dir(PlayerDirection* p) {
  if (!p) return;
  p->directionJoy = p->direction;
  // dirPower keeps the last direction that was not zero, so centring the stick does not erase the
  // aim.
  if (p->direction != Vec2{}) p->dirPower = p->direction;
}
void aiFootball::setDir1() { set_dir(playDir[1].get()); }
void aiFootball::setDir2() { set_dir(playDir[0].get()); }

void aiFootball::goalIncome() {
  if (angleBall1 <= kThreatAngle) {
    indic1 = threat(ballY, angleBall1, ballSpeed, distGoal1, ratio);
    // The second test catches low balls, whose height factor keeps the score small: within about
    // 17 m and moving left faster than 5 m/s is enough. The right-hand goal below uses the
    // opposite sign.
    goalIncom1 = indic1 > kThreatScore || (v_.x < -kFallbackSpeed && distGoal1 < kFallbackDist);
  } else {
    goalIncom1 = false;
  }
  if (angleBall2 <= kThreatAngle) {
    indic2 = threat(ballY, angleBall2, ballSpeed, distGoal2, ratio2);
    goalIncom2 = indic2 > kThreatScore || (v_.x > kFallbackSpeed && distGoal2 < kFallbackDist);
  } else {
    goalIncom2 = false;
  }
}

void aiFootball::contLimit() {
  if (!indic[kPredicted]) return;
  Vec2 p = pos_of(indic[kPredicted]);
  // Mirrors the predicted point at the floor or ceiling, as a bounce would: a height of -1.216
  // becomes 0.784, and 22.354 becomes 18.354.
  if (p.y < kFieldBottom) p.y = kFieldBottom - (p.y - kFieldBottom);
  if (p.y > kFieldTop) p.y = kFieldTop - (p.y - kFieldTop);
  place(indic[kPredicted], p);
}

void aiFootball::steer(PlayerDirection* p, Vec2 target, float& angle) {
  const Vec2 d = footballManager::body_of(p)->position() - target;
  // Measured from the left-pointing axis because d runs from target to fighter: a target straight
  // to the right gives 0 degrees, which angleToVector2 turns into a push to the right.
  angle = d.length() < kNearly ? 0 : signed_angle({-1, 0}, d);
  p->direction = angleToVector2(angle + static_cast<float>(jitter()));
}

void aiFootball::release(int i) {
  PlayerDirection* p = playDir[static_cast<size_t>(i)].get();
  // Only direction and touch are reset; dirPower still holds the aim that set_dir stored just
  // before.
  p->direction = {};
  p->JoystickTouch = false;
  Ref<aiFootball> self(this);
  if (i == 0) {
    abReady2 = false;
    invoke("reAct2", kReArm, [self] {
      if (self) self->reAct2();
    });
  } else {
    abReady1 = false;
    invoke("reAct1", kReArm, [self] {
      if (self) self->reAct1();
    });
  }
}

void aiFootball::fixed_update() {
  footballManager* m = fbManag.get();
  Rigidbody2D* ball = m ? m->ballon.get() : nullptr;
  if (!ball) return;
  b_ = ball->position();
  v_ = ball->velocity();
  const Vec2 g0 = pos_of(but[0]), g1 = pos_of(but[1]);
  // 1. Markers.
  place(indic[kPredicted], b_ + v_ / 5);
  // A twentieth of the ball's distance to the goal, on the side away from it: with the goal 20 m
  // off, the spot lies 1 m behind the ball.
  place(indic[kKick0], b_ - (g0 - b_) / 20);
  place(indic[kKick1], b_ - (g1 - b_) / 20);
  place(indic[kMid1], g1 - (g1 - b_) * 0.5f);
  place(indic[kMid0], g0 - (g0 - b_) * 0.5f);
  // 2. Measures.
  Rigidbody2D* body0 = footballManager::body_of(m->players[0].get());
  Rigidbody2D* body1 = footballManager::body_of(m->players[1].get());
  distGoal1 = (b_ - g0).sqr_length();
  distGoal2 = (b_ - g1).sqr_length();
  // A missing body leaves the previous step's measures in place.
  if (body1) distPl1 = (b_ - body1->position()).sqr_length();
  if (body0) distPl2 = (b_ - body0->position()).sqr_length();
  // Zero when the ball lies exactly between fighter 1 and but[1], the goal it attacks, so a small
  // value means a straight shot.
  if (body1) angleGoal1 = 180 - angle_of(body1->position() - b_, g1 - b_);
  if (body0) angleGoal2 = 180 - angle_of(body0->position() - b_, g0 - b_);
  const Vec2 predicted = pos_of(indic[kPredicted]);
  // The angle between the ball's motion and the line to the goal: 0 is heading straight for it. A
  // ball at rest gives 180, because angle_of returns 0 for a zero vector, and so is no threat.
  angleBall1 = 180 - angle_of(b_ - predicted, g0 - b_);
  angleBall2 = 180 - angle_of(b_ - predicted, g1 - b_);
  ballSpeed = v_.sqr_length();
  ballY = b_.y;
  // 3. Lined-up markers.
  if (GameObject* o = indic[kLinedUp1].get()) {
    o->set_active(angleGoal1 <= kLinedUp);
    place(indic[kLinedUp1], b_ + Vec2{0, 3});
  }
  if (GameObject* o = indic[kLinedUp0].get()) {
    o->set_active(angleGoal2 <= kLinedUp);
    place(indic[kLinedUp0], b_ + Vec2{0, 2});
  }
  // 4-5. Threats, and the predicted ball kept inside the field.
  goalIncome();
  // Runs after the heading angles are taken, which need the unreflected point, and before play
  // steers by the reflected one.
  contLimit();
  // 6-7. The sticks.
  for (int i = 0; i < 2; ++i)
    if (playerAI[static_cast<size_t>(i)]) play(i);
}

void aiFootball::play(int i) {
  PlayerDirection* p = playDir[static_cast<size_t>(i)].get();
  Rigidbody2D* own = footballManager::body_of(p);
  if (!p || !own || !p->rb) return;
  // A fighter out of the match lets go of the stick for good.
  if (p->CharData && (p->CharData->death || p->CharData->Hp <= 0)) {
    p->direction = {};
    p->JoystickTouch = false;
    return;
  }
  // Pressed again on each step, so a release lasts until the next step that reaches this line.
  p->JoystickTouch = true;
  // Fighter 0 defends but[1] and attacks but[0]; fighter 1 the mirror.
  const bool right = i == 0;
  const Vec2 own_goal = pos_of(but[right ? 1 : 0]);
  const bool threatened = right ? goalIncom2 : goalIncom1;
  const bool toward_attack = right ? b_.x < p->rb->position().x : b_.x > p->rb->position().x;
  float& angle = right ? angle2 : angle1;
  // Defence comes first: a threatened goal overrides chasing, even when the ball lies toward the
  // goal being attacked.
  if (threatened) {
    steer(p, pos_of(indic[right ? kMid1 : kMid0]) + pos_of(indic[kPredicted]), angle);
    set_dir(p);
    // The angle is 0 when the ball lies between the fighter and its own goal. The stick is
    // released only beyond 35 degrees, where a shot no longer points at that goal.
    if (180 - angle_of(own->position() - b_, own_goal - b_) > kLinedUp) release(i);
  } else if (toward_attack) {
    steer(p, pos_of(indic[kPredicted]), angle);
    set_dir(p);
    const float lined = right ? angleGoal2 : angleGoal1;
    const bool ready = right ? abReady2 : abReady1;
    const float dist = right ? distPl2 : distPl1;
    // The distances are squared, so a shot needs the ball between about 3.2 and 17.3 m away.
    if (lined <= kLinedUp && ready && dist > kShotMin && dist < kShotMax) release(i);
  } else {
    const float k = static_cast<float>(jitter());
    const bool level = std::abs(b_.y - p->rb->position().y) < kCloseHeight;
    // Fighter 0 runs right at 0 degrees and fighter 1 left at 180. With the ball less than 5 m
    // above or below, both angles tilt 60 degrees upward, to 60 and 120.
    p->direction = angleToVector2(k + (right ? (level ? 60.0f : 0.0f) : (level ? 120.0f : 180.0f)));
    set_dir(p);
  }
}

}  // namespace hf
