// The engine service that runs every tween (see tween.h for what a tween does).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/tween.h"

namespace hf::tween {

// Properties a tween drives; one bit each.
enum Channel : uint32_t {
  kPosX = 1u << 0,
  kPosY = 1u << 1,
  kPosZ = 1u << 2,
  kScaleX = 1u << 3,
  kScaleY = 1u << 4,
  kScaleZ = 1u << 5,
  kRotation = 1u << 6,
  kColorRgb = 1u << 7,
  kAlpha = 1u << 8,
};

struct Tween {
  enum class Kind { WorldPosition, LocalPosition, Scale, RotateBy, Color, UiPosition, Value };
  uint64_t id = 0;
  Kind kind = Kind::Value;
  Ref<GameObject> owner;
  bool has_owner = false;
  uint32_t channels = 0;
  float duration = 0, delay = 0;
  Ease ease = Ease::Linear;
  bool loop = false;
  std::function<void()> done;

  // Targets; from is taken when the tween begins.
  Vec3 from{}, to{};
  Color color_from{}, color_to{};
  ColorAccess color_access;
  Vec2Access ui_access;
  std::function<void(float)> value_fn;

  double elapsed = 0;
  bool begun = false;
  bool dead = false;
  bool fresh = false;  // made during this pass: its time so far is already counted
};

class TweenManager final : public System {
 public:
  void update(float dt) override;

  TweenHandle add(Tween t);
  Tween* find(uint64_t id);
  void kill(GameObject* obj);
  bool is_tweening(GameObject* obj) const;
  size_t count() const;

 private:
  void begin(Tween& t);
  void apply(Tween& t, float eased);
  void claim_channels(Tween& t);

  std::vector<std::unique_ptr<Tween>> tweens_;
  bool in_update_ = false;
  double credit_ = 0;  // time past the end of the tween whose completion call is running
};

}  // namespace hf::tween
