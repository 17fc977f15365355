/*
 * Holds all input in one shared State and turns queued events into a steady picture for each
 * frame. Touch, key and text calls only append to queues. begin_frame() queues what the script has
 * due, drops touches that ended last frame, applies the touch queue and then the keys and text.
 * Gamepad sticks skip the queues: pad_stick() writes the value that stick() reads when neither
 * script nor keyboard holds that stick.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/engine/engine.h"
#include "platform/render/screen.h"

namespace hf {

namespace {
// The flag keeps a move from replacing the Began phase and puts off an end that arrives in the
// same frame.
struct TouchRecord {
  Touch t;
  bool began_this_frame = false;
};

// A Cancel carries no position of its own; the touch keeps its last one.
struct QueuedTouch {
  enum Kind { Down, Move, Up, Cancel } kind;
  int id;
  Vec2 pos;
};

constexpr int kKeys = static_cast<int>(Key::Count);
// This compares only the counts. The order must match Key as well, because begin_frame() casts the
// index of a name to a Key.
static_assert(std::size(kScriptKeyNames) == kKeys, "a script names every key");

struct State {
  std::vector<TouchRecord> touches;
  std::vector<QueuedTouch> queue;
  std::array<bool, kKeys> held{}, down{};
  std::vector<std::pair<Key, bool>> key_queue;
  std::array<Vec2, 2> pads{};
  std::string typed, typed_queue;
  std::vector<ScriptEvent> script;
  // Two cursors run over the one script, because stick events fall due by game time and all others
  // by real time; each loop steps over the other's events.
  size_t script_next = 0, touch_next = 0;
  std::array<StickState, 2> scripted{};
  int script_width = 1280, script_height = 720;
  struct Drag {
    ScriptEvent e;
    int finger;
  };
  std::vector<Drag> drags;  // scripted drags under way
  bool text_input = false;
  // Maps a finger to its owner; the pointer is only compared, never followed.
  std::map<int, const void*> claims;
};

State& state() {
  static State s;
  return s;
}

// Null when the finger has no touch. The pointer lasts only until touches grows or shrinks.
TouchRecord* find(int id) {
  for (auto& r : state().touches)
    if (r.t.finger_id == id) return &r;
  return nullptr;
}

// Fingers of scripted touches: taps use the mouse's finger, drags their own.
constexpr int kScriptTapFinger = 0;
constexpr int kScriptDragFinger = 9;

// W and D together give (1, 1), shortened to about (0.71, 0.71). W and S sum to zero but still
// count as touched, so stick() does not go on to the gamepad.
StickState keyboard_stick(int index) {
  const State& s = state();
  auto held = [&](Key k) { return s.held[static_cast<int>(k)]; };
  bool up = index == 0 ? held(Key::W) : held(Key::Up), down = index == 0 ? held(Key::S) : held(Key::Down);
  bool left = index == 0 ? held(Key::A) : held(Key::Left), right = index == 0 ? held(Key::D) : held(Key::Right);
  StickState st;
  st.touched = up || down || left || right;
  st.direction = Vec2{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)}.normalized();
  return st;
}
}  // namespace

int Input::touch_count() { return static_cast<int>(state().touches.size()); }

Touch Input::touch(int i) {
  auto& v = state().touches;
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].t : Touch{};
}

StickState Input::stick(int index) {
  if (index < 0 || index > 1) return {};
  State& s = state();
  if (s.scripted[static_cast<size_t>(index)].touched) return s.scripted[static_cast<size_t>(index)];
  StickState k = keyboard_stick(index);
  if (k.touched) return k;
  Vec2 p = s.pads[static_cast<size_t>(index)];
  // Both axes at 1 would have length 1.41; shorter pushes keep their strength.
  if (p.length() > 1) p = p.normalized();
  return {p, p.sqr_length() > 0};
}

bool Input::key(Key k) { return k < Key::Count && state().held[static_cast<int>(k)]; }
bool Input::key_down(Key k) { return k < Key::Count && state().down[static_cast<int>(k)]; }
const std::string& Input::text_typed() { return state().typed; }

void Input::begin_frame(double game_time, double real_time) {
  if (real_time < 0) real_time = game_time;
  State& s = state();
  // Scripted drags follow the finger in a straight line and lift at their end (queued here, they take effect in this frame).
  for (auto it = s.drags.begin(); it != s.drags.end();) {
    const ScriptEvent& e = it->e;
    // A drag due at 2 s and lasting 4 s is at 0.25 when real_time is 3. One of 0 seconds counts as
    // finished, which also avoids dividing by zero.
    const double t = e.seconds > 0 ? (real_time - e.time) / e.seconds : 1;
    if (t >= 1 - 1e-9) {
      touch_move(it->finger, script_pixel_to_screen(e.to));
      touch_up(it->finger, script_pixel_to_screen(e.to));
      it = s.drags.erase(it);
      continue;
    }
    // Events are accepted up to a microsecond early, so t can be slightly below 0 here.
    const Vec2 p = e.from + (e.to - e.from) * static_cast<float>(std::max(t, 0.0));
    touch_move(it->finger, script_pixel_to_screen(p));
    ++it;
  }
  // Sticks follow game time; fingers and keys real time, so that they still act while the
  // game is paused.
  while (s.script_next < s.script.size() && s.script[s.script_next].time <= game_time + 1e-6) {
    // The loop stops at the first event not yet due, so the script must be sorted by time. When
    // several events for a stick are due together, the last one wins.
    const ScriptEvent& e = s.script[s.script_next++];
    if (e.kind != ScriptEvent::Kind::Stick) continue;
    // The index is not checked here: e.stick must be 0 or 1, as parse_input_script() ensures.
    StickState& st = s.scripted[static_cast<size_t>(e.stick)];
    st.touched = !e.release;
    st.direction = e.release ? Vec2{} : e.direction;
  }
  while (s.touch_next < s.script.size() && s.script[s.touch_next].time <= real_time + 1e-6) {
    const ScriptEvent& e = s.script[s.touch_next++];
    switch (e.kind) {
      case ScriptEvent::Kind::Stick: break;
      case ScriptEvent::Kind::Tap:
        touch_down(kScriptTapFinger, script_pixel_to_screen(e.from));
        touch_up(kScriptTapFinger, script_pixel_to_screen(e.from));
        break;
      case ScriptEvent::Kind::Drag:
        touch_down(kScriptDragFinger, script_pixel_to_screen(e.from));
        // The drag loop above has already run, so the finger first moves in the next frame.
        s.drags.push_back({e, kScriptDragFinger});
        break;
      case ScriptEvent::Kind::Type: type_text(e.key); break;
      case ScriptEvent::Kind::Key:
        for (int k = 0; k < kKeys; ++k)
          if (e.key == kScriptKeyNames[k]) {
            key_event(static_cast<Key>(k), true);
            key_event(static_cast<Key>(k), false);
          }
        break;
    }
  }
  // Touches that ended last frame are gone; the rest hold still unless an event moves them.
  std::erase_if(s.touches, [](const TouchRecord& r) {
    return r.t.phase == TouchPhase::Ended || r.t.phase == TouchPhase::Canceled;
  });
  // Dropping the claim with its touch lets a later press with the same finger id start unclaimed.
  for (auto it = s.claims.begin(); it != s.claims.end();)
    it = find(it->first) ? std::next(it) : s.claims.erase(it);
  for (auto& r : s.touches) {
    r.t.phase = TouchPhase::Stationary;
    r.t.delta = {};
    r.began_this_frame = false;
  }
  // A touch that begins and ends between two frames still shows as began, then as ended.
  std::vector<QueuedTouch> later;
  for (const QueuedTouch& q : s.queue) {
    TouchRecord* r = find(q.id);
    bool wait = false;
    // Once one event of a finger is put off, its later ones are too, which keeps them in order.
    for (const QueuedTouch& l : later) wait = wait || l.id == q.id;
    // Whatever follows an end in the same frame (a new press of that finger) waits a frame.
    if (wait || (r && (r->t.phase == TouchPhase::Ended || r->t.phase == TouchPhase::Canceled))) {
      later.push_back(q);
      continue;
    }
    switch (q.kind) {
      case QueuedTouch::Down:
        // A second press of a finger that is already down is ignored.
        if (r) break;
        s.touches.push_back({{q.id, q.pos, {}, TouchPhase::Began}, true});
        break;
      case QueuedTouch::Move:
        if (!r) break;
        // Moves within a frame add up: from 10 to 15 and then 12 gives a delta of 2.
        r->t.delta += q.pos - r->t.position;
        r->t.position = q.pos;
        if (!r->began_this_frame) r->t.phase = TouchPhase::Moved;
        break;
      case QueuedTouch::Up:
      case QueuedTouch::Cancel:
        if (!r) break;
        // A press and lift queued together show as Began in this frame, Ended in the next and gone
        // in the third.
        if (r->began_this_frame) {
          later.push_back(q);
          break;
        }
        if (q.kind == QueuedTouch::Up) {
          r->t.delta += q.pos - r->t.position;
          r->t.position = q.pos;
        }
        r->t.phase = q.kind == QueuedTouch::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    }
  }
  // Events put off now stand ahead of whatever arrives before the next frame.
  s.queue = std::move(later);

  s.down.fill(false);
  for (auto [k, d] : s.key_queue) {
    int i = static_cast<int>(k);
    // A repeated press of a held key does not count again. A press and release in the same frame
    // leave held false but down true, so key_down() still reports the key.
    if (d && !s.held[i]) s.down[i] = true;
    s.held[i] = d;
  }
  s.key_queue.clear();
  // The text shows for one frame: the swap brings in the new text and the clear discards the old.
  s.typed.swap(s.typed_queue);
  s.typed_queue.clear();

}

// The minimum of 1 keeps the scale above zero, since script_pixel_to_screen() divides by it.
void Input::set_script_window(int width, int height) {
  state().script_width = std::max(width, 1);
  state().script_height = std::max(height, 1);
}

Vec2 Input::script_pixel_to_screen(Vec2 px) {
  const State& s = state();
  const float w = static_cast<float>(s.script_width), h = static_cast<float>(s.script_height);
  // The smaller ratio fits the whole frame, and the rest becomes equal bars. A 1280 x 720 window
  // has scale 0.667 and no bars, so pixel (640, 180) becomes (960, 810). A pixel in a bar lands
  // outside the frame.
  const float scale = std::min(w / kScreenWidth, h / kScreenHeight);
  const float ox = (w - kScreenWidth * scale) / 2, oy = (h - kScreenHeight * scale) / 2;
  return {(px.x - ox) / scale, kScreenHeight - (px.y - oy) / scale};
}

// This also drops the script and restores its default window size. The UI hit test stays, as it is
// kept with the engine.
void Input::reset() { state() = State{}; }

void Input::touch_down(int id, Vec2 p) { state().queue.push_back({QueuedTouch::Down, id, p}); }
void Input::touch_move(int id, Vec2 p) { state().queue.push_back({QueuedTouch::Move, id, p}); }
void Input::touch_up(int id, Vec2 p) { state().queue.push_back({QueuedTouch::Up, id, p}); }
void Input::touch_cancel(int id) { state().queue.push_back({QueuedTouch::Cancel, id, {}}); }

void Input::cancel_all_touches() {
  State& s = state();
  // The ids are gathered first because touch_cancel() appends to the queue being read. Queued
  // presses are included, so a touch that has not shown yet is cancelled too.
  std::vector<int> ids;
  for (auto& r : s.touches) ids.push_back(r.t.finger_id);
  for (auto& q : s.queue)
    if (q.kind == QueuedTouch::Down) ids.push_back(q.id);
  for (int id : ids) touch_cancel(id);
}

void Input::key_event(Key k, bool down) {
  if (k < Key::Count) state().key_queue.emplace_back(k, down);
}

void Input::pad_stick(int pad, Vec2 v) {
  if (pad >= 0 && pad <= 1) state().pads[static_cast<size_t>(pad)] = v;
}

void Input::type_text(const std::string& utf8) { state().typed_queue += utf8; }

// Events must be in time order. Starting over also lets go of scripted sticks and forgets drags
// under way.
void Input::set_script(std::vector<ScriptEvent> events) {
  State& s = state();
  s.script = std::move(events);
  s.script_next = s.touch_next = 0;
  s.scripted = {};
  s.drags.clear();
}

void Input::set_text_input(bool on) { state().text_input = on; }
bool Input::text_input() { return state().text_input; }

namespace {
// The UI of the current engine answers the hit test; without an engine nothing is UI.
struct UiHitTest {
  std::function<bool(Vec2)> fn;
};
}  // namespace

void Input::set_ui_hit_test(std::function<bool(Vec2)> fn) { engine().service<UiHitTest>().fn = std::move(fn); }
bool Input::pointer_over_ui(Vec2 p) {
  if (!has_engine()) return false;
  auto& hit = engine().service<UiHitTest>().fn;
  // With no test set, nothing counts as UI.
  return hit && hit(p);
}

// A new claim replaces the old one, so a caller asks touch_claimed_by_other() first.
void Input::claim_touch(int id, const void* owner) { state().claims[id] = owner; }
bool Input::touch_claimed_by_other(int id, const void* owner) {
  auto& c = state().claims;
  auto it = c.find(id);
  return it != c.end() && it->second != owner;
}

}  // namespace hf
