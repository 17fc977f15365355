/*
 * Draws a DrawList with SDL, either into a window's renderer or into a memory picture. Each frame
 * measures the output, has the render world fill the list, clears the target, then plays the
 * commands in order so that later ones cover earlier ones. Triangles go to SDL straight from the
 * list's arrays, while a text run becomes one textured quad whose picture comes from a cache. The
 * frame counter advanced by each draw gives the cached texts their age. Without a usable font
 * everything else is still drawn.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "platform/engine/log.h"
#include "platform/render/render_world.h"

namespace hf {

// The vertex array is reinterpreted as SDL_Vertex in draw(), not copied, so stride and field
// offsets must agree. A field added to Vertex alone would make SDL read colours and positions from
// the wrong bytes.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "draw-list vertices are handed to SDL as they are");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// DejaVu's line height is about 1.164 times its point size.
constexpr float kLineSkipPerPoint = 1.164f;
constexpr size_t kTextCacheLimit = 600;

const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The point size to rasterise for a wanted line height, kept within 6 to 400. A height of 100
// gives 85.9, rounded to 86, then raised to 88, the next multiple of 4. Nearby sizes thus share a
// font and a cached texture.
int quantised_points(float pixel_height) {
  int pt = static_cast<int>(std::lround(pixel_height / kLineSkipPerPoint));
  if (pt < 6) return 6;
  if (pt > 24) pt = (pt + 3) / 4 * 4;  // fewer distinct sizes; the quad is scaled to the exact height
  return pt > 400 ? 400 : pt;
}

// Rounds outwards so that partly covered pixels stay inside the clip: an edge pair of 10.4 and
// 20.2 becomes x 10, width 11.
SDL_Rect to_rect(const ClipRect& c) {
  int x0 = static_cast<int>(std::floor(c.x0)), y0 = static_cast<int>(std::floor(c.y0));
  return {x0, y0, static_cast<int>(std::ceil(c.x1)) - x0, static_cast<int>(std::ceil(c.y1)) - y0};
}
}  // namespace

// The first candidate that can be opened for reading wins, so bold is preferred. An empty result
// means no font was found, which has_font() and font() test for.
std::string default_font_path() {
  for (const char* p : kFontCandidates)
    if (FILE* f = std::fopen(p, "rb")) {
      std::fclose(f);
      return p;
    }
  return {};
}

struct Renderer::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target, owned
  bool owns_renderer = true;
  bool ttf_ready = false;
  std::string font_path;
  bool font_warned = false;
  std::map<int, TTF_Font*> fonts;
  // Width, height and line_skip are in pixels at the rasterised size, not the drawn size; used is
  // the frame that last asked for the entry.
  struct Cached {
    SDL_Texture* texture;
    int w, h, line_skip;
    uint64_t used;
  };
  std::unordered_map<std::string, Cached> texts;
  uint64_t frame = 0;

  // Textures belong to the SDL renderer and must go before it, and the software renderer draws
  // into the surface, so the surface outlives it. Fonts are closed while SDL_ttf is still running.
  ~Impl() {
    for (auto& [k, c] : texts) SDL_DestroyTexture(c.texture);
    for (auto& [pt, f] : fonts) TTF_CloseFont(f);
    if (owns_renderer && renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (ttf_ready) TTF_Quit();
  }

  void init_text() {
    font_path = default_font_path();
    ttf_ready = TTF_Init() == 0;
    if (!ttf_ready) log::warn("text disabled: ", TTF_GetError());
  }

  // A failed open is stored as nullptr too, so a missing font costs one attempt per size and a
  // single warning rather than a file access for each text.
  TTF_Font* font(int pt) {
    if (auto it = fonts.find(pt); it != fonts.end()) return it->second;
    TTF_Font* f = ttf_ready && !font_path.empty() ? TTF_OpenFont(font_path.c_str(), pt) : nullptr;
    if (!f && !font_warned) {
      font_warned = true;
      log::warn("no font (install fonts-dejavu-core); text is left out");
    }
    fonts[pt] = f;
    return f;
  }

  // The key joins text, point size and alignment, since each changes the rasterised picture.
  // Colour is left out: the glyphs are white and the vertex colours tint them, so one texture
  // serves a text and its outline copies. The returned pointer holds only until an eviction
  // removes the entry, so use it before asking for another text.
  const Cached* text_texture(const TextRun& run, int pt) {
    std::string key = run.text;
    key += '\x1f';
    key += std::to_string(pt);
    key += static_cast<char>('0' + static_cast<int>(run.align));
    if (auto it = texts.find(key); it != texts.end()) {
      it->second.used = frame;
      return &it->second;
    }
    TTF_Font* f = font(pt);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, run.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : run.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 breaks lines only at newlines in the text.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, run.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    Cached c{t, s->w, s->h, TTF_FontLineSkip(f), frame};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Evicting before the insert keeps the new entry from being dropped before it is returned.
    if (texts.size() >= kTextCacheLimit) evict();
    return &texts.emplace(std::move(key), c).first->second;
  }

  void evict() {
    // Drop what the last few frames did not use; if everything is in use, drop it all.
    for (auto it = texts.begin(); it != texts.end();) {
      // In frame 10 an entry last used in frame 7 goes and one from frame 8 stays. Adding to used,
      // rather than subtracting from the unsigned frame, avoids wrapping in the first frames.
      if (it->second.used + 2 < frame) {
        SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
    if (texts.size() >= kTextCacheLimit) {
      for (auto& [k, c] : texts) SDL_DestroyTexture(c.texture);
      texts.clear();
    }
  }

  void draw_text(const TextRun& run) {
    int pt = quantised_points(run.pixel_height);
    const Cached* c = text_texture(run, pt);
    if (!c) return;
    // pixel_height is the height of one line, so the scale comes from the line skip and not from
    // the block's height; a block of several lines grows in proportion.
    float k = run.pixel_height / static_cast<float>(c->line_skip > 0 ? c->line_skip : 1);
    float w = c->w * k, h = c->h * k;
    float x0, y0;  // top-left of the block relative to the anchor, pixels (y down)
    // With a box the anchor is its centre and the text is pushed to the box's edges: right-aligned
    // text 80 wide in a box 200 wide starts at 20 and ends at 100. Without one, the anchor itself
    // is the edge or centre to align to.
    if (run.box.x > 0 || run.box.y > 0) {
      x0 = run.align == TextAlign::Left ? -run.box.x / 2 : run.align == TextAlign::Right ? run.box.x / 2 - w : -w / 2;
      y0 = run.valign == TextVAlign::Top ? -run.box.y / 2 : run.valign == TextVAlign::Bottom ? run.box.y / 2 - h : -h / 2;
    } else {
      x0 = run.align == TextAlign::Left ? 0 : run.align == TextAlign::Right ? -w : -w / 2;
      y0 = run.valign == TextVAlign::Top ? 0 : run.valign == TextVAlign::Bottom ? -h : -h / 2;
    }
    float r = run.rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    auto corner = [&](float x, float y, float u, float v) {
      // Counter-clockwise on screen, with rows counted downwards.
      SDL_Vertex vx;
      // At 90 degrees the offset (10, 0) lands 10 pixels above the anchor, because smaller rows
      // are higher up.
      vx.position = {run.anchor.x + x * cs + y * sn, run.anchor.y - x * sn + y * cs};
      auto to8 = [](float f) { return static_cast<Uint8>(std::lround(clamp01(f) * 255)); };
      vx.color = {to8(run.color.r), to8(run.color.g), to8(run.color.b), to8(run.color.a)};
      vx.tex_coord = {u, v};
      return vx;
    };
    SDL_Vertex v[4] = {corner(x0, y0, 0, 0), corner(x0 + w, y0, 1, 0), corner(x0 + w, y0 + h, 1, 1),
                       corner(x0, y0 + h, 0, 1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, c->texture, v, 4, idx, 6);
  }

  Viewport viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return Viewport::letterbox(w, h);
  }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  // A failed surface leaves the renderer null as well, so this one test covers both steps; the
  // Impl destructor frees whatever was made.
  if (!impl->renderer) {
    if (error) *error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
    return nullptr;
  }
  impl->init_text();
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

// Takes ownership of the SDL renderer. The surface stays null, which is how save_png() tells a
// window from an offscreen picture.
std::unique_ptr<Renderer> Renderer::for_device(void* sdl_renderer) {
  auto impl = std::make_unique<Impl>();
  impl->renderer = static_cast<SDL_Renderer*>(sdl_renderer);
  impl->init_text();
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void* Renderer::device() const { return impl_->renderer; }

Viewport Renderer::viewport() const { return impl_->viewport(); }
bool Renderer::has_font() const { return !impl_->font_path.empty() && impl_->ttf_ready; }

void Renderer::render_frame() {
  const Viewport vp = viewport();
  // Must come before build_frame(), as canvases that fill the window lay out over this size.
  set_output_size(vp.target_width, vp.target_height);
  RenderWorld::get().build_frame(frame_, vp);
  draw(frame_);
}

void Renderer::draw(const DrawList& f) {
  SDL_Renderer* r = impl_->renderer;
  ++impl_->frame;
  const Viewport vp = viewport();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  // The letterbox bars stay black; the frame itself takes the camera's background.
  ClipRect frame_clip{vp.offset_x, vp.offset_y, vp.offset_x + kScreenWidth * vp.scale,
                      vp.offset_y + kScreenHeight * vp.scale};
  const ClipRect target_clip{0, 0, static_cast<float>(vp.target_width), static_cast<float>(vp.target_height)};
  SDL_Rect fr = to_rect(frame_clip);
  auto to8 = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); };
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, to8(f.clear_color.r), to8(f.clear_color.g), to8(f.clear_color.b), 255);
  SDL_RenderFillRect(r, &fr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

  // Indices count from the start of the whole vertex array, so every call passes all the vertices
  // and only the index range changes.
  const auto* verts = reinterpret_cast<const SDL_Vertex*>(f.vertices.data());
  const int nverts = static_cast<int>(f.vertices.size());
  const size_t n = f.commands.size();
  for (size_t i = 0; i < n;) {
    const DrawCommand& c = f.commands[i];
    // A clipped command (UI masks, and canvases that fill the window) may reach into the bars;
    // the rest stays inside the frame.
    ClipRect clip = c.clipped ? c.clip.intersect(target_clip) : frame_clip;
    SDL_Rect cr = to_rect(clip);
    SDL_RenderSetClipRect(r, &cr);
    if (c.kind == DrawCommand::Kind::Text) {
      impl_->draw_text(f.texts[c.text]);
      ++i;
      continue;
    }
    // Consecutive triangle commands under the same clip go to the device in one call.
    uint32_t first = c.first_index, count = c.index_count;
    size_t j = i + 1;
    // Merging needs adjacent index ranges as well as equal clips: a command with indices 0 to 5
    // joins one starting at 6, but not one starting at 9. Text ends a batch, which keeps the
    // drawing order.
    while (j < n && f.commands[j].kind == DrawCommand::Kind::Triangles && f.commands[j].clipped == c.clipped &&
           (!c.clipped || f.commands[j].clip == c.clip) && f.commands[j].first_index == first + count) {
      count += f.commands[j].index_count;
      ++j;
    }
    if (count > 0) SDL_RenderGeometry(r, nullptr, verts, nverts, f.indices.data() + first, static_cast<int>(count));
    i = j;
  }
  SDL_RenderSetClipRect(r, nullptr);
}

bool Renderer::save_png(const std::string& path, std::string* error) {
  if (!impl_->surface) {
    if (error) *error = "only an offscreen picture can be saved";
    return false;
  }
  // Writing beside the target and renaming means a failed write leaves an earlier picture at path
  // as it was.
  std::string tmp = path + ".tmp";
  if (IMG_SavePNG(impl_->surface, tmp.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    std::remove(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot write " + path;
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

Color Renderer::read_pixel(int x, int y) const {
  SDL_Rect rc{x, y, 1, 1};
  Uint32 px = 0;
  // The 4 is the bytes per row of a one-pixel read. A failed read returns the clear colour, which
  // a caller cannot tell from a transparent pixel.
  if (SDL_RenderReadPixels(impl_->renderer, &rc, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return Color::clear();
  return Color::rgb8((px >> 16) & 255, (px >> 8) & 255, px & 255, (px >> 24) & 255);
}

}  // namespace hf
