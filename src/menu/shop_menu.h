// The main menu's shop panel: it slides in and out, switches between its four tabs, and sells
// and selects the menu's background (the default one always, the second for 500 gold once).
#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class MenuManager;
struct UiButton;
struct UiImage;
struct UiText;

class ShopMenu : public Behaviour<ShopMenu> {
 public:
  static constexpr int kBackgroundTwoPrice = 500;

  Ref<MenuManager> mm;
  Ref<GameObject> shopMenu;
  Ref<GameObject> coinsMenu, backgroundsMenu, socialMenu, otherGamesMenu;
  Ref<GameObject> coinsButton, backsButton, socialButton, otherGameButton;
  Ref<UiText> shopText;
  Ref<GameObject> backgroundDefault, backgroundTwo;
  Ref<GameObject> stixLeft, stixRight;
  Ref<UiButton> defaultBackgroundButton, backTwoButton;
  Ref<UiImage> back2I;
  Ref<GameObject> buy2;
  std::vector<bool> Backs;
  int numBG = 2;
  int uNumBG = 1;
  int sel = 0;

  void start() override;

  void ShowShopMenu();
  void HideShopMenu();
  void ShowCoinsMenu() { show_tab(0); }
  void ShowBackgroundsMenu() { show_tab(1); }
  void ShowSocialMenu() { show_tab(2); }
  void ShowOtherGamesMenu() { show_tab(3); }
  void BackgroundDefaultSelected();
  void BackgroundTwoSelected();
  void LoadBackgrounds();

 private:
  void show_tab(int tab);
  void show_background_two();
};

}  // namespace hf
