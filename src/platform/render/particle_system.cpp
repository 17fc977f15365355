/*
 * Emits, moves and draws small shapes. Each frame update() passes the scaled time to simulate(),
 * which emits what the rate and bursts call for, moves every particle, then drops the expired
 * ones. playing_ and emitting_ are separate: emission can end while particles still fly, and
 * playing_ falls once the last has gone. draw() reads the particles without changing them.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/render/affine.h"

namespace hf {

namespace {
constexpr float kGravity = 9.81f;  // world units (metres) per second squared
constexpr float kTrailSampleSeconds = 1.0f / 60;

// A constant costs no draw, so that fixing a value does not shift the random sequence.
float pick(float lo, float hi) { return lo == hi ? lo : rng().range(std::min(lo, hi), std::max(lo, hi)); }
Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleSystem::on_enable() {
  register_drawable();
  if (config.play_on_awake) {
    clear();
    playing_ = false;
    play();
  }
}

// Drops the particles too, so that a system switched on again starts empty.
void ParticleSystem::on_disable() {
  unregister_drawable();
  particles_.clear();
  playing_ = emitting_ = false;
}

// Does nothing while already emitting. After stop() it begins a new cycle and keeps the particles
// still in flight. The time-0 bursts belong here because simulate() fires only bursts later than
// the step's start.
void ParticleSystem::play() {
  if (emitting_) return;
  playing_ = emitting_ = true;
  cycle_time_ = 0;
  rate_carry_ = 0;
  // Bursts at time 0 go off at once.
  for (const ParticleBurst& b : config.bursts)
    if (b.time <= 0) emit(b.count);
}

void ParticleSystem::stop(bool clear_now) {
  emitting_ = false;
  if (clear_now) clear();
  // Without clearing, the system still counts as playing until its remaining particles expire.
  playing_ = !particles_.empty();
}

void ParticleSystem::clear() { particles_.clear(); }

// Stops at max_particles and drops the rest of the request. It works without play(): playing_ goes
// up but emitting_ stays as it was.
void ParticleSystem::emit(int n) {
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < config.max_particles; ++i) spawn();
  if (n > 0 && !particles_.empty()) playing_ = true;
}

// The order of the random draws is part of the result for a given seed: angle, offset, speed,
// lifetime, size, colour. Moving or adding one changes every later value.
void ParticleSystem::spawn() {
  const ParticleConfig& c = config;
  Particle p;
  float half = std::clamp(c.cone_angle, 0.0f, 180.0f);
  float angle = half > 0 ? rng().range(-half, half) : 0;
  float across = c.cone_radius > 0 ? rng().range(-c.cone_radius, c.cone_radius) : 0;
  Vec2 dir = hf::rotate({0, 1}, angle);
  float speed = pick(c.start_speed_min, c.start_speed_max) * c.scale;
  // The floor keeps the age / lifetime division in draw() finite.
  p.lifetime = std::max(1e-3f, pick(c.start_lifetime_min, c.start_lifetime_max));
  p.size = pick(c.start_size_min, c.start_size_max) * c.scale;
  p.color = c.random_start_color ? lerp(c.start_color, c.start_color2, rng().value()) : c.start_color;
  Vec2 offset{across, 0};
  if (c.world_space) {
    Affine2 m = world_affine(transform());
    p.position = m.apply(offset);
    // The object's rotation turns the direction, but normalizing removes its scale, so the speed
    // stays in world units per second.
    p.velocity = m.apply_vector(dir).normalized() * speed;
  } else {
    p.position = offset;
    p.velocity = dir * speed;
  }
  particles_.push_back(std::move(p));
}

void ParticleSystem::update() { simulate(game_time().delta_time); }

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  const ParticleConfig& c = config;
  if (emitting_) {
    float before = cycle_time_;
    cycle_time_ += dt;
    rate_carry_ += c.rate_over_time * dt;
    // The fraction is carried over: at rate 10 and steps of 0.25 s, 2.5 gives two particles now
    // and three next time.
    int n = static_cast<int>(rate_carry_);
    rate_carry_ -= n;
    emit(n);
    // The window leaves out its start and takes in its end, so a burst on the boundary of two
    // steps fires once.
    for (const ParticleBurst& b : c.bursts)
      if (b.time > before && b.time <= cycle_time_) emit(b.count);
    if (cycle_time_ >= c.duration) {
      if (c.looping && c.duration > 0) {
        // With duration 1, a step from 0.9 to 1.1 wraps to 0.1, and the bursts from 0 to 0.1 of
        // the new cycle fire in this same step.
        cycle_time_ = std::fmod(cycle_time_, c.duration);
        for (const ParticleBurst& b : c.bursts)
          if (b.time <= cycle_time_) emit(b.count);
      } else {
        // A looping system with zero duration ends here too, which keeps zero out of fmod.
        emitting_ = false;
      }
    }
  }
  Vec2 g{0, -kGravity * c.gravity_modifier};
  // Particles emitted above are moved in this step as well.
  for (Particle& p : particles_) {
    p.age += dt;
    if (c.trail) {
      p.trail_clock += dt;
      if (p.trail_clock >= kTrailSampleSeconds || p.trail.empty()) {
        p.trail_clock = 0;
        p.trail.push_back(p.position);
        // 0.15 s at 60 samples a second keeps about nine positions, and at least one is kept.
        size_t keep = static_cast<size_t>(std::max(1.0f, c.trail_length / kTrailSampleSeconds));
        if (p.trail.size() > keep) p.trail.erase(p.trail.begin(), p.trail.end() - static_cast<long>(keep));
      }
    }
    // Velocity changes before position, so gravity already acts on this step's move.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::draw(DrawList& out, const Affine2& to_px) {
  if (particles_.empty()) return;
  const ParticleConfig& c = config;
  Affine2 m = c.world_space ? to_px : to_px * world_affine(transform());
  ShapeSpec s;
  // Only shape, corner radius and size are filled in here, no polygon points, so a polygon is
  // drawn as a circle.
  s.shape = c.particle_shape == SpriteShape::Polygon ? SpriteShape::Circle : c.particle_shape;
  s.corner_radius = 0.25f;
  std::vector<Vec2> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  float px = m.mean_scale();
  for (const Particle& p : particles_) {
    float t = clamp01(p.age / p.lifetime);
    Color col = c.color_over_lifetime ? mul(p.color, lerp(c.color_start, c.color_end, t)) : p.color;
    if (c.trail && !p.trail.empty()) {
      pts.clear();
      widths.clear();
      colors.clear();
      const size_t n = p.trail.size();
      for (size_t i = 0; i < n; ++i) {
        // Width and alpha grow from the oldest sample: four samples give 0, 0.25, 0.5 and 0.75,
        // and the particle's present position ends the trail at full strength.
        float f = static_cast<float>(i) / n;
        pts.push_back(m.apply(p.trail[i]));
        widths.push_back(p.size * px * f);
        colors.push_back(col.with_alpha(col.a * f));
      }
      pts.push_back(m.apply(p.position));
      widths.push_back(p.size * px);
      colors.push_back(col);
      out.stroke(pts, widths, colors, false);
    }
    s.size = {p.size, p.size};
    out.fill_shape(s, m * Affine2::translate(p.position), col);
  }
}

}  // namespace hf
