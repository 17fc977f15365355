// The engine: scenes, the game loop, time, delayed calls, routines, finding, templates and
// deferred destruction. One engine is current at a time (engine()).
//
// One frame, in this order and nowhere else (Engine::run_frame):
//   1. input        the platform's events and sticks for this frame (FrameIO::input)
//   2. frame start  time advances by the real frame time (capped, scaled); first-start callbacks
//   3. fixed steps  as many physics steps as the scaled time allows, each: per-step callbacks,
//                   the systems' steps (physics), routines waiting for a step
//   4. frame work   per-frame callbacks, due delayed calls, routines, the systems' frame work
//   5. late work    late callbacks, then the systems' late work (cameras, culling, adverts)
//   6. end of frame destroys asked for during the frame, then a pending scene load
//   7. draw         the picture of the frame as it now stands, shown (FrameIO::present)
// Destroyed objects are gone before the picture is drawn, and a loaded scene shows at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace hf {

namespace detail {
// One address per type: the key of an engine-owned service.
template <class T>
inline constexpr char service_key = 0;
}  // namespace detail

// Builds a scene's content into the engine's current scene.
using SceneBuilder = std::function<void()>;
// Builds an object tree (a template) and returns its root; the engine places it.
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

// What the platform around the engine does in a frame: read its input first, and draw and
// show the picture last. Either may be empty (tests, headless runs without a picture).
struct FrameIO {
  std::function<void()> input;
  std::function<void()> present;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;

  // ---- time -------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }

  // One frame of the loop, in the order written at the top of this file.
  void run_frame(float real_dt, const FrameIO& io = {});
  // Headless runs: a frame of exactly one fixed step of real time.
  void run_step_frame(const FrameIO& io = {}) { run_frame(time_.fixed_delta_time, io); }

  // ---- scenes -----------------------------------------------------------
  void register_scene(int build_index, std::string name, SceneBuilder builder);
  // Deferred to the end of the frame; the later call in a frame wins.
  void load_scene(int build_index);
  void load_scene(const std::string& name);
  void reload_active_scene() { load_scene(active_scene().build_index()); }
  // Loads at once (start-up and tests); never call from a callback.
  void load_scene_now(int build_index);
  Scene& active_scene() { return *scene_; }
  Scene& persistent_scene() { return *persistent_; }
  bool scene_load_pending() const { return pending_load_ >= 0; }
  int scene_count() const { return static_cast<int>(builders_.size()); }
  // Moves a root object (and its tree) to the persistent scene.
  void dont_destroy_on_load(GameObject* root);

  // ---- objects ----------------------------------------------------------
  // A new empty object in the active scene (or under parent, in its scene).
  GameObject* create_object(const std::string& name, GameObject* parent = nullptr);
  // Deferred to the end of the frame (or after delay scaled seconds).
  void destroy(GameObject* obj, float delay = 0);
  void destroy(Component* c);
  // Engine-wide services (input, rendering, audio, tweens) stepped like scene systems.
  void add_system(std::unique_ptr<System> s);
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // The engine's one T, made on first use and destroyed with the engine, after its scenes and
  // systems, newest first. Hooks that modes plug in and process-wide services live here, so
  // that each engine (a run, a test) starts clean and nothing outlives it.
  template <class T>
  T& service() {
    for (auto& s : services_)
      if (s.key == &detail::service_key<T>) return *static_cast<T*>(s.object.get());
    auto owned = std::unique_ptr<void, void (*)(void*)>(new T(), [](void* p) { delete static_cast<T*>(p); });
    T& made = *static_cast<T*>(owned.get());
    services_.push_back({&detail::service_key<T>, std::move(owned)});
    return made;
  }

  // ---- templates --------------------------------------------------------
  void register_template(const std::string& name, TemplateBuilder builder);
  bool has_template(const std::string& name) const { return templates_.count(name) > 0; }
  // Builds the template, places it and wakes it; nullptr for an unknown name.
  GameObject* instantiate(const std::string& name, Vec3 position = {}, float rotation = 0,
                          GameObject* parent = nullptr);
  // Copies a live object tree; references inside the tree point into the copy.
  GameObject* clone(GameObject* source, GameObject* parent = nullptr);
  GameObject* clone(GameObject* source, Vec3 position, float rotation, GameObject* parent = nullptr);

  // Inside a build scope, creation callbacks wait until the outermost scope ends, so that a
  // builder can set fields on the components it adds before they wake.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : e_(e) { ++e_.build_depth_; }
    ~BuildScope() { e_.end_build(); }

   private:
    Engine& e_;
  };

  // ---- finding (active scene, then the persistent one, in creation order) ----
  GameObject* find(const std::string& name) const;  // active objects only
  GameObject* find_including_inactive(const std::string& name) const;
  GameObject* find_with_tag(const std::string& tag) const;
  std::vector<GameObject*> find_all_with_tag(const std::string& tag) const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const {
    T* found = nullptr;
    for_each_object([&](GameObject* o) {
      if (found || (!include_inactive && !o->active_in_hierarchy())) return;
      found = o->get_component<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    for_each_object([&](GameObject* o) {
      if (!include_inactive && !o->active_in_hierarchy()) return;
      for (auto* c : o->get_components<T>()) out.push_back(c);
    });
    return out;
  }
  void for_each_object(const std::function<void(GameObject*)>& fn) const;

  // Fired to every component of every active object (application pause and resume).
  void send_application_pause(bool paused);

  // Number of live components (for benchmarks and tests).
  size_t component_count() const;
  bool building() const { return build_depth_ > 0; }

 private:
  friend class GameObject;
  friend class Component;
  struct Invoke {
    Ref<Component> owner;
    std::string name;
    double due;  // scaled time
    float period;  // < 0 for one-shot
    std::function<void()> fn;
    bool this_life_only;
    uint64_t activation;
    uint64_t order;
  };
  struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    GameObject* object;
    Routine::Handle handle;
  };
  struct DelayedDestroy {
    Ref<GameObject> obj;
    double due;
  };
  struct ServiceEntry {
    const void* key;
    std::unique_ptr<void, void (*)(void*)> object;
  };

  void end_build();
  void flush_awake();
  void flush_start();
  void begin_frame(float real_dt);
  void fixed_steps();
  void fixed_step();
  void frame_work();
  void late_work();
  void run_invokes();
  void resume_routines(bool step_phase);
  void end_of_frame();
  void do_load(int build_index);
  void unload(Scene& s);
  void destroy_now(GameObject* obj);
  void destroy_component_now(Component* c);
  void compact();

  // Called by objects and components.
  void on_component_attached(Component* c);
  void object_activation_changed(GameObject* obj, bool now_active);
  void wake(Component* c);
  void send_enable(Component* c);
  void send_disable(Component* c);
  void kill_routines_of(const Component* c);

  Time time_;
  Random random_;
  double accumulator_ = 0;
  float frame_scaled_ = 0;  // this frame's scaled time, fixed at its start
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, SceneEntry> builders_;
  int pending_load_ = -1;
  std::map<std::string, TemplateBuilder> templates_;
  std::vector<std::unique_ptr<System>> systems_;

  std::vector<Component*> live_;  // dispatch list; entries are nulled on destroy
  bool live_dirty_ = false;
  std::vector<Ref<Component>> pending_awake_;
  std::vector<Ref<Component>> pending_start_;
  std::vector<Ref<GameObject>> destroy_queue_;
  std::vector<Ref<Component>> destroy_component_queue_;
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<Invoke> invokes_;
  uint64_t invoke_order_ = 0;
  std::vector<RoutineEntry> routines_;
  RoutineId next_routine_ = 1;
  int build_depth_ = 0;
  std::vector<ServiceEntry> services_;
};

// The current engine. Set by the Engine constructor, cleared by its destructor.
Engine& engine();
bool has_engine();

// Shorthands for game code.
inline const Time& game_time() { return engine().time(); }
inline GameObject* find_object(const std::string& name) { return engine().find(name); }
inline void destroy(GameObject* o, float delay = 0) { engine().destroy(o, delay); }
inline void destroy(Component* c) { engine().destroy(c); }

}  // namespace hf
