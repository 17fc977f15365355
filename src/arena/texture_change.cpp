/*
 * Fills a pixel buffer with a random walk of colour and copies it to sprites. A timer runs
 * saveall, which writes through set_pixel and then calls apply; until that call the cells keep
 * their old colours.
 */
#include "arena/texture_change.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

namespace {
// NaN and infinities become 0, since rounding them to an integer has no defined result; 0.5 gives
// 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(clamp01(std::isfinite(v) ? v : 0) * 255)); }
}  // namespace

void PixelTexture::resize(int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  // Old contents are dropped: every pixel restarts as opaque white.
  pixels.assign(static_cast<size_t>(width * height), Pixel{});
}

void PixelTexture::set_pixel(int i, int j, Color c) {
  if (i < 0 || j < 0 || i >= width || j >= height) return;
  // With height 4, pixel (2, 1) lands at index 9.
  pixels[static_cast<size_t>(i * height + j)] = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

PixelTexture::Pixel PixelTexture::pixel(int i, int j) const {
  if (i < 0 || j < 0 || i >= width || j >= height) return {};
  return pixels[static_cast<size_t>(i * height + j)];
}

void PixelTexture::apply() {
  ++uploads;
  const size_t n = std::min(pixels.size(), cells.size());
  for (size_t k = 0; k < n; ++k)
    if (SpriteRenderer* sr = cells[k].get()) {
      const Pixel& p = pixels[k];
      sr->color = Color::rgb8(p.r, p.g, p.b, p.a);
    }
}

void textureChange::start() { invoke_repeating("saveall", kFirst, kPeriod, [this] { saveall(); }); }

void textureChange::saveall() {
  PixelTexture* t = texture.get();
  if (!t) return;
  Random& r = rng();
  float red = r.range(0.0f, 0.3f), green = r.range(0.3f, 1.0f), blue = r.range(0.6f, 1.0f), alpha = 1;
  for (int i = 0; i < t->width; ++i)
    for (int j = 0; j < t->height; ++j) {
      t->set_pixel(i, j, Color{red, green, blue, alpha});
      // The running values aren't clamped, only the stored ones, so a channel that drifts to 1.4
      // shows as 1 until it wanders back.
      red += r.range(-kDrift, kDrift);
      green += r.range(-kDrift, kDrift);
      blue += r.range(-kDrift, kDrift);
      alpha += 1;
    }
  t->apply();
}

}  // namespace hf
