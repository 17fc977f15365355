// Hands touches to the UI: each press goes to the topmost widget under the finger, drags
// follow it, and a release over the same widget clicks it. Also routes typed text to the
// focused input field and closes an open dropdown when a tap lands elsewhere.
#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/pointer.h"

namespace hf {

class Canvas;
class Component;
class GameObject;
struct UiDropdown;
struct UiInputField;

class UiSystem : public System {
 public:
  static UiSystem& get();
  static UiSystem* find();
  UiSystem();
  ~UiSystem() override;

  void update(float dt) override;

  // The topmost object under a screen point whose image or text takes taps; nullptr for none.
  GameObject* widget_at(Vec2 screen) const;
  // A whole tap at a point, delivered at once: returns the object that took the press.
  GameObject* tap(Vec2 screen);

  void add_canvas(Canvas* c);
  void remove_canvas(Canvas* c);
  void set_focus(UiInputField* field);
  UiInputField* focus() const;
  void set_expanded(UiDropdown* d);
  UiDropdown* expanded() const;

 private:
  struct Press {
    int finger;
    Ref<Component> handler;
    Vec2 start, last;
  };
  UiPointerHandler* handler_for(GameObject* target, Component** owner) const;
  void press(int finger, Vec2 p);
  void move(int finger, Vec2 p);
  void release(int finger, Vec2 p, bool cancelled);
  std::vector<Canvas*> canvases_;
  std::vector<Press> presses_;
  Ref<Component> focus_, expanded_;
};

namespace ui {
// Test helpers: click a widget as a tap on it would (false when it is inactive or takes no
// clicks), tap a screen point, and find what is under a point.
bool click(GameObject* widget);
GameObject* tap(Vec2 screen);
GameObject* widget_at(Vec2 screen);
}  // namespace ui

}  // namespace hf
