// Builders for UI objects, used by the scenes, the tests and the benchmarks alike. Each makes
// an object (with children where the widget needs them) under parent and returns it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/shape.h"
#include "platform/ui/ui_rect.h"

namespace hf {
class GameObject;
}

namespace hf::ui {

struct Style {
  Color panel{0.1f, 0.12f, 0.18f, 0.92f};
  Color button{0.98f, 0.76f, 0.18f, 1};
  Color button_text{0.1f, 0.08f, 0.05f, 1};
  Color text = Color::white();
  Color track{0.25f, 0.27f, 0.33f, 1};
  Color fill{0.3f, 0.75f, 1, 1};
  Color field{1, 1, 1, 1};
  Color field_text = Color::black();
  float corner = 16;
  float font_size = 40;
};
const Style& style();

GameObject* make_canvas(const std::string& name, int sort_order = 0, GameObject* parent = nullptr);
GameObject* make_panel(GameObject* parent, const std::string& name, const UiRect& rect, Color color = style().panel);
GameObject* make_image(GameObject* parent, const std::string& name, const UiRect& rect, Color color,
                       SpriteShape shape = SpriteShape::Box);
GameObject* make_text(GameObject* parent, const std::string& name, const std::string& text, const UiRect& rect,
                      float font_size = style().font_size, Color color = style().text);
// A rounded button with a centred label child named "Text".
GameObject* make_button(GameObject* parent, const std::string& name, const std::string& label, const UiRect& rect);
// A horizontal slider: track, "Fill" and "Handle" children.
GameObject* make_slider(GameObject* parent, const std::string& name, const UiRect& rect, float value = 0);
// A box with a "Checkmark" child and a "Label" beside it.
GameObject* make_toggle(GameObject* parent, const std::string& name, const std::string& label, const UiRect& rect,
                        bool on = false);
// A caption "Label" and an "Arrow"; the list is made when it opens.
GameObject* make_dropdown(GameObject* parent, const std::string& name, const std::vector<std::string>& options,
                          const UiRect& rect);
// A field with "Text" and "Placeholder" children.
GameObject* make_input_field(GameObject* parent, const std::string& name, const std::string& placeholder,
                             const UiRect& rect);
// A masked "Viewport" holding a "Content" object of content_size canvas units; children go
// under the content.
GameObject* make_scroll_view(GameObject* parent, const std::string& name, const UiRect& rect, Vec2 content_size);

}  // namespace hf::ui
