// Small behaviours of the menu scene, each independent of the others: music holders that swap
// the menu music for a lobby track, a scrolling background, a safe-area fitter, a frame-rate
// display, a button that hides with another object, and components that only carry data for other code or for the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/screen.h"

namespace hf {

class GameManager;
struct AudioSource;
class BoxCollider2D;
struct TextRenderer;

// Swaps the menu music for the mini-games lobby track.
class MusicManager : public Behaviour<MusicManager> {
 public:
  Ref<AudioSource> audioSource, miniGameLobby;
  void start() override;
  void MiniGamesClicked();
};

// Swaps the menu music for the survival lobby track.
class SurvivalLobbyMusic : public Behaviour<SurvivalLobbyMusic> {
 public:
  Ref<AudioSource> audioSource, survivalLobby;
  void start() override;
  void SurvivalClicked();
};

// The survival track that also silences a second music source.
class Survival3Music : public Behaviour<Survival3Music> {
 public:
  Ref<AudioSource> audioSource, otherMus, survival3Music;
  Ref<GameManager> gmanag;
  void start() override;
  void SurvivalClicked();
};

// Moves its object left with the game clock and jumps back every 20 units.
class BackgroundScroller : public Behaviour<BackgroundScroller> {
 public:
  float scrollSpeed = 0;  // units per second
  Vec2 startPosition;
  void start() override;
  void update() override;
};

// Fits its rectangle to the screen's safe area (the part free of cut-outs).
class SafeAreaFitter : public Behaviour<SafeAreaFitter> {
 public:
  void awake() override;
  // The safe area in logical pixels: the whole output unless a test sets another for the life
  // of the engine (a desktop window has no cut-outs).
  static Rect safe_area();
  static void set_safe_area(std::function<Rect()> area);
};

// Shows the frame rate averaged over three frames.
class framePers : public Behaviour<framePers> {
 public:
  float FrameRate = 0;
  Ref<TextRenderer> TextFps;
  std::vector<float> avgFpsMemo = std::vector<float>(3, 0.0f);
  float avgFps = 0;
  int memoIndex = 0;
  void start() override;
  void update() override;
};

// Hides its own object once IndiCQuit is no longer active.
class removeQuitButton : public Behaviour<removeQuitButton> {
 public:
  Ref<GameObject> IndiCQuit;
  void update() override;
};

class testComponent : public Behaviour<testComponent> {
 public:
  Ref<BoxCollider2D> ownBoxCollider;
  void start() override;
};

// Data only, read by other code or by nothing.
class memb : public Behaviour<memb> {
 public:
  int num = 0;  // index of this preview part's character in the colour string
};
class AdBanner : public Behaviour<AdBanner> {
 public:
  int chanceAds = 0;
};
class ArmeBleu : public Behaviour<ArmeBleu> {
 public:
  int num = 0;
};
class ArmeRouge : public Behaviour<ArmeRouge> {
 public:
  int num = 0;
};
class ChangeStickman : public Behaviour<ChangeStickman> {
 public:
  Ref<GameObject> Stickman;
};
class testIcon : public Behaviour<testIcon> {
 public:
  Ref<GameObject> l1, l2;
};

}  // namespace hf
