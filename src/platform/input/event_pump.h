// Reads the window's events: mouse, touch, keys, gamepads and typed text into Input; F11
// switches fullscreen; closing the window asks to quit.
#pragma once

#include <memory>

namespace hf {

class Window;

class EventPump {
 public:
  explicit EventPump(Window& window);
  ~EventPump();
  EventPump(const EventPump&) = delete;

  struct Result {
    bool quit = false;          // the window was closed
    bool pause_changed = false; // minimised or brought back
    bool paused = false;
  };
  // Reads every waiting event.
  Result poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hf
