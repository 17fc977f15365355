// What every first-generation weapon script shares: its input and aim, the arming and release of
// its one power hit, the pool of reused projectiles and its set-up at creation. Each script holds
// one of these and calls its steps in the order its own step routine needs; none of them derives
// from the weapon bases, and nothing outside the engine calls them.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/input/floating_joystick.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class GameManager;
class PlayerDirection;

struct LegacySkeleton {
  static constexpr int kWarmUpSteps = 100;   // no power hit arms before this many steps of life
  static constexpr float kArmSquared = 0.2f;  // |aim|² that arms
  static constexpr float kZeroLength = 0.00001f;
  static constexpr float kBotAimScale = 0.25f;
  static constexpr float kStep = 0.02f;  // the fixed physics step the forces are scaled by

  // Set: input comes from the carrying fighter and the side tints are the warm set. Clear: the
  // script keeps its own stored aim (and the cool set).
  bool PlayerOneOrTwo = false;
  Ref<PlayerDirection> DirPlayer;
  // The aim stick; without one a human's raw stick is read from the fighter's hub.
  Ref<FloatingJoystick> rightJoystick;
  // Driven by a bot of the match even where the hub's own bot marker is not set.
  bool botDriven = false;

  Vec2 direction{};  // this step's aim, normalised
  Vec2 Power{};      // the last non-zero aim
  bool JoystickOnZero = false;
  int timeFirsAtt = 0;
  bool PowerhitReady = false;
  bool directionChosen = false;
  float maniment = 0;
  Ref<Rigidbody2D> rb;
  Ref<AudioSource> source;
  Ref<GameObject> Manager;
  Ref<GameManager> GameManag, gameManager;  // the same game state, as the scripts hold it twice
  std::vector<Ref<GameObject>> ob;          // parts that move in world space from creation on

  // The carrying fighter gives the input (its stick, or its bot when `bot`).
  void drive_by(PlayerDirection& carrier, bool bot);
  // Creation steps 1 to 4: the shared audio source when none is set, the game state, the
  // script's own body (when `own_body`) and the detached parts.
  void set_up(Component& self, bool own_body);
  // Step 2: this step's raw aim.
  void read_input();
  // Step 3: unit length, or exactly zero.
  void normalise();
  // Step 4.
  void remember_aim();
  // Steps 2 to 4 in their order.
  void aim();
  // Steps 2 to 5: the aim, with the steering force on `rb` when `steer`.
  void aim_steered(bool steer);
  // Counts one step of life and of `cooldown` (and of `shot`, when given). Above
  // kCarriedAbove, which only a template start value reaches, `rb` is carried along the
  // remembered aim by `speed` per second.
  void count(int& cooldown, int* shot = nullptr, float speed = 0);
  static constexpr int kCarriedAbove = 220;
  bool aiming() const { return direction.x != 0 || direction.y != 0; }
  // Step 5: the steering force `aim` x `factor` over one step on `body`.
  static void push(Rigidbody2D* body, Vec2 aim, float factor);
  // Steps 6 and 7 while `gate` is open; true when the power hit is released this step.
  void arm(bool gate);
  void release(bool gate, bool aim_is_zero);
  // Step 8: takes the release (clears it); true once per release.
  bool take_release();

  void play(const std::shared_ptr<AudioClip>& clip, float volume = 1) const;

  // Pools: the first element whose object is not active, or null when every one flies.
  static GameObject* free_element(const std::vector<Ref<GameObject>>& pool);
  // The pool fill run shortly after creation: element 0 is the template of every other element;
  // all of them move in world space afterwards.
  static void fill_pool(std::vector<Ref<GameObject>>& pool);
  static void detach(GameObject* o);
  // Places `o` at `at`'s position and rotation, moves it `along_up` metres along its own y axis,
  // activates it and gives its body `impulse`.
  static void launch(GameObject& o, const Transform& at, float along_up, Vec2 impulse);
  // Places `o` at `at` turned `degrees` about z, activates it and gives its body `impulse`.
  static void launch_at(GameObject& o, Vec2 at, float degrees, Vec2 impulse);
  // Puts `o` and its body at `at`, turned `degrees` about z, at rest.
  static void place(GameObject& o, Vec2 at, float degrees);
  // The angle of `v` about z, in degrees.
  static float angle_of(Vec2 v);
  // Moves `body` by `delta` within the step.
  static void shift(Rigidbody2D* body, Vec2 delta);
  static void stop(Rigidbody2D* body);
  static void constrain(Rigidbody2D* body, unsigned constraints);
  static void tint(SpriteRenderer* s, Color c);
  static void show(GameObject* o, bool on);
  // A fighter's body layer, of any team.
  static bool on_fighter_body(int layer);

  // A body that meets a weapon part brakes at once (its speed / 1.3) and in each of the next
  // three steps (/ 1.4 each), counted down in `stop_counter`.
  static constexpr int kBrakeSteps = 3;
  static constexpr float kContactBrake = 1.3f, kStepBrake = 1.4f;
  static void brake_on_weapon(const Collision2D& c, Rigidbody2D* body, int& stop_counter);
  static void brake_step(Rigidbody2D* body, int& stop_counter);
};

}  // namespace hf
