// The shop panel (its four tabs, the backgrounds it sells and the timed reward buttons of its
// gold tab), the two menu backgrounds behind everything, and the main page's ways into the shop.
#include <string>

#include "assets/menu/menu_parts.h"
#include "core/service_texts.h"
#include "menu/menu_manager.h"
#include "menu/reward_buttons.h"
#include "menu/shop_menu.h"
#include "menu/small_parts.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

namespace {
// Waits of the reward buttons, in milliseconds.
constexpr float kWait25Ms = 10 * 60 * 1000.0f;
constexpr float kWait50Ms = 30 * 60 * 1000.0f;
constexpr float kWait75Ms = 60 * 60 * 1000.0f;
constexpr float kWait100Ms = 4 * 60 * 60 * 1000.0f;
// The int factors give 86,400 and the float factor makes it 86,400,000. A float of this size moves
// in steps of 8, so this value is exact, but a wait of an odd number of milliseconds would be
// rounded.
constexpr float kWaitSwapMs = 24 * 60 * 60 * 1000.0f;
constexpr float kClosedHeight = 800;  // the panel's local height while it is away
constexpr float kStarSize = 60;
constexpr float kCloudSpeed = 2;  // canvas units a second; the clouds jump back every 20

const Color kNight{0.13f, 0.16f, 0.27f, 1};
const Color kSunset{0.55f, 0.22f, 0.28f, 1};
const Color kSunsetGlow{0.98f, 0.55f, 0.25f, 1};
const Color kStarColour{1, 0.9f, 0.35f, 1};
const Color kHourglassColour{0.85f, 0.75f, 0.55f, 1};
const Color kOpaquePanel{0.1f, 0.12f, 0.2f, 1};

UiButton* button_of(GameObject* o) { return o->get_component<UiButton>(); }

// The button, its countdown under it, its hourglass beside it and its stars around it.
// The member itself sits on an object that stays active while the shop is closed, so that its
// wait is read at start and the main page's button locks with it.
template <class Member>
Member* reward_button(GameObject* page, GameObject* timers, const std::string& name, const std::string& text, Vec2 pos,
                      Vec2 tall_pos, float wait_ms, const char* key, int star_count,
                      std::function<void(Member&)> click) {
  // Member must offer ClickButton, Time, msToWait, storeKey, sablier, stars and star_table(),
  // since all of them are compiled in even for a type used with star_count 0.
  GameObject* holder =
      group(page, name + "Holder", at({0.5f, 0.5f}, pos, {300, 230}).set_portrait(at({0.5f, 0.5f}, tall_pos, {300, 230})));
  // The fields below are filled only after add_component has returned, so Member can't rely on
  // them in its constructor.
  auto* member = engine().create_object(name + "Timer", timers)->add_component<Member>();
  Ref<Member> m(member);
  GameObject* b = button(holder, name, text, at({0.5f, 1}, {0, -60}, {280, 110}), [m, click] {
    if (m) click(*m);
  });
  member->ClickButton = button_of(b);
  member->Time = label(holder, "Time", strings::kTextRewardReady, at({0.5f, 0}, {0, 40}, {300, 60}), 36);
  member->msToWait = wait_ms;
  // Each reward passes a key of its own; two members sharing one would share their stored waiting
  // time.
  member->storeKey = key;
  GameObject* glass = ui::make_image(b, "Sablier", at({0, 0.5f}, {0, 0}, {40, 60}), kHourglassColour,
                                     SpriteShape::Polygon);
  auto* gi = glass->get_component<UiImage>();
  // Two triangles that meet in the middle: across the top, down to the centre, across the bottom
  // and back to the centre, which is why (0, 0) appears twice.
  gi->points = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {0, 0}};
  gi->raycast_target = false;
  glass->transform().set_local_scale(Vec3{1, 0.62f, 1});
  member->sablier = glass;
  for (int k = 0; k < star_count; ++k) {
    // star_count must not exceed the size of the member's star table, which is indexed by k. With
    // 0 the loop is skipped and stars stays empty.
    const RewardStar& st = member->star_table()[static_cast<size_t>(k)];
    // Around the button, left to right along its top edge and down its sides.
    const float x = -130 + 260.0f * static_cast<float>(k) / static_cast<float>(std::max(star_count - 1, 1));
    // The x above spreads the stars evenly, with max() keeping a single star from dividing by
    // zero: three stars stand at -130, 0 and 130. Heights repeat in threes as 35, 60 and 85,
    // around the button's top edge at 55.
    const float y = 60 + 25.0f * static_cast<float>((k % 3) - 1);
    GameObject* s = ui::make_image(b, "Star" + std::to_string(k + 1), at({0.5f, 0.5f}, {x, y}, {kStarSize, kStarSize}),
                                   kStarColour, SpriteShape::Circle);
    s->get_component<UiImage>()->raycast_target = false;
    s->transform().set_local_scale(Vec3{st.rest, st.rest, 0});
    member->stars.push_back(s);
  }
  return member;
}

GameObject* tab_page(GameObject* panel, const char* name) {
  GameObject* p = group(panel, name, UiRect::stretch(60));
  p->set_active(false);
  return p;
}

// In a wide window the four gold rewards stand 320 apart from x = -480 to 480, with holders 300
// wide. In a portrait window they form two rows of two at y = 420 and 80. The token swap sits
// below them in both shapes.
void build_gold_tab(GameObject* page, GameObject* timers, GameObject* main_page) {
  const std::string plus = strings::kTextRewardPrefix, gold = strings::kTextRewardSuffix;
  reward_button<TwentyFiveReward>(page, timers, "Reward25", plus + "25" + gold, {-480, 110}, {-220, 420}, kWait25Ms,
                                  strings::kKeyRewardTime25, 3, [](TwentyFiveReward& r) { r.Click(); });
  reward_button<FiftyReward>(page, timers, "Reward50", plus + "50" + gold, {-160, 110}, {220, 420}, kWait50Ms, strings::kKeyRewardTime50,
                             6, [](FiftyReward& r) { r.Click(); });
  reward_button<SeventyFiveReward>(page, timers, "Reward75", plus + "75" + gold, {160, 110}, {-220, 80}, kWait75Ms,
                                   strings::kKeyRewardTime75, 9, [](SeventyFiveReward& r) { r.Click(); });
  // The caption says 50, here and on the main page; the 100 in the names does not give the amount
  // shown. This member is started by ButtonClicked instead of Click.
  auto* hundred = reward_button<HundredReward>(page, timers, "Reward100", plus + "50" + gold, {480, 110}, {220, 80}, kWait100Ms,
                                               strings::kKeyRewardTime100, 12,
                                               [](HundredReward& r) { r.ButtonClicked(); });
  hundred->buttonText = label(hundred->ClickButton->game_object(), "ClicksLeft", strings::kTextRewardFresh,
                              at({1, 1}, {-10, 5}, {70, 50}), 36, kGoldColour);
  // The same reward on the main page, locked and opened together with the shop's.
  Ref<HundredReward> h(hundred);
  // Made here because it needs the member just created: both buttons call the same ButtonClicked,
  // and the member is given both so that it can lock them together.
  GameObject* main_button = button(main_page, "Reward100Main", plus + "50" + gold,
                                   at({1, 0}, {-300, 170}, {320, 110}).set_portrait(at({1, 0}, {-250, 150}, {320, 110})),
                                   [h] {
                                     if (h) h->ButtonClicked();
                                   });
  hundred->ClickButtonMainMenu = button_of(main_button);
  reward_button<TokenSwapTimer>(page, timers, "TokenSwap", strings::kTextTokenSwap, {0, -190}, {0, -260}, kWaitSwapMs,
                                strings::kKeyTokenSwapTime, 0, [](TokenSwapTimer& r) { r.pressedAfterReward(); });
}

void build_backgrounds_tab(GameObject* page, ShopMenu& shop) {
  Ref<ShopMenu> s(&shop);
  GameObject* night = button(page, "BackgroundDefault", strings::kTextBackgroundDefault,
                             at({0.5f, 0.5f}, {-250, 0}, {380, 260}).set_portrait(at({0.5f, 0.5f}, {0, 250}, {380, 260})),
                             [s] {
                               if (s) s->BackgroundDefaultSelected();
                             });
  // A lighter night than the background itself, so the choice shows on the dark panel.
  night->get_component<UiImage>()->color = Color{0.3f, 0.38f, 0.62f, 1};
  // The default background is the one showing at the start (build_shop_page hides the other), so
  // its button begins disabled as the current choice.
  night->get_component<UiButton>()->interactable = false;
  shop.defaultBackgroundButton = button_of(night);
  GameObject* two = button(page, "BackgroundTwo", strings::kTextBackgroundTwo,
                           at({0.5f, 0.5f}, {250, 0}, {380, 260}).set_portrait(at({0.5f, 0.5f}, {0, -150}, {380, 260})),
                           [s] {
                             if (s) s->BackgroundTwoSelected();
                           });
  shop.backTwoButton = button_of(two);
  GameObject* swatch = ui::make_image(two, "Swatch", UiRect::stretch(14), kSunsetGlow, SpriteShape::RoundedBox);
  swatch->get_component<UiImage>()->raycast_target = false;
  // The swatch was added after the button's text and would cover it; as first child it is drawn
  // beneath.
  swatch->transform().set_sibling_index(0);
  shop.back2I = swatch->get_component<UiImage>();
  // Hangs just below the button, from 5 to 75 units under its lower edge, and takes no taps, so
  // the button itself remains the only thing to click.
  GameObject* buy = ui::make_image(two, "Buy", at({0.5f, 0}, {0, -40}, {300, 70}), kLockColour, SpriteShape::RoundedBox);
  buy->get_component<UiImage>()->raycast_target = false;
  // Built from the constant in ShopMenu, so that the shown price can't drift from it.
  label(buy, "Price", std::string(strings::kTextBuyPrefix) + std::to_string(ShopMenu::kBackgroundTwoPrice),
        UiRect::stretch(), 36, kGoldColour);
  shop.buy2 = buy;
}

// Lean turns the body and is added to both arms, while the legs keep their angles: with 10 the
// arms are at -30 and 50, with -10 at -50 and 30, which makes the two figures mirror images.
GameObject* stick_figure(GameObject* canvas, const char* name, Vec2 anchor, Vec2 pos, float lean) {
  GameObject* f = group(canvas, name, at(anchor, pos, {160, 320}));
  const Color c{0.3f, 0.36f, 0.55f, 1};
  auto part = [&](const char* n, Vec2 p, Vec2 size, SpriteShape shape, float turn) {
    GameObject* o = ui::make_image(f, n, at({0.5f, 0.5f}, p, size), c, shape);
    o->get_component<UiImage>()->raycast_target = false;
    o->transform().set_local_rotation(turn);
  };
  part("Head", {0, 120}, {70, 70}, SpriteShape::Circle, 0);
  part("Body", {0, 20}, {26, 130}, SpriteShape::Capsule, lean);
  part("LegL", {-22, -95}, {22, 120}, SpriteShape::Capsule, -15);
  part("LegR", {22, -95}, {22, 120}, SpriteShape::Capsule, 15);
  part("ArmL", {-40, 40}, {20, 100}, SpriteShape::Capsule, -40 + lean);
  part("ArmR", {40, 40}, {20, 100}, SpriteShape::Capsule, 40 + lean);
  return f;
}
}  // namespace

// mm.MainPage should be filled before this call, since its first page receives the shop button and
// the second reward button; with an empty list they go on the canvas itself. ShopMenu sits on the
// canvas and not on the panel, so hiding the panel does not switch it off.
void build_shop_page(GameObject* canvas, MenuManager& mm) {
  auto* shop = canvas->add_component<ShopMenu>();
  shop->mm = &mm;
  Ref<ShopMenu> s(shop);

  // The two backgrounds and the default one's figures, behind every page.
  GameObject* night = ui::make_image(canvas, "BackgroundDefault", UiRect::stretch(), kNight);
  night->get_component<UiImage>()->raycast_target = false;
  GameObject* sunset = ui::make_image(canvas, "BackgroundTwo", UiRect::stretch(), kSunset);
  sunset->get_component<UiImage>()->raycast_target = false;
  GameObject* glow = ui::make_image(sunset, "Sun", at({0.5f, 0}, {0, 60}, {700, 700}), kSunsetGlow, SpriteShape::Circle);
  glow->get_component<UiImage>()->raycast_target = false;
  // Bands of cloud drifting slowly left across the sunset.
  GameObject* clouds = group(sunset, "Clouds", UiRect::stretch());
  for (int k = 0; k < 4; ++k) {
    GameObject* c = ui::make_image(clouds, "Cloud" + std::to_string(k + 1),
                                   at({0.25f * static_cast<float>(k) + 0.1f, 0.75f - 0.12f * static_cast<float>(k % 2)},
                                      {0, 0}, {360, 46}),
                                   Color{1, 0.8f, 0.6f, 0.35f}, SpriteShape::Capsule);
    c->get_component<UiImage>()->raycast_target = false;
  }
  clouds->add_component<BackgroundScroller>()->scrollSpeed = kCloudSpeed;
  sunset->set_active(false);
  GameObject* left = stick_figure(canvas, "StixLeft", {0, 0}, {130, 200}, 10);
  GameObject* right = stick_figure(canvas, "StixRight", {1, 0}, {-130, 200}, -10);
  int index = 1;  // just above the backdrop
  // The four were added at the end of the canvas; this moves them to places 1 to 4, with the
  // figures over both backgrounds. Index 0 has to be the backdrop already, and the order in the
  // list is the drawing order.
  for (GameObject* o : {night, sunset, left, right}) o->transform().set_sibling_index(index++);
  shop->backgroundDefault = night;
  shop->backgroundTwo = sunset;
  shop->stixLeft = left;
  shop->stixRight = right;

  GameObject* main_page = mm.MainPage.empty() ? canvas : mm.MainPage.front().get();
  button(main_page, "ShopButton", strings::kTextShop,
         at({0, 0}, {300, 170}, {320, 110}).set_portrait(at({0, 0}, {250, 150}, {320, 110})), [s] {
    if (s) s->ShowShopMenu();
  });

  GameObject* panel = ui::make_panel(
      canvas, "ShopPanel", at({0.5f, 0.5f}, {0, -20}, {1500, 860}).set_portrait(at({0.5f, 0.5f}, {0, 40}, {1040, 1400})),
      kOpaquePanel);
  // Parks the panel above its place, at the height it has while closed; its rectangle still says
  // where it rests when local y is 0.
  panel->transform().set_local_position(Vec3{0, kClosedHeight, 0});
  panel->set_active(false);
  shop->shopMenu = panel;
  shop->shopText = label(panel, "ShopTitle", strings::kTextShopTitles[0], at({0.5f, 1}, {0, -60}, {900, 80}), 60,
                         kGoldColour);
  button(panel, "ShopClose", strings::kTextShopClose, at({1, 1}, {-60, -60}, {80, 80}), [s] {
    if (s) s->HideShopMenu();
  });
  using Tab = void (ShopMenu::*)();
  // These tabs, tab_buttons and the tab captions are matched by index, so all three have to be
  // reordered together.
  const Tab tabs[4] = {&ShopMenu::ShowCoinsMenu, &ShopMenu::ShowBackgroundsMenu, &ShopMenu::ShowSocialMenu,
                       &ShopMenu::ShowOtherGamesMenu};
  Ref<GameObject>* tab_buttons[4] = {&shop->coinsButton, &shop->backsButton, &shop->socialButton,
                                     &shop->otherGameButton};
  // The tab row hangs under the panel: the chosen tab sits at height 0, the others 25 higher.
  GameObject* row = group(panel, "Tabs", at({0.5f, 0}, {0, -40}, {1400, 90}).set_portrait(at({0.5f, 0}, {0, -40}, {1040, 90})));
  // Centres are -525, -175, 175 and 525 with 20 between the buttons; in a portrait window they are
  // -390, -130, 130 and 390 with 10 between them.
  for (int k = 0; k < 4; ++k) {
    // Copied so that the handler keeps the member pointer by value; the tabs array is gone once
    // this function returns.
    const Tab fn = tabs[k];
    GameObject* b = button(row, std::string("Tab") + std::to_string(k + 1), strings::kTextShopTabs[k],
                           at({0.5f, 0.5f}, {-525 + 350.0f * static_cast<float>(k), 0}, {330, 80})
                               .set_portrait(at({0.5f, 0.5f}, {-390 + 260.0f * static_cast<float>(k), 0}, {250, 80})),
                           [s, fn] {
                             if (s) (s.get()->*fn)();
                           });
    // Only the offset from the button's rectangle is set, so x stays 0. The first tab starts as
    // the chosen one, to agree with the title above and the page opened below.
    b->transform().set_local_position(Vec3{0, k == 0 ? 0.0f : 25.0f, 0});
    if (auto* t = b->get_component_in_children<UiText>()) t->font_size = 28;
    *tab_buttons[k] = b;
  }
  shop->coinsMenu = tab_page(panel, "CoinsMenu");
  shop->coinsMenu->set_active(true);
  shop->backgroundsMenu = tab_page(panel, "BackgroundsMenu");
  shop->socialMenu = tab_page(panel, "SocialMenu");
  shop->otherGamesMenu = tab_page(panel, "OtherGamesMenu");
  build_gold_tab(shop->coinsMenu.get(), group(canvas, "RewardTimers", UiRect::stretch()), main_page);
  build_backgrounds_tab(shop->backgroundsMenu.get(), *shop);
  label(shop->socialMenu.get(), "Social", strings::kTextShopTitles[2], at({0.5f, 0.5f}, {0, 0}, {900, 80}), 48);
  label(shop->otherGamesMenu.get(), "OtherGames", strings::kTextOtherGames, at({0.5f, 0.5f}, {0, 0}, {1100, 80}), 44);
}

}  // namespace hf::assets::menu
