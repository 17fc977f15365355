/*
 * Pins down the engine's rules of order and lifetime: when callbacks run, when destroys and scene
 * loads take effect, how delayed calls and routines follow game time, and what lookups, clones and
 * services return. Most tests build a few objects, step whole frames with run_step_frame and
 * compare the callbacks noted in a shared list. The rest read counters, references or lookups
 * after the same stepping. Each test has an Engine of its own, so nothing carries over between
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/engine.h"

using namespace hf;

namespace {

// Where note writes; null outside a running EngineTest, and notes are then dropped.
std::vector<std::string>* g_events = nullptr;
void note(const std::string& s) {
  if (g_events) g_events->push_back(s);
}

// Notes each change in its life under its id and counts steps and frames without noting them, so
// the event lists stay short.
struct Recorder : Behaviour<Recorder> {
  std::string id;
  int steps = 0, frames = 0;
  void awake() override { note(id + ".awake"); }
  void on_enable() override { note(id + ".enable"); }
  void start() override { note(id + ".start"); }
  void fixed_update() override { ++steps; }
  void update() override { ++frames; }
  void on_disable() override { note(id + ".disable"); }
  void on_destroy() override { note(id + ".destroy"); }
};

// Holds the three forms of reference that a clone has to remap: to an object, to a component and
// inside a list.
struct Linked : Behaviour<Linked> {
  Ref<GameObject> target;
  Ref<Recorder> rec;
  std::vector<Ref<GameObject>> list;
};

// A lookup by a further base, an interface beside Component, lands on that part of the object.
struct Marked {
  virtual ~Marked() = default;
  int mark = 7;
};
// Adds nothing of its own; it exists so that a lookup for Recorder can meet a derived type.
struct Loud : Recorder {};
// Marked is the second base, so its part does not start where the Both object does. A lookup has
// to adjust the pointer and not merely reinterpret it.
struct Both : Behaviour<Both>, Marked {
  int own = 3;
};

struct EngineTest : ::testing::Test {
  Engine eng;
  std::vector<std::string> events;
  void SetUp() override { g_events = &events; }
  // The events vector is destroyed before eng, as members go in reverse order. Without this reset,
  // the on_destroy calls made while the engine goes down would write to a dead vector.
  void TearDown() override { g_events = nullptr; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) eng.run_step_frame();
  }
  // Outside a build scope an active object wakes within add_component, before its id is set, so
  // its first notes lack the name. Tests that compare those notes use an inactive parent or a
  // builder.
  Recorder* make(const std::string& id, GameObject* parent = nullptr) {
    auto* r = eng.create_object(id, parent)->add_component<Recorder>();
    r->id = id;
    return r;
  }
};

}  // namespace

TEST_F(EngineTest, EveryCreationCallbackOfALoadRunsBeforeAnyStart) {
  eng.register_scene(1, "one", [this] {
    for (auto id : {"a", "b"}) {
      auto* r = eng.create_object(id)->add_component<Recorder>();
      r->id = id;  // set before it wakes: builders run inside a build scope
    }
  });
  eng.load_scene_now(1);
  frames(1);
  // Waking and enabling go together, object by object, while both starts wait for the first frame.
  std::vector<std::string> want = {"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start"};
  EXPECT_EQ(events, want);
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivationAndStopsBeingStepped) {
  GameObject* parent = eng.create_object("p");
  // Switched off before the child exists, so the child does not wake when its component is added.
  parent->set_active(false);
  Recorder* r = make("c", parent);
  frames(2);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(r->game_object()->active_in_hierarchy());
  parent->set_active(true);
  frames(3);
  // run_step_frame makes exactly one fixed step and one update, so the two counters rise together.
  EXPECT_EQ(r->steps, 3);
  EXPECT_EQ(r->frames, 3);
  r->set_enabled(false);
  frames(2);
  EXPECT_EQ(r->steps, 3);
  std::vector<std::string> want = {"c.awake", "c.enable", "c.start", "c.disable"};
  EXPECT_EQ(events, want);
}

TEST_F(EngineTest, DelayedCallsRunWhileSwitchedOffAndStopAtTimeScaleZero) {
  Recorder* r = make("r");
  int fired = 0, repeats = 0;
  r->invoke("once", 0.1f, [&] { ++fired; });
  r->invoke_repeating("rep", 0.0f, 0.1f, [&] { ++repeats; });
  r->set_enabled(false);
  r->game_object()->set_active(false);
  // Five frames of 0.02 s reach the 0.1 s mark, although both the component and its object are
  // off.
  frames(5);  // 0.1 s
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(repeats, 2);  // at 0.0 and 0.1
  eng.time().time_scale = 0;
  uint64_t steps_before = eng.time().step_count;
  frames(50);
  EXPECT_EQ(repeats, 2);
  // At time scale 0 no fixed step is taken at all, so the count stands still as well.
  EXPECT_EQ(eng.time().step_count, steps_before);
  eng.time().time_scale = 1;
  r->cancel_invoke("rep");
  // 0.2 s, time for two more repeats if the cancel had not worked.
  frames(10);
  EXPECT_EQ(repeats, 2);
  EXPECT_FALSE(r->is_invoking("rep"));
}

TEST_F(EngineTest, DelayedCallNeverRunsAfterDestroy) {
  Recorder* r = make("r");
  int fired = 0;
  // Due after two frames; the destroy takes effect at the end of the first.
  r->invoke("x", 0.04f, [&] { ++fired; });
  eng.destroy(r->game_object());
  frames(5);
  EXPECT_EQ(fired, 0);
}

TEST_F(EngineTest, DelayedCallTiedToItsActivationSparesThePooledObjectsNextLife) {
  Recorder* r = make("pooled");
  GameObject* o = r->game_object();
  int off = 0;
  // The last argument ties the call to the current activation. Without it, the call left from the
  // earlier life would switch the object off in its new one.
  r->invoke("off", 0.1f, [&] { ++off; o->set_active(false); }, true);
  frames(2);
  o->set_active(false);  // back to the pool early...
  o->set_active(true);   // ...and out again for a new life
  // Runs to 0.24 s, well past the time at which the call was due.
  frames(10);
  EXPECT_EQ(off, 0);
  EXPECT_TRUE(o->active_self());
}

TEST_F(EngineTest, DestroyIsDeferredToEndOfFrameAndReferencesReadAsGone) {
  Recorder* r = make("r");
  Ref<GameObject> obj(r->game_object());
  Ref<Recorder> comp(r);
  struct Killer : Behaviour<Killer> {
    Ref<GameObject> victim;
    bool seen_alive_after_call = false;
    void update() override {
      // A reference to a destroyed object tests false, so later frames would return here.
      if (!victim) return;
      destroy(victim.get());
      // Still true: destroy only queues the object, which goes at the end of the frame.
      seen_alive_after_call = static_cast<bool>(victim);
    }
  };
  auto* k = eng.create_object("k")->add_component<Killer>();
  k->victim = obj.get();
  frames(1);
  EXPECT_TRUE(k->seen_alive_after_call);
  EXPECT_FALSE(obj);
  // A reference to a component goes together with the object that owns it.
  EXPECT_FALSE(comp);
  EXPECT_EQ(eng.find("r"), nullptr);
  EXPECT_EQ(events.back(), "r.destroy");
}

TEST_F(EngineTest, CloneRemapsReferencesInsideTheTreeOnly) {
  GameObject* outside = eng.create_object("outside");
  GameObject* root = eng.create_object("root");
  GameObject* child = eng.create_object("child", root);
  auto* rec = child->add_component<Recorder>();
  rec->id = "orig";
  auto* l = root->add_component<Linked>();
  l->target = child;
  l->rec = rec;
  // One entry inside the cloned tree and one outside it: the first must point into the copy, the
  // second must stay as it is.
  l->list = {Ref<GameObject>(child), Ref<GameObject>(outside)};
  GameObject* copy = eng.clone(root, Vec3{3, 0, 0}, 0);
  auto* cl = copy->get_component<Linked>();
  ASSERT_NE(cl, nullptr);
  GameObject* copy_child = copy->transform().child(0)->game_object();
  EXPECT_EQ(cl->target.get(), copy_child);
  EXPECT_EQ(cl->rec.get(), copy_child->get_component<Recorder>());
  EXPECT_EQ(cl->list[0].get(), copy_child);
  EXPECT_EQ(cl->list[1].get(), outside);
  // Cloning must leave the source's own references untouched.
  EXPECT_EQ(l->target.get(), child);
  EXPECT_NEAR(copy->transform().position().x, 3, 1e-5);
}

TEST_F(EngineTest, SceneLoadIsDeferredAndPersistentObjectsSurvive) {
  eng.register_scene(0, "menu", [this] { make("menuObj"); });
  eng.register_scene(1, "match", [this] { make("matchObj"); });
  eng.load_scene_now(0);
  GameObject* keep = eng.create_object("keeper");
  eng.dont_destroy_on_load(keep);
  // Static because a local struct cannot use the function's automatic variables. It outlives the
  // test, hence the reset on the next line.
  static bool still_there_after_call;
  still_there_after_call = false;
  struct Loader : Behaviour<Loader> {
    void update() override {
      // The request is only noted. The old scene, with the object running this update, lasts until
      // the frame is over.
      engine().load_scene(1);
      still_there_after_call = engine().find("menuObj") != nullptr;
    }
  };
  eng.find("menuObj")->add_component<Loader>();
  frames(1);
  EXPECT_TRUE(still_there_after_call);
  EXPECT_EQ(eng.active_scene().name(), "match");
  EXPECT_EQ(eng.find("menuObj"), nullptr);
  EXPECT_NE(eng.find("matchObj"), nullptr);
  EXPECT_NE(eng.find("keeper"), nullptr);
}

TEST_F(EngineTest, RoutinesWaitStopWithTheirObjectAndRunInScaledTime) {
  Recorder* r = make("r");
  int stage = 0;
  // The coroutine reaches its captures through the closure object, so the lambda must be a named
  // variable that outlives the waits, not a temporary.
  auto body = [&]() -> Routine {
    stage = 1;
    co_await wait_step();
    stage = 2;
    co_await wait_seconds(0.1f);
    stage = 3;
    co_await wait_until([&] { return r->frames >= 20; });
    stage = 4;
  };
  r->start_routine(body());
  // A routine runs up to its first co_await inside start_routine itself, before any frame.
  EXPECT_EQ(stage, 1);
  frames(1);
  EXPECT_EQ(stage, 2);
  // Five frames make up the 0.1 s wait.
  frames(5);
  EXPECT_EQ(stage, 3);
  frames(20);
  // 26 frames have run by now, past the 20 that the condition asks for.
  EXPECT_EQ(stage, 4);

  stage = 0;
  r->start_routine(body());
  r->game_object()->set_active(false);
  r->game_object()->set_active(true);
  frames(10);
  EXPECT_EQ(stage, 1);  // stopped when its object went inactive
}

TEST_F(EngineTest, FindByNameTagTypeAndInParentsAndChildren) {
  Recorder* a = make("a");
  Recorder* b = make("b", a->game_object());
  b->game_object()->set_tag("head");
  GameObject* leaf = eng.create_object("leaf", b->game_object());
  EXPECT_EQ(eng.find("b"), b->game_object());
  EXPECT_EQ(eng.find_with_tag("head"), b->game_object());
  EXPECT_EQ(eng.find_objects_of_type<Recorder>().size(), 2u);
  // The search goes upward from leaf and stops at the nearest match, b, without reaching a.
  EXPECT_EQ(leaf->get_component_in_parent<Recorder>(), b);
  EXPECT_EQ(a->game_object()->get_components_in_children<Recorder>().size(), 2u);
  b->game_object()->set_active(false);
  // Lookups skip inactive objects unless they are asked for with true.
  EXPECT_EQ(eng.find("b"), nullptr);
  EXPECT_EQ(eng.find_objects_of_type<Recorder>().size(), 1u);
  EXPECT_EQ(eng.find_objects_of_type<Recorder>(true).size(), 2u);
  EXPECT_EQ(a->game_object()->get_components_in_children<Recorder>(true).size(), 2u);
}

TEST_F(EngineTest, ALookupFindsTheFirstComponentOfTheTypeOrOfATypeBuiltOnIt) {
  // The same lookups on objects whose components come in other orders, and after one goes.
  GameObject* first = eng.create_object("first");
  Recorder* rec = first->add_component<Recorder>();
  Both* both = first->add_component<Both>();
  Loud* loud = first->add_component<Loud>();
  GameObject* second = eng.create_object("second");
  Loud* loud2 = second->add_component<Loud>();
  Both* both2 = second->add_component<Both>();
  struct Case {
    GameObject* o;
    Recorder* recorder;
    Loud* loud;
    Both* both;
    // A Loud counts as a Recorder too, so the first object has two and the second one.
    size_t recorders;
  };
  // On the first object the plain Recorder was added before the Loud and is found first. On the
  // second, the Loud is the only match and answers for both types.
  for (const Case& c : {Case{first, rec, loud, both, 2}, Case{second, loud2, loud2, both2, 1}}) {
    SCOPED_TRACE(c.o->name());
    EXPECT_EQ(c.o->get_component<Recorder>(), c.recorder);
    EXPECT_EQ(c.o->get_component<Loud>(), c.loud);
    EXPECT_EQ(c.o->get_component<Both>(), c.both);
    Marked* m = c.o->get_component<Marked>();
    EXPECT_EQ(m, static_cast<Marked*>(c.both));
    // Reading the value shows that the pointer really lands on the Marked part.
    EXPECT_EQ(m->mark, 7);
    EXPECT_EQ(c.o->get_component<Linked>(), nullptr);
    EXPECT_EQ(c.o->get_components<Recorder>().size(), c.recorders);
    EXPECT_EQ(c.o->get_components<Marked>(), std::vector<Marked*>{m});
  }
  eng.destroy(rec);
  eng.destroy(both2);
  // Destroying a component is deferred like destroying an object, so a frame has to pass before
  // the lookups change.
  frames(1);
  // With the plain Recorder gone, the Loud added after it is the next match.
  EXPECT_EQ(first->get_component<Recorder>(), loud);
  EXPECT_EQ(first->get_component<Marked>(), static_cast<Marked*>(both));
  EXPECT_EQ(first->get_component<Both>()->own, 3);
  EXPECT_EQ(second->get_component<Marked>(), nullptr);
  EXPECT_EQ(second->get_component<Recorder>(), loud2);
  Both* added = second->add_component<Both>();
  // The earlier lookup for Marked on this object gave null; that answer must not stick once a new
  // component is added.
  EXPECT_EQ(second->get_component<Marked>(), static_cast<Marked*>(added));
}

TEST_F(EngineTest, TemplatesBuildConfigureThenWake) {
  eng.register_template("thing", [](GameObject* parent) {
    GameObject* o = engine().create_object("thing", parent);
    auto* r = o->add_component<Recorder>();
    // Set inside the builder, yet the first event below already carries it: the object wakes only
    // after the builder is done.
    r->id = "tpl";
    return o;
  });
  GameObject* o = eng.instantiate("thing", Vec3{1, 2, 0}, 90);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(events.front(), "tpl.awake");
  EXPECT_NEAR(o->transform().rotation(), 90, 1e-4);
  // An unknown name gives null.
  EXPECT_EQ(eng.instantiate("missing"), nullptr);
}

TEST_F(EngineTest, AFrameReadsInputFirstAndDrawsLastAfterItsDestroys) {
  struct Frame : Behaviour<Frame> {
    void fixed_update() override { note("step"); }
    void update() override {
      note("frame");
      // Asked for in the middle of the frame: late_update still runs, and the object is gone
      // before present is called.
      destroy(game_object());
    }
    void late_update() override { note("late"); }
  };
  GameObject* o = eng.create_object("o");
  o->add_component<Frame>();
  Ref<GameObject> ref(o);
  FrameIO io;
  io.input = [&] { note("input"); };
  io.present = [&] { note(ref ? "present with it" : "present without it"); };
  eng.run_step_frame(io);
  EXPECT_EQ(events, (std::vector<std::string>{"input", "step", "frame", "late", "present without it"}));
}

// A reference converts only as a pointer would: up to a base, never down or across.
static_assert(std::is_constructible_v<Ref<Component>, Ref<Recorder>>);
static_assert(!std::is_constructible_v<Ref<Recorder>, Ref<Component>>);
static_assert(!std::is_constructible_v<Ref<Linked>, Ref<Recorder>>);

namespace {
struct Counter {
  int value = 0;
};
// The counterpart of g_events for the service test; null while nothing is recorded.
std::vector<std::string>* g_gone = nullptr;
struct Tracked {
  std::string id;
  ~Tracked() {
    // Also notes whether an engine still existed at that moment, so a service destroyed too late
    // shows up in the list.
    if (g_gone) g_gone->push_back(id + (has_engine() ? ".gone" : ".gone after the engine"));
  }
};
// Services are kept by type, so a second one needs a type of its own.
struct OtherTracked : Tracked {};
struct Listener : Behaviour<Listener> {
  void on_destroy() override {
    if (g_gone) g_gone->push_back("component.destroy");
  }
};
}  // namespace

TEST(EngineService, EachEngineOwnsItsOwnAndDestroysThemAfterTheScenesNewestFirst) {
  std::vector<std::string> gone;
  g_gone = &gone;
  {
    // The inner block ends the engine's life, so its destructor has filled the list before it is
    // compared.
    Engine eng;
    EXPECT_EQ(eng.service<Counter>().value, 0);
    eng.service<Counter>().value = 3;
    EXPECT_EQ(&eng.service<Counter>(), &eng.service<Counter>());
    EXPECT_EQ(eng.service<Counter>().value, 3);
    // The first request for a type creates its service, so these two lines set the order that is
    // reversed at the end.
    eng.service<Tracked>().id = "first";
    eng.service<OtherTracked>().id = "second";
    eng.create_object("l")->add_component<Listener>();
  }
  g_gone = nullptr;
  EXPECT_EQ(gone, (std::vector<std::string>{"component.destroy", "second.gone", "first.gone"}));
  Engine next;
  EXPECT_EQ(next.service<Counter>().value, 0) << "a new engine starts clean";
}

TEST(Random, IntegerRangeExcludesTopAndFloatRangeStaysInside) {
  Engine eng;
  // With a fixed seed the counts below are the same on every run.
  eng.random().set_seed(7);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 3000; ++i) {
    int v = rng().range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    // Shifts the values 2, 3 and 4 to the indices 0, 1 and 2.
    ++seen[v - 2];
  }
  // An even spread puts 1000 in each; 800 allows for chance but not for a value that is favoured
  // or left out.
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(rng().range(4, 4), 4);
  // An empty or reversed range gives back the lower argument instead of failing.
  EXPECT_EQ(rng().range(4, 1), 4);
  for (int i = 0; i < 1000; ++i) {
    float f = rng().range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  Random a(42), b(42);
  // Generators with equal seeds must give the same sequence, which repeatable tests depend on.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}
