// The noise panel: every 2 s (the first after 1 s) it repaints its texture with a colour that
// drifts at random from pixel to pixel, down each column and on into the next.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

// A small texture of 8-bit channels, column by column; uploading shows it on its cells (one
// sprite per pixel, in the same order).
class PixelTexture : public Behaviour<PixelTexture> {
 public:
  struct Pixel {
    uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  int width = 0, height = 0;
  std::vector<Pixel> pixels;              // width * height, column by column
  std::vector<Ref<SpriteRenderer>> cells;  // as many as pixels
  int uploads = 0;

  void resize(int w, int h);
  // Stores a colour, each component clamped to 0 to 1.
  void set_pixel(int i, int j, Color c);
  Pixel pixel(int i, int j) const;
  void apply();
};

class textureChange : public Behaviour<textureChange> {
 public:
  static constexpr float kFirst = 1, kPeriod = 2;  // seconds
  static constexpr float kDrift = 0.3f;            // per pixel, each way
  Ref<PixelTexture> texture;

  void start() override;
  void saveall();
};

}  // namespace hf
