// Particle systems: bursts and a steady rate of small shapes with speed, lifetime, gravity and
// a colour that can fade over the lifetime, optionally with trails. Simulated each frame in
// scaled game time; every random draw goes through hf::rng(), so a seed gives the same sparks.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_world.h"
#include "platform/render/shape.h"

namespace hf {

struct ParticleBurst {
  float time = 0;  // seconds into the emission cycle
  int count = 10;
};

struct ParticleConfig {
  Color start_color;
  Color start_color2;              // with random_start_color, each particle picks between the two
  bool random_start_color = false;
  float start_size_min = 0.1f, start_size_max = 0.1f;        // world units across
  float start_speed_min = 2, start_speed_max = 2;            // world units per second
  float start_lifetime_min = 1, start_lifetime_max = 1;      // seconds
  float gravity_modifier = 0;      // times 9.81 world units per second squared, downwards
  float rate_over_time = 10;       // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  float duration = 1;              // seconds of one emission cycle
  bool looping = true;
  bool play_on_awake = true;       // starts (again) each time it is switched on
  float cone_angle = 25;           // degrees either side of the object's up axis; 180 is all round
  float cone_radius = 0;           // spawn spread across the up axis, world units
  bool color_over_lifetime = false;
  Color color_start, color_end = Color::white().with_alpha(0);  // multiplies the start colour
  bool trail = false;
  float trail_length = 0.15f;      // seconds of path a trail shows
  int max_particles = 1000;
  bool world_space = true;         // else particles move with the object
  int sorting_order = 0;
  SpriteShape particle_shape = SpriteShape::Circle;
  // The emitter's own scale: start sizes and speeds are multiplied by it, so that values set at
  // run time in one unit system draw at the emitter's size.
  float scale = 1;
};

class ParticleSystem : public Behaviour<ParticleSystem>, public WorldDrawable {
 public:
  ParticleConfig config;

  void play();
  void stop(bool clear = false);
  void emit(int n);
  void clear();
  bool is_playing() const { return playing_; }
  bool is_emitting() const { return emitting_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }

  void on_enable() override;
  void on_disable() override;
  void update() override;
  int draw_sorting_order() const override { return config.sorting_order; }
  Component& draw_component() override { return *this; }
  void draw(DrawList& out, const Affine2& world_to_pixels) override;

  // Advances the simulation by dt seconds (update does this with the frame's scaled time).
  void simulate(float dt);

  struct Particle {
    Vec2 position, velocity;  // world or local, as config.world_space
    float age = 0, lifetime = 1, size = 0.1f;
    Color color;
    std::vector<Vec2> trail;  // older positions, oldest first
    float trail_clock = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void spawn();
  float cycle_time_ = 0;
  float rate_carry_ = 0;
  bool playing_ = false, emitting_ = false;
  std::vector<Particle> particles_;
};

}  // namespace hf
