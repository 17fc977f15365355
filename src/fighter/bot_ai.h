// The computer opponent of an ordinary match. At its own scan rate it probes the ground on
// both sides, looks for the nearest enemy in sight and writes the fighter's stick exactly as a
// human's stick would be written: move direction, aim, and a held stick that it lets go of to
// fire the weapon kit.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

class MatchList;
class PlayerDirection;

class BotAi : public Behaviour<BotAi> {
 public:
  // One row of the difficulty table.
  struct Difficulty {
    float ScanRate;           // seconds between scans
    float angleAbilityLimit;  // degrees
    float chanceAbility;      // against a draw of 0..49
  };
  static constexpr Difficulty kDifficulty[4] = {
      {0.7f, 90, 5}, {0.5f, 60, 10}, {0.1f, 20, 40}, {0.1f, 10, 45}};

  // Probe and sight lengths in metres.
  static constexpr float kProbeLength = 500;
  static constexpr float kSightLength = 1e5f;  // as good as unlimited on any arena

  Ref<MatchList> stickManag;
  Ref<PlayerDirection> playDirOwn;
  int target = 0;
  Vec2 decallage{5, 0};  // metres to each side of the body for the two ground probes
  bool See = false;
  std::vector<int> NearIndex;
  std::vector<float> NearDist;
  bool LavaDroite = false, LavaGauche = false;
  bool SolDroite = false, SolGauche = false;
  Vec2 dir{};
  // Metres from a probe's start to the ground below it; -1 for lava or nothing measured yet.
  float DistSolGauche = -1, DistSolDroite = -1;
  bool LastSolDroite = false, LastSolGauche = false, LastMurDroite = false, LastMurGauche = false;
  int State = 0;
  bool SeeSol = false, SeeLava = false;
  bool LastLavaDroite = false, LastLavaGauche = false;
  float DistLava = 0;
  float angleDirVar = 0;  // degrees
  // Used as they are when `level` is outside 0..3 (the level-1 row).
  float ScanRate = 0.5f;
  int level = 0;
  float angleAbilityLimit = 60;
  float chanceAbility = 10;
  float TimeNoSee = 0;  // seconds
  bool cooldown = true;

  void start() override;

  // One scan; run by the repeating timer.
  void bots();
  // A terrain probe: true when it met nothing.
  bool traceRayTerrain(Vec2 source, Vec2 direction, bool Droite);
  // The sight ray: true when an enemy is in sight.
  bool traceRayStick(Vec2 source, Vec2 direction);
  void ActiveAb();
  void cooldownAct();

  // What the direction rules read besides the bot's own flags.
  struct Situation {
    Vec2 d;                       // enemy body minus own body, metres
    bool own_grounded = false;    // DirectionHaut = 1
    bool enemy_grounded = false;
    float head_vx = 0;            // own head's horizontal velocity, metres per second
  };
  // The move direction the rules give (step 8 of a scan); `current` is kept where a rule says
  // "unchanged". Sets State on the terrain branches and may rotate `dir` (wander).
  Vec2 choose_direction(Vec2 current, const Situation& s);
  // The ability step: may schedule a release of the stick and jitter `direction`.
  void consider_ability(Vec2 d, Vec2& direction);

  bool wall_right() const { return DistSolDroite >= -0.1f && DistSolDroite <= 0.52f; }
  bool wall_left() const { return DistSolGauche >= -0.1f && DistSolGauche <= 0.52f; }
  // The memory flags of a scan (step 3), from the two probes' last findings.
  void remember_terrain();

 private:
  void apply_difficulty();
  Vec2 lava_right(const Situation& s) const;
  Vec2 lava_left(const Situation& s) const;
  Vec2 wander(Vec2 d);
  Vec2 no_sight(Vec2 current, const Situation& s);
  Vec2 ground_rules(Vec2 current, const Situation& s);
  void release_stick();
};

// Switches a fighter's bot on at a level (slot types 1, 2, 3 are levels 0, 1, 2), adding the
// component when the fighter has none. The caller switches human input off.
BotAi* enable_bot(PlayerDirection* fighter, int level);

}  // namespace hf
