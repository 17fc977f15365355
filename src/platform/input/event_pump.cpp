/*
 * Drains SDL's event queue and turns it into calls on Input: keys, typed text, touches and the
 * sticks of two gamepads. Mouse and fingers share one touch interface, the left button as touch 0
 * and fingers from 1 up. What must last between polls, such as open pads, finger numbers and
 * whether the button is down, is kept in Impl. Quit requests and window changes go back to the
 * caller in the result of poll.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/render/window.h"

namespace hf {

namespace {
constexpr float kPadDeadZone = 0.2f;  // of full deflection

// Goes by key codes, so letters follow the user's keyboard layout. On false, out is left unset and
// must not be read.
bool map_key(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_w: out = Key::W; return true;
    case SDLK_a: out = Key::A; return true;
    case SDLK_s: out = Key::S; return true;
    case SDLK_d: out = Key::D; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_ESCAPE: out = Key::Escape; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Key::Enter; return true;
    case SDLK_BACKSPACE: out = Key::Backspace; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    default: return false;
  }
}
}  // namespace

// Owns the opened controllers and closes them at the end. It refers to the window without owning
// it, so the window must outlive the pump.
struct EventPump::Impl {
  Window& window;
  std::vector<SDL_GameController*> pads;  // in the order they were plugged in: pad 1, pad 2
  std::map<SDL_FingerID, int> fingers;    // SDL finger -> our finger id (1 and up; 0 is the mouse)
  bool mouse_down = false;
  bool text_on = false;

  explicit Impl(Window& w) : window(w) {
    // SDL starts with text input on; it is wanted only while an input field has the focus.
    SDL_StopTextInput();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) add_pad(i);
  }
  ~Impl() {
    for (auto* p : pads) SDL_GameControllerClose(p);
    if (text_on) SDL_StopTextInput();
  }

  // Takes a device index, unlike remove_pad, which takes the instance id that SDL keeps for a pad
  // while it is connected.
  void add_pad(int device) {
    if (!SDL_IsGameController(device)) return;
    SDL_GameController* c = SDL_GameControllerOpen(device);
    if (!c) return;
    // SDL returns the same pointer for a controller that is already open, so a pad found at start
    // and announced again by an event takes one place only.
    for (auto* p : pads)
      if (p == c) return;
    pads.push_back(c);
    log::info("gamepad ", pads.size(), ": ", SDL_GameControllerName(c));
  }

  void remove_pad(SDL_JoystickID id) {
    for (size_t i = 0; i < pads.size(); ++i)
      if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads[i])) == id) {
        SDL_GameControllerClose(pads[i]);
        pads.erase(pads.begin() + static_cast<long>(i));
        break;
      }
    // Removing pad 1 makes pad 2 the new pad 1, so both sticks are sent again. A place left
    // without a pad gets a zero stick; otherwise its last deflection would stay in force.
    for (int p = 0; p < 2; ++p) read_pad(p);
  }

  void read_pad(int index) {
    if (index > 1) return;
    if (index >= static_cast<int>(pads.size())) {
      Input::pad_stick(index, {});
      return;
    }
    // SDL's vertical axis grows downwards; the minus sign makes up positive.
    SDL_GameController* c = pads[static_cast<size_t>(index)];
    Vec2 v{SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f,
           -SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f};
    // A length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. A corner position can be longer than 1,
    // hence the cap.
    float len = v.length();
    // Radial dead zone, rescaled so that the stick still reaches full length.
    if (len < kPadDeadZone) v = {};
    else v = v.normalized() * std::fmin(1.0f, (len - kPadDeadZone) / (1 - kPadDeadZone));
    Input::pad_stick(index, v);
  }

  // Gives a new finger the lowest free number: with 1 and 3 in use it gets 2. With make false, an
  // unknown finger yields -1, as happens for one still held after a loss of focus has emptied the
  // map.
  int finger_id(SDL_FingerID f, bool make) {
    if (auto it = fingers.find(f); it != fingers.end()) return it->second;
    if (!make) return -1;
    int id = 1;
    for (bool used = true; used; ++id) {
      used = false;
      for (auto& [k, v] : fingers) used = used || v == id;
      if (!used) break;
    }
    fingers[f] = id;
    return id;
  }
};

EventPump::EventPump(Window& w) : impl_(std::make_unique<Impl>(w)) {}
// Defined here, where Impl is complete, as its deletion requires.
EventPump::~EventPump() = default;

EventPump::Result EventPump::poll() {
  Result r;
  Impl& m = *impl_;
  // Compared once per poll, so a change of focus caused by an event below takes effect at the next
  // poll.
  if (Input::text_input() != m.text_on) {
    m.text_on = Input::text_input();
    if (m.text_on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: r.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
        // Quit is carried over, so a close request from earlier in the same poll is not lost. Of
        // several minimise and restore events the last one counts.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) r = {r.quit, true, true};
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) r = {r.quit, true, false};
        // The release may go to another window, so every touch is cancelled now. With mouse_down
        // cleared, a late button release is ignored.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          m.mouse_down = false;
          m.fingers.clear();
          Input::cancel_all_touches();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key counts as one press; the system's repeats are dropped.
        if (e.key.repeat) break;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
          m.window.toggle_fullscreen();
          break;
        }
        Key k;
        if (map_key(e.key.keysym.sym, k)) Input::key_event(k, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT: Input::type_text(e.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches. Skipping them keeps one finger from counting
        // both as touch 0 and under its own number.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        m.mouse_down = true;
        Input::touch_down(0, m.window.window_to_screen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m.mouse_down) break;
        m.mouse_down = false;
        Input::touch_up(0, m.window.window_to_screen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !m.mouse_down) break;
        Input::touch_move(0, m.window.window_to_screen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        break;
      case SDL_FINGERDOWN:
        Input::touch_down(m.finger_id(e.tfinger.fingerId, true), m.window.normalized_to_screen({e.tfinger.x, e.tfinger.y}));
        break;
      case SDL_FINGERMOTION: {
        int id = m.finger_id(e.tfinger.fingerId, false);
        if (id >= 0) Input::touch_move(id, m.window.normalized_to_screen({e.tfinger.x, e.tfinger.y}));
        break;
      }
      case SDL_FINGERUP: {
        int id = m.finger_id(e.tfinger.fingerId, false);
        if (id < 0) break;
        // Frees the number for the next finger; id was read beforehand because the touch still has
        // to end under it.
        m.fingers.erase(e.tfinger.fingerId);
        Input::touch_up(id, m.window.normalized_to_screen({e.tfinger.x, e.tfinger.y}));
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: m.add_pad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: m.remove_pad(e.cdevice.which); break;
      case SDL_CONTROLLERAXISMOTION:
        // Only the first two pads are read. Further ones stay open and move up when an earlier pad
        // is removed.
        for (size_t i = 0; i < m.pads.size() && i < 2; ++i)
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m.pads[i])) == e.caxis.which)
            m.read_pad(static_cast<int>(i));
        break;
      default: break;
    }
  }
  return r;
}

}  // namespace hf
