// The game window: resizable, high-DPI aware, the 16:9 logical frame letterboxed in it,
// fullscreen on request, presenting with vsync where the driver offers it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace hf {

struct WindowOptions {
  std::string title = "hingefight";
  int width = 1280, height = 720;  // window size in screen points
  bool fullscreen = false;
  bool vsync = true;
};

class Window {
 public:
  ~Window();
  Window(const Window&) = delete;
  // nullptr and a message in error when no window can be opened.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error = nullptr);

  Renderer& renderer() { return *renderer_; }
  // Builds and draws the current frame, then shows it.
  void present();
  void toggle_fullscreen();
  bool fullscreen() const { return fullscreen_; }
  uint32_t id() const;

  // Window points (mouse events) and normalised window coordinates (touch events) to the
  // logical frame, origin bottom-left.
  Vec2 window_to_screen(Vec2 window_point) const;
  Vec2 normalized_to_screen(Vec2 normalized) const;
  Viewport viewport() const { return renderer_->viewport(); }

 private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Renderer> renderer_;
  bool fullscreen_ = false;
};

}  // namespace hf
