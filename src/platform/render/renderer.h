// Draws frames with SDL: on a window, or offscreen with the software renderer (screenshots
// and benchmarks). Text uses the DejaVu font through SDL_ttf.
#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"

namespace hf {

class Renderer {
 public:
  ~Renderer();
  Renderer(const Renderer&) = delete;

  // A software renderer drawing into an offscreen picture of that many pixels; nullptr and
  // a message in error when it cannot be made.
  static std::unique_ptr<Renderer> offscreen(int width, int height, std::string* error = nullptr);

  // Builds the current engine's frame into last_frame() and draws it.
  void render_frame();
  // Draws a built frame (cleared to its colour first).
  void draw(const DrawList& frame);
  // The offscreen picture as a PNG (written to a temporary file, then renamed over path).
  bool save_png(const std::string& path, std::string* error = nullptr);
  // The colour of one output pixel of the last drawn frame (tests look at a frame).
  Color read_pixel(int x, int y) const;

  Viewport viewport() const;
  const DrawList& last_frame() const { return frame_; }
  // Font files found: false when text cannot be drawn (it is then left out).
  bool has_font() const;

 private:
  friend class Window;
  struct Impl;
  // Window side: a renderer drawing into the window's SDL_Renderer (taken over), and back.
  static std::unique_ptr<Renderer> for_device(void* sdl_renderer);
  void* device() const;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  DrawList frame_;
};

// The font file used for every text.
std::string default_font_path();

}  // namespace hf
