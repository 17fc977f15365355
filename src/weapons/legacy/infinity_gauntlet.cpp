/*
 * Runs one of five powers for each released aim. The power is drawn in advance, at start and again
 * after each use, so the crystal's colour can announce it. Cooldown is the clock for the rest: the
 * meteors and the input drift both end at a set value of it.
 */
#include "weapons/legacy/infinity_gauntlet.h"

#include "arena/meteore_apparition.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

namespace {
// The order follows kProtection to kRay, because StatePower indexes this table and picks the case
// in power().
constexpr Color kStone[] = {{1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 0.5f, 0, 1}};
constexpr int kPowers = 5;
}  // namespace

void InfinityGauntlet::start() {
  sk.set_up(*this, true);
  StatePower = rng().range(0, kPowers);
  LegacySkeleton::tint(ImageCrystale.get(), kStone[StatePower]);
}

void InfinityGauntlet::fixed_update() {
  if (SpriteRenderer* glow = ImageReflet.get()) {
    const SpriteRenderer* crystal = ImageCrystale.get();
    // Below a Cooldown of 0 the glow copies the crystal's present colour at alpha 0.3; otherwise,
    // or without a crystal, it is fully transparent.
    glow->color = Cooldown < 0 && crystal ? crystal->color.with_alpha(kGlowAlpha) : Color{0, 0, 0, 0};
  }
  begin_step();
  if (ready()) LegacySkeleton::tint(ImageCrystale.get(), kStone[StatePower]);
  if (released()) power();
  if (Cooldown == kMeteorsEnd)
    if (MeteoreApparition* m = MeteorLOL.get()) m->Enable = false;
  drift();
}

void InfinityGauntlet::power() {
  Cooldown = kReload;
  sk.play(PowerAbility, kVolume);
  switch (StatePower) {
    case kProtection:
      place(Protection.get(), transform());
      LegacySkeleton::show(Protection.get(), true);
      break;
    case kBlackHole:
      relaunch(TrouNoir.get(), transform(), 0, rotate(Vec2{0, kHoleSpeed}, transform().rotation()));
      break;
    case kMeteors:
      if (MeteoreApparition* m = MeteorLOL.get()) m->Enable = true;
      break;
    case kSlowDown:
      place(Ralentissement.get(), transform());
      LegacySkeleton::show(Ralentissement.get(), true);
      break;
    default:
      relaunch(Rayon.get(), transform(), 0, sk.Power * kRaySpeed);
      break;
  }
  LegacySkeleton::tint(ImageCrystale.get(), Color::white());
  // The crystal was just whitened, so the colour of this new draw shows only once ready() holds.
  StatePower = rng().range(0, kPowers);
}

// Every other fighter's input drifts for the first 50 steps after the first use; what each
// offset was before is what it gets back.
void InfinityGauntlet::drift() {
  if (!ChangePlayer) return;
  if (Cooldown > kDriftEnd) {
    // An empty list marks the first step of the drift. Saving the offsets again on a later step
    // would record the drift values as the originals.
    if (drifted_.empty())
      for (PlayerDirection* p : engine().find_objects_of_type<PlayerDirection>())
        if (p != DirCode.get()) drifted_.emplace_back(p, Vec2{p->Devx, p->Devy});
    for (auto& [p, was] : drifted_)
      if (PlayerDirection* d = p.get()) {
        d->Devx = DirxLol;
        d->Devy = DiryLol;
      }
  } else if (Cooldown == kDriftEnd) {
    for (auto& [p, was] : drifted_)
      if (PlayerDirection* d = p.get()) {
        d->Devx = was.x;
        d->Devy = was.y;
      }
    drifted_.clear();
    // Clearing the flag keeps later uses from drifting anyone.
    ChangePlayer = false;
  }
}

}  // namespace hf
