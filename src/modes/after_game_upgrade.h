// The after-match panel: gold total, the gold and experience gained, the level and its bar and
// the level-up notice, each shown on its own delay so that the payout plays out over about
// 2.5 s; and the tournament progress slider that glides from the old round to the new one.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics.h"

namespace hf {

// A shown text and its outline copy: each write sets the first and copies it into the second.
using TextPair = std::array<Ref<UiText>, 2>;
void set_text(TextPair& pair, const std::string& text);
void set_text_active(TextPair& pair, bool on);

class AfterGameUpgrade : public Behaviour<AfterGameUpgrade> {
 public:
  TextPair addGold, Golds, MoalGolds, addExp, Exp;
  // Entry 0 the level-up notice, entries 2 and 3 the new level's text and its copy.
  Ref<GameObject> levelUpNotice;
  TextPair levelUpText;
  Ref<UiImage> LevelBar;
  std::vector<Ref<SpriteRenderer>> firstPlan, seconPlan;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> coin, levelUpSound;
  Ref<GameObject> wifiWarning;
  std::array<Ref<GameObject>, 2> coinsType;

  Ref<GameManager> Gmanag;
  int levelNext = 0;
  int expNextLevelTot = 0, expLastLevelTot = 0;

  void awake() override;

  void GoldF(int value);
  void GoldM(int value);
  void addGoldF(int value);
  void soundCoin();
  void timeAff();
  void addExpF(int value);
  void timeAffExp();
  void ExpF(int value);
  void changeLevel();
  void LevelUp(int newLevel);
  void activateLevelUp();
  void levelCalc(int level, int exp);
};

// The tournament progress slider.
class essergorp : public Behaviour<essergorp> {
 public:
  Ref<UiImage> slider;  // its fill shows val over the five rounds of a stage
  TextPair TE;
  float val = 0, NewVVal = 0;
  bool application = false;
  float value = 0;  // the slider's value

  void activate(float val, float newVal);
  void fixed_update() override;
};

// Markers and the bullet list of the match scene.
class Effacable : public Behaviour<Effacable> {};
class BulletGame : public Behaviour<BulletGame> {
 public:
  std::vector<Ref<GameObject>> bullet;
  Ref<GameManager> GameManag;
  void start() override;
};

}  // namespace hf
