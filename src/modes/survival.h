// The survival run: one player's fighter through a generated course of stairs, boosters and
// platforms, against enemy units that die, fade, come back stronger and are put back into play
// ahead of the player. Each kill scores; the run ends with the player's death, the best score
// is kept in the preference store, and once per run the player may continue by watching a
// rewarded advert.
#pragma once

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/component.h"
#include "platform/engine/random.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"
#include "weapons/effects/followers.h"

namespace hf {

class UnitLife;

namespace survival {

// One piece of the course: where its pivot goes (metres) and its turn about the screen axis.
struct Piece {
  enum Kind { UpStair, FlatStair, DownStair, Booster, Platform } kind;
  Vec2 at;
  float degrees = 0;
};

inline constexpr float kDepth = 6.1f;         // z of every piece
inline constexpr float kStairHeight = 1.5f;
inline constexpr float kStairStep = 17.66f;   // metres from one stair piece to the next
inline constexpr float kCourseEnd = 240;
inline constexpr float kRowHeight1 = 15, kRowHeight2 = 30;
inline constexpr float kBoosterTurn = 90;

// The course positions the generation leaves behind (the next piece of each pass).
struct Course {
  std::vector<Piece> pieces;  // the stair pass, then the platform pass, in placing order
  float next_stair = 0;
  float rows[3]{};
};
Course generate_course(Random& rng);

}  // namespace survival

class SurvivorMapGeneration : public Behaviour<SurvivorMapGeneration> {
 public:
  static constexpr float kScoreSetDelay = 0.1f;  // seconds
  static constexpr float kInitDelay = 0.5f;
  static constexpr float kReturnDelay = 1;       // seconds a revived unit waits off the field
  static constexpr float kReturnAhead[2] = {10, 20};  // metres ahead of the player it comes back
  static constexpr float kReturnHeight = 10;

  // Template names of the course pieces.
  std::string EscalierMonte, EscalierDescend, EscalierStable, Propulseur, Plateform;
  int TypeObject = 1;
  float profond = survival::kDepth;
  float escalierHauteur = survival::kStairHeight, escalieStablerHauteur = survival::kStairHeight;
  float separationEntreElement = survival::kStairStep;
  float separationEntreElement1 = 0, separationEntreElement2 = 0, separationEntreElement3 = 0;
  float separationHauteurElement1 = survival::kRowHeight1, separationHauteurElement2 = survival::kRowHeight2;
  int NumberReset = 1;
  int TimeRecord = 0;
  Ref<TextRenderer> score, highScore;   // running score and the best at the start, by the head
  Ref<UiText> scoreText, bestScoreText;  // the end of a run
  Ref<GameObject> replayButton, continueButton;
  bool RewardDisplay = false;
  std::vector<Ref<suiveur>> ScoreNav;
  // The enemy units that the field puts back into play.
  std::vector<Ref<UnitLife>> units;

  void start() override;
  void update() override;
  void fixed_update() override;

  void endGame();
  void Init();
  void ScoreSet();
  void ContinueAsked();
  void Replay();
  void add_points(int points);
  bool run_over() const { return over_; }

  // A rewarded advert was watched in a survival match: every run of the scene may continue and
  // every block spawner starts again.
  static void grant_continue();
  static float stored_best();

 private:
  void continue_run();
  void return_units();
  bool over_ = false;
  std::vector<double> off_since_;
};

class UnitLife : public Behaviour<UnitLife> {
 public:
  static constexpr float kReviveDelay = 2;  // seconds
  static constexpr float kDeadAlpha = 0.3f;
  static constexpr int kLastGrowingDeath = 99;
  static constexpr float kFirstShade = 0.2f, kNextShade = 0.1f;
  static constexpr float kGrowth[2] = {0.95f, 1.2f};

  Ref<CharHP> Life;
  Ref<PlayerDirection> AiDir;
  std::vector<Ref<Pied>> pieds;
  std::vector<Ref<Jambe>> jambes;
  std::vector<Ref<Equilibre>> corps;
  float MaxHp = 0.5f;
  float HpProgression = 0.005f;
  Ref<SurvivorMapGeneration> Joueur1Data;
  int Point = 1;
  int NumDeath = 1;
  Ref<GameManager> cor;
  Ref<GameObject> Manager;
  std::string special_part;  // the part that grows like the weapons

  void start() override;
  void fixed_update() override;
  void OnDeath();
  void OnRevive();

 private:
  void set_scripts(bool on);
};

// A pool of falling obstacle blocks, one switched on every fireTime seconds while active.
class Createrrain : public Behaviour<Createrrain> {
 public:
  Vec2 blocPoolPosition{10, 3};
  float fireTime = 10;  // seconds
  std::string bloc;     // the block template
  float MinPosition = 0, MaxPosition = 0;
  int pooledAmount = 3;
  float xpos = 0, ypos = 0;
  float hauteurObjectmin = 0, hauteurObjectmax = 0;
  float TimeDepartBloc = 0;  // seconds to the first block
  int mirroir = 0;
  std::vector<Ref<GameObject>> pool;
  bool active = true;

  void start() override;
  void CreaBlocs();
};

// A body part of the run: frozen while the run is over.
class skinad : public Behaviour<skinad> {
 public:
  Ref<GameManager> csf, csh;
  bool Player1 = false, AiPart = false;
  int layer = 0;
  int invincib = 0;
  Ref<Equilibre> csg;
  Ref<GameObject> Corps1, Corps2;
  Ref<PlayerDirection> FollowPlayer1;
  Ref<GameObject> Manager;
  float BonusScore = 0;

  void start() override;
};

}  // namespace hf
