#include "editor/text_fade.h"

#include "platform/render/text_renderer.h"

namespace hf {

void textMpDisap::fixed_update() {
  inv += kStep;
  if (!tx || !curve) return;
  tx->color.a = curve(inv);
  tx->outline_color.a = tx->color.a;  // the outline goes with its text
}

}  // namespace hf
