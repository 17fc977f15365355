/*
 * Opens an SDL window with a renderer attached, presents frames in it and converts input positions
 * to the logical screen. Opening goes in steps, and a failure at any of them returns nullptr while
 * the destructors undo the steps already taken. The conversions go through output pixels first,
 * since the viewport is defined in those.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace hf {

struct Window::Impl {
  SDL_Window* window = nullptr;
  ~Impl() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
};

Window::~Window() {
  renderer_.reset();  // the renderer goes before its window
}

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string* error) {
  // The message is built before the return destroys the half-made window, so SDL's error text is
  // still that of the failed step.
  auto fail = [&](const char* what) -> std::unique_ptr<Window> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  // Touches are read as touches and the mouse as the mouse; no synthetic copies of either.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return fail("cannot start the video");
  std::unique_ptr<Window> w(new Window());
  // Made only after the subsystems have started, because its destructor stops them again.
  w->impl_ = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                      o.height, flags);
  if (!w->impl_->window) return fail("cannot open a window");
  SDL_SetWindowMinimumSize(w->impl_->window, 320, 180);
  w->fullscreen_ = o.fullscreen;
  Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(w->impl_->window, -1, rflags);
  if (!r) {
    log::info("no accelerated renderer (", SDL_GetError(), "); drawing in software");
    // The fallback asks for no vsync, so frames may then go out unpaced even when o.vsync is set.
    r = SDL_CreateRenderer(w->impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) return fail("cannot draw in the window");
  w->renderer_ = Renderer::for_device(r);
  return w;
}

void Window::present() {
  // Presenting comes last, as it shows what render_frame() has just drawn.
  renderer_->render_frame();
  SDL_RenderPresent(static_cast<SDL_Renderer*>(renderer_->device()));
}

void Window::toggle_fullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(impl_->window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

uint32_t Window::id() const { return SDL_GetWindowID(impl_->window); }

Vec2 Window::window_to_screen(Vec2 p) const {
  // Mouse events come in window points; the renderer's output may have more pixels (high DPI).
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_->device()), &pw, &ph);
  // With 1280 points over 2560 pixels, x 640 becomes pixel 1280. A size of zero is replaced by 1
  // to avoid dividing by it.
  Vec2 px{p.x * pw / static_cast<float>(ww > 0 ? ww : 1), p.y * ph / static_cast<float>(wh > 0 ? wh : 1)};
  return viewport().to_logical(px);
}

// Takes fractions of the output, from 0 to 1 with y down, so the window's size in points is not
// needed: (0.5, 0.5) is the middle of the logical screen.
Vec2 Window::normalized_to_screen(Vec2 n) const {
  int pw = 1, ph = 1;
  SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_->device()), &pw, &ph);
  return viewport().to_logical({n.x * pw, n.y * ph});
}

}  // namespace hf
