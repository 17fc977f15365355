/*
 * Fills the current scene with a camera, a row of sprites, a wave, a title, a spark emitter and a
 * small canvas with a button. The two helpers create an object, place it and hand back its
 * component, so that the builder can set the fields they take no argument for. What lives on after
 * the build is the button's listener, which holds Refs to the audio source and the spark system.
 */
#include "assets/showcase.h"

#include <cmath>

#include "assets/sounds/clips.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"

namespace hf::assets {

namespace {
// The returned component is the object's own, so a caller can chain one more setting onto the call
// or keep the pointer for several.
SpriteRenderer* sprite(const char* name, Vec2 pos, SpriteShape shape, Vec2 size, Color c, float rotation = 0) {
  GameObject* o = engine().create_object(name);
  o->transform().set_position(pos);
  o->transform().set_rotation(rotation);
  auto* s = o->add_component<SpriteRenderer>();
  s->shape = shape;
  s->size = size;
  s->color = c;
  return s;
}

ParticleSystem* sparks(Vec2 pos) {
  GameObject* o = engine().create_object("Sparks");
  o->transform().set_position(pos);
  auto* ps = o->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  // The steady rate gives about 9 sparks over a 1.5 second run, a thin trickle against which the
  // burst of 40 stands out.
  c.rate_over_time = 6;
  c.bursts = {{0.3f, 40}};
  c.duration = 1.5f;
  c.start_color = Color{1, 0.85f, 0.2f, 1};
  c.start_color2 = Color{1, 0.35f, 0.1f, 1};
  c.random_start_color = true;
  c.start_size_min = 0.12f;
  c.start_size_max = 0.28f;
  c.start_speed_min = 2.5f;
  c.start_speed_max = 6;
  c.start_lifetime_min = 1.0f;
  c.start_lifetime_max = 1.6f;
  c.gravity_modifier = 0.6f;
  c.cone_angle = 70;
  c.color_over_lifetime = true;
  c.trail = true;
  c.trail_length = 0.12f;
  c.sorting_order = 5;
  return ps;
}
}  // namespace

void build_showcase() {
  Engine& e = engine();
  GameObject* cam = e.create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position(Vec3{0, 0, -10});
  auto* camera = cam->add_component<Camera>();
  camera->orthographic_size = 5;
  camera->background = Color::rgb8(38, 52, 84);

  // Ground: a tiled strip, and each shape above it.
  auto* ground = sprite("Ground", {0, -4.2f}, SpriteShape::RoundedBox, {16, 1.2f}, Color::rgb8(86, 160, 92));
  ground->draw_mode = SpriteRenderer::DrawMode::Tiled;
  // At 2 m a tile the 16 m strip repeats its tile eight times across; the tile is as high as the
  // strip, so there is one row.
  ground->tile_size = {2, 1.2f};
  ground->corner_radius = 0.2f;
  sprite("Box", {-6.5f, -1.5f}, SpriteShape::Box, {1.4f, 1.4f}, Color::rgb8(230, 80, 70), 15);
  sprite("Rounded Box", {-4.3f, -1.5f}, SpriteShape::RoundedBox, {1.8f, 1.2f}, Color::rgb8(70, 140, 235))->corner_radius = 0.35f;
  sprite("Circle", {-2.2f, -1.5f}, SpriteShape::Circle, {1.4f, 1.4f}, Color::rgb8(250, 200, 60));
  sprite("Capsule", {-0.4f, -1.5f}, SpriteShape::Capsule, {0.7f, 2}, Color::rgb8(160, 90, 220), -20);
  auto* tri = sprite("Polygon", {1.6f, -1.5f}, SpriteShape::Polygon, {1, 1}, Color::rgb8(60, 200, 190));
  // The third point cuts a notch into the right side. The shape is lopsided on purpose of the flip
  // below: mirrored, the notch shows on the left.
  tri->points = {{-0.8f, -0.7f}, {0.8f, -0.7f}, {0.4f, 0}, {0.8f, 0.7f}, {-0.2f, 0.3f}};
  tri->flip_x = true;
  auto* ring = sprite("Outline", {3.7f, -1.5f}, SpriteShape::Circle, {1.5f, 1.5f}, Color::white());
  ring->outline_width = 0.14f;
  ring->outline_color = Color::white();
  auto* ghost = sprite("Half Alpha", {3.3f, -1.1f}, SpriteShape::Box, {1, 1}, Color{1, 1, 1, 0.45f});
  // The box overlaps the ring to its right, and the raised order draws it over the ring, so the
  // blending can be seen.
  ghost->sorting_order = 2;

  // A line: a wave from blue to pink, thinning toward its end.
  GameObject* lo = e.create_object("Wave");
  auto* line = lo->add_component<LineRenderer>();
  // Both ends are included, so 41 points run from x -7.5 to 7.5 in steps of 0.375. Multiplying by
  // 15.0f before the division keeps the sum in floats.
  for (int i = 0; i <= 40; ++i) {
    float x = -7.5f + 15.0f * i / 40;
    line->positions.push_back({x, 1.1f + 0.45f * std::sin(x * 1.3f), 0});
  }
  line->start_width = 0.22f;
  line->end_width = 0.05f;
  line->start_color = Color::rgb8(90, 200, 255);
  line->end_color = Color::rgb8(255, 90, 200);

  GameObject* to = e.create_object("Title");
  to->transform().set_position(Vec2{0, 3.1f});
  auto* title = to->add_component<TextRenderer>();
  title->text = "hingefight";
  title->size = 1.3f;
  title->color = Color::rgb8(255, 220, 90);
  title->outline_copies = 8;
  title->outline_offset = 0.06f;
  title->sorting_order = 10;

  ParticleSystem* burst = sparks({5.8f, -2.8f});

  GameObject* canvas = ui::make_canvas("Canvas");
  ui::make_text(canvas, "Caption", "sprites, a line, text and sparks", UiRect::at({0.5f, 0}, {0, 70}, {1200, 60}), 40);
  // The anchor is a corner, so both offsets are negative to bring the button into the view.
  GameObject* button = ui::make_button(canvas, "Burst Button", "Burst!", UiRect::at({1, 1}, {-180, -80}, {280, 100}));
  Ref<AudioSource> source = button->add_component<AudioSource>();
  Ref<ParticleSystem> sparks_ref = burst;
  // The Refs are captured by value because the locals are gone when a click comes. Both are tested
  // at each click, since either component may have been destroyed by then.
  button->get_component<UiButton>()->add_listener([source, sparks_ref] {
    if (source) source->play_one_shot(clip(ClipRole::Coin));
    if (sparks_ref) sparks_ref->emit(30);
  });
}

}  // namespace hf::assets
