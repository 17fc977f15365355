// What the renderer draws: every enabled sprite, line, text and particle system of the loaded
// scenes, the cameras, and the overlays (UI canvases) drawn after the world. Kept by the
// engine as a system, so that registering and sorting need no scan of the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/render/affine.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"

namespace hf {

class Camera;
class Component;

// The current engine's service of type T, made on first use.
template <class T>
T& engine_system() {
  Engine& e = engine();
  if (auto* s = e.system<T>()) return *s;
  auto s = std::make_unique<T>();
  T& ref = *s;
  e.add_system(std::move(s));
  return ref;
}
class SpriteRenderer;

// Anything drawn in the world, sorted by sorting order, then depth (larger z further away,
// drawn first), then creation order.
class WorldDrawable {
 public:
  WorldDrawable() = default;
  // A copy (a cloned object) is a new drawable, registered when it is switched on.
  WorldDrawable(const WorldDrawable&) {}
  WorldDrawable& operator=(const WorldDrawable&) { return *this; }
  virtual ~WorldDrawable() = default;

  virtual int draw_sorting_order() const = 0;
  virtual Component& draw_component() = 0;
  // world_to_pixels maps world units to output pixels of the frame being built.
  virtual void draw(DrawList& out, const Affine2& world_to_pixels) = 0;

 protected:
  void register_drawable();
  void unregister_drawable();

 private:
  friend class RenderWorld;
  uint64_t creation_ = 0;
  bool registered_ = false;
};

// Drawn after the world, over it, in order of overlay_sort_order (then registration).
class OverlaySource {
 public:
  OverlaySource() = default;
  OverlaySource(const OverlaySource&) {}
  OverlaySource& operator=(const OverlaySource&) { return *this; }
  virtual ~OverlaySource() = default;
  virtual int overlay_sort_order() const = 0;
  virtual void draw_overlay(DrawList& out, const Viewport& viewport) = 0;

 protected:
  void register_overlay();
  void unregister_overlay();

 private:
  bool registered_ = false;
};

class RenderWorld : public System {
 public:
  // The current engine's render world, made on first use.
  static RenderWorld& get();
  // Without making one; nullptr when no engine or none yet.
  static RenderWorld* find();

  // Builds the frame the main camera shows into out (cleared first).
  void build_frame(DrawList& out, const Viewport& viewport);

  // Became-visible and became-invisible callbacks, once per frame.
  void late_update(float dt) override;

  Camera* main_camera() const;
  const std::vector<WorldDrawable*>& drawables() const { return drawables_; }

 private:
  friend class WorldDrawable;
  friend class OverlaySource;
  friend class Camera;
  friend class SpriteRenderer;
  void add_camera(Camera* c);
  void remove_camera(Camera* c);
  void add_sprite(SpriteRenderer* s);
  void remove_sprite(SpriteRenderer* s);

  std::vector<WorldDrawable*> drawables_;
  std::vector<OverlaySource*> overlays_;
  std::vector<Camera*> cameras_;
  std::vector<SpriteRenderer*> sprites_;  // for visibility
  uint64_t next_creation_ = 1;
  struct Entry {
    WorldDrawable* d;
    int order;
    float z;
    uint64_t creation;
  };
  std::vector<Entry> scratch_;
};

}  // namespace hf
