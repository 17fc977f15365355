// The time bomb: a label counts whole seconds down from 24 to 28 (drawn at random) to 0, and
// a second after it shows 0 the bomb sets off its blast, stops dead and hides. A bomb whose
// gate (a scene object found by name) shows its sprite at that moment is defused: it stops and
// hides without a blast.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/rigidbody.h"

namespace hf {

class TimeBomb : public Behaviour<TimeBomb> {
 public:
  static constexpr int kMinSeconds = 25, kMaxSeconds = 29;  // the count drawn at start
  static constexpr float kFirstTick = 0.1f, kTick = 1;      // seconds

  int timeToActivate = 0;             // seconds left
  Ref<GameObject> TimeBombe;          // carries the countdown text
  Ref<GameObject> Explosion;          // the blast, off until the end
  std::shared_ptr<AudioClip> PowerAbility;
  Ref<Rigidbody2D> rb;
  Ref<AudioSource> source;
  bool explosion = false;             // done

  void start() override;
  void Bommbedelay();

 private:
  void show(const std::string& text);
  bool gate_shown() const;
};

}  // namespace hf
