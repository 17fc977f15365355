/*
 * Exercises the shared weapon controllers through small controllers defined here, without the real
 * kit templates. A test builds a bare body under a fighter, fills in the controller's fields,
 * binds it with InitWeapon and then steps it with hold(), release() or steps(). Recorder abilities
 * note each start, so a test can tell which ability ran, for how long and for which team. Fields
 * that are read at binding or at start must be set before InitWeapon.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/layers.h"
#include "platform/engine/random.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

// An ability that only records how it was started.
struct Recorder : BehaviourOf<Recorder, KitAbility> {
  std::vector<int> durations;  // timeAb of each start
  // -1 means never started, since variants and teams count from 0.
  int variant = -1, team = -1;
  void activated(int timeAb, PlayerDirection* owner, int numAbility, int TeamAb) override {
    begin(timeAb, owner, numAbility, TeamAb);
    durations.push_back(timeAb);
    variant = numAbility;
    team = TeamAb;
  }
  void fixed_update() override { count_step(); }
};

// A ranged kit: a power on release and the constant shot while the stick is held.
struct RangedCont : BehaviourOf<RangedCont, WeaponController> {
  Ref<Recorder> power;
  void fixed_update() override {
    count_down();
    take_direction();
    arm_and_fire(0);
    // The constant shot does not depend on the power's cooldown: the test below has it shooting
    // while TimeAbilityActive is still above 100.
    constant_shot();
  }
  // numAbility picks the cooldown and the duration out of weapData, so with {30} and {500} ability
  // 0 runs 30 steps and blocks the next power for 500.
  void activePower(int numAbility, int) override {
    start_cooldown(numAbility);
    fire(power.get(), numAbility);
  }
};

// A kit that loads one of three abilities at random and shows it by a palette colour.
struct DrawCont : BehaviourOf<DrawCont, WeaponController> {
  // One index, AbilityActive, selects the ability here, its colour in the palette and its entries
  // in weapData, so these lists must keep the same order.
  std::array<Ref<Recorder>, 3> Abilities;
  // May stay null; the ready colour then comes from weapData.
  const ColorSheme* colSch = nullptr;
  Ref<SpriteRenderer> sp;
  void start() override {
    WeaponController::start();
    // sp is used without a check, so a test must set it before start() runs.
    sp->color = ready_colour(colSch);
  }
  void fixed_update() override {
    // count_down() returns true on the step the cooldown ends. The next ability is drawn by then,
    // so the colour already shows the new one.
    if (count_down()) sp->color = ready_colour(colSch);
    take_direction();
    arm_and_fire(AbilityActive);
  }
  void activePower(int numAbility, int) override {
    start_cooldown(numAbility);
    // Stays black through the cooldown, until fixed_update() puts the ready colour back.
    sp->color = Color::black();
    fire(Abilities[static_cast<size_t>(numAbility)].get(), numAbility);
  }
};

// A kit held by joints of its own, with a second body beside it.
struct TwoHandCont : BehaviourOf<TwoHandCont, WeaponController> {
  // The tests using this kit look only at binding and slot claims, so its power does nothing.
  void activePower(int, int) override {}
};

// A kit of the shared controller with nothing of its own.
struct PlainKit : BehaviourOf<PlainKit, KitController> {};

struct KitSeamsTest : hf::testing::WeaponFixture {
  // A small kit body under the owner's object carrying controller C, built as a template would.
  template <class C>
  C* bare_kit(PlayerDirection* owner) {
    Engine::BuildScope scope(*eng);
    GameObject* root = eng->create_object("Kit", owner->game_object());
    // Only a starting value: InitWeapon moves the kit to its own team's layer, which the test with
    // both hands checks for team 1.
    root->set_layer(layers::kTeamWeapon[0]);
    root->add_component<Rigidbody2D>()->set_mass(0.2f);
    root->add_component<CircleCollider2D>()->set_radius(0.1f);
    return root->add_component<C>();
  }
  template <class A>
  A* ability_on(GameObject* o) {
    Engine::BuildScope scope(*eng);
    auto* a = o->add_component<A>();
    // An ability is idle while disabled; left enabled, it would count steps before its first
    // start.
    a->set_enabled(false);
    return a;
  }
};

}  // namespace

TEST_F(KitSeamsTest, TheConstantShotRepeatsWhileTheStickIsHeldAndWaitsForTheStartDelayOnly) {
  PlayerDirection* owner = still_fighter(0, 2);
  auto* kit = bare_kit<RangedCont>(owner);
  // The cooldown of 500 steps is long enough that the last part of the test still runs inside it.
  WeaponData data{{30}, {500}, {Color::white()}};
  kit->weapData = &data;
  kit->TimeRepeatShoot = 7;
  auto* shot = ability_on<Recorder>(kit->game_object());
  kit->power = ability_on<Recorder>(kit->game_object());
  kit->ConstantShot = shot;
  // The arguments are the limb's body, the variant, the owner, the team and the body slot code.
  // Variant 3 and team 2 differ so that the checks on the recorder can tell them apart.
  kit->InitWeapon(owner->mainsR[0].get(), 3, owner, 2, 0);
  // Held from the first step: the first shot comes on step 100, when the start delay is over.
  std::vector<int> shot_steps;
  for (int step = 1; step <= 120; ++step) {
    // Comparing the number of starts around a single step gives the exact step of each shot.
    const size_t before = shot->durations.size();
    hold(owner, {0.1f, 0}, 1);  // any push off centre, too short to arm
    if (shot->durations.size() > before) shot_steps.push_back(step);
  }
  EXPECT_EQ(shot_steps, (std::vector<int>{100, 107, 114}));
  // The duration of 10 is the controller's own for a constant shot; weapData holds only the
  // power's 30.
  EXPECT_EQ(shot->durations, (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(shot->variant, 3) << "the kit's variant";
  EXPECT_EQ(shot->team, 2);
  // At rest nothing is shot; the release fires the power, not a constant shot.
  hold(owner, {1, 0}, 1);
  // Read after the push, because that push is step 121 and a shot falls due on it (114 + 7).
  const size_t held = shot->durations.size();
  release(owner, 20);
  EXPECT_EQ(shot->durations.size(), held);
  EXPECT_EQ(kit->power->durations, (std::vector<int>{30}));
  // During the power's cooldown, a held stick shoots at once (the count ran on) and then every 7.
  ASSERT_GT(kit->TimeAbilityActive, 100);
  // Eight steps hold two shots: one on the first step and one 7 steps later, on the eighth.
  hold(owner, {0, -1}, 8);
  EXPECT_EQ(shot->durations.size(), held + 2);
}

TEST_F(KitSeamsTest, ARandomKitDrawsItsNextAbilityOnlyWhenTheCooldownEndsAndShowsItsColour) {
  // A fixed seed makes the draws the same on each run, so the tolerances below cannot fail by
  // chance.
  rng().set_seed(7);
  const ColorSheme palette{{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}}};
  PlayerDirection* owner = still_fighter(0, 0);
  auto* kit = bare_kit<DrawCont>(owner);
  // The weapon data colours are all white, so a match with red, green or blue proves that the
  // palette takes precedence.
  WeaponData data{{1, 1, 1}, {3, 3, 3}, {Color::white(), Color::white(), Color::white()}};
  kit->weapData = &data;
  kit->drawnAbilities = 3;
  kit->colSch = &palette;
  for (auto& a : kit->Abilities) a = ability_on<Recorder>(kit->game_object());
  {
    Engine::BuildScope scope(*eng);
    kit->sp = kit->game_object()->add_component<SpriteRenderer>();
  }
  kit->InitWeapon(owner->mainsR[0].get(), 0, owner, 0, 0);
  // Waits out the start delay, during which a push would not arm.
  release(owner, hf::testing::kKitStartSteps);
  std::array<int, 3> drawn{};
  int repeats = 0, draws = 0;
  // One cycle takes 5 steps: a push that arms, a release that fires and sets the cooldown to 3,
  // two steps down to 1, and a last one to 0 that draws the next ability.
  for (; draws < 1500; ++draws) {
    const int loaded = kit->AbilityActive;
    ASSERT_GE(loaded, 0);
    ASSERT_LT(loaded, 3);
    ASSERT_EQ(kit->sp->color, palette.Colors[static_cast<size_t>(loaded)]) << "the loaded ability's colour";
    hold(owner, {1, 0}, 1);
    release(owner);
    ASSERT_EQ(kit->Abilities[static_cast<size_t>(loaded)]->durations.size(), drawn[static_cast<size_t>(loaded)] + 1u)
        << "the release fires the loaded ability";
    ++drawn[static_cast<size_t>(loaded)];
    // Steps of the cooldown: the loaded ability stays until the step it ends.
    EXPECT_EQ(kit->TimeAbilityActive, 3);
    release(owner, 2);
    EXPECT_EQ(kit->AbilityActive, loaded);
    EXPECT_EQ(kit->sp->color, Color::black());
    release(owner);
    EXPECT_EQ(kit->TimeAbilityActive, 0);
    repeats += kit->AbilityActive == loaded;
  }
  // Each ability is expected about 500 times in 1500; the tolerance of 0.05 allows 425 to 575. A
  // draw that ruled out the last ability would bring repeats to 0 and fail the next check.
  for (int n : drawn) EXPECT_NEAR(n / 1500.0, 1 / 3.0, 0.05);
  EXPECT_NEAR(repeats / 1500.0, 1 / 3.0, 0.05) << "the same ability may come twice in a row";
}

TEST_F(KitSeamsTest, WithoutAPaletteTheReadyColourIsTheWeaponDataColour) {
  PlayerDirection* owner = still_fighter(0, 0);
  auto* kit = bare_kit<DrawCont>(owner);
  WeaponData data{{1, 1}, {3, 3}, {Color{0.5f, 0, 0}, Color{0, 0.5f, 0}}};
  kit->weapData = &data;
  kit->drawnAbilities = 2;
  {
    Engine::BuildScope scope(*eng);
    kit->sp = kit->game_object()->add_component<SpriteRenderer>();
  }
  kit->InitWeapon(owner->mainsR[0].get(), 0, owner, 0, 0);
  // One step is enough, since the colour is set at start and does not wait for the start delay.
  // The expected entry follows AbilityActive, so the check holds whichever ability was drawn.
  steps(1);
  EXPECT_EQ(kit->sp->color, data.col[static_cast<size_t>(kit->AbilityActive)]);
}

TEST_F(KitSeamsTest, AKitOnBothHandsHoldsEachWithItsOwnJointAndPutsItsSecondBodyOnTheTeamLayer) {
  PlayerDirection* owner = still_fighter(0, 1);
  auto* kit = bare_kit<TwoHandCont>(owner);
  HingeJoint2D* first = nullptr;
  DistanceJoint2D* second = nullptr;
  GameObject* blade = nullptr;
  {
    Engine::BuildScope scope(*eng);
    first = kit->game_object()->add_component<HingeJoint2D>();
    // The second blade is a sibling of the kit, not a child, so it has to be named in layerParts
    // to get the team's layer.
    blade = eng->create_object("SecondBlade", owner->game_object());
    blade->set_layer(layers::kTeamWeapon[0]);
    blade->add_component<Rigidbody2D>();
    second = blade->add_component<DistanceJoint2D>();
  }
  kit->initShape.claim = SlotClaim::BothHands;
  // Each joint is paired with its own limb. InitWeapon is given only the first hand, yet the
  // second joint must end up on the second hand.
  kit->limbJoints = {{Ref<Joint2D>(first), OwnerLimb::Hand1}, {Ref<Joint2D>(second), OwnerLimb::Hand2}};
  kit->layerParts = {Ref<GameObject>(blade)};
  kit->InitWeapon(owner->mainsR[0].get(), 0, owner, 1, 0);
  steps(1);
  // A refused kit would have been removed by now, so the test stops here before using the raw
  // joint pointer that belonged to it.
  ASSERT_TRUE(kit->game_object());
  EXPECT_EQ(first->connected_body(), owner->mainsR[0].get());
  EXPECT_EQ(second->connected_body(), owner->mainsR[1].get());
  EXPECT_TRUE(owner->main1eq && owner->main2eq);
  EXPECT_EQ(kit->game_object()->layer(), layers::kTeamWeapon[1]);
  EXPECT_EQ(blade->layer(), layers::kTeamWeapon[1]);
}

TEST_F(KitSeamsTest, SlotClaimsByCodeAndTheFixedClaimsOfKitsThatIgnoreTheCode) {
  using C = SlotClaim;
  struct Case {
    C claim;
    int code;
    std::array<bool, 4> before;  // first hand, second hand, first foot, second foot
    // Whether the kit's object still exists one step after binding.
    bool kept;
    std::array<bool, 4> after;
  };
  // By code, 0 to 3 claim a single slot, 4 both hands and 5 both feet; 6 and -1 are refused. The
  // other claims ignore the code: BothHands with code 2 still takes the hands. EitherHandFirst is
  // refused when the second hand is taken, though it would claim only the first. FirstFootNone
  // needs the first foot free but marks nothing. In each refused case the slots stay as they were.
  const Case cases[] = {
      {C::ByCode, 0, {0, 0, 0, 0}, true, {1, 0, 0, 0}},
      {C::ByCode, 1, {1, 0, 0, 0}, true, {1, 1, 0, 0}},
      {C::ByCode, 3, {0, 0, 1, 0}, true, {0, 0, 1, 1}},
      {C::ByCode, 4, {0, 0, 0, 0}, true, {1, 1, 0, 0}},
      {C::ByCode, 4, {0, 1, 0, 0}, false, {0, 1, 0, 0}},
      {C::ByCode, 5, {0, 0, 0, 1}, true, {0, 0, 1, 1}},  // refused on the first foot only
      {C::ByCode, 5, {0, 0, 1, 0}, false, {0, 0, 1, 0}},
      {C::ByCode, 6, {0, 0, 0, 0}, false, {0, 0, 0, 0}},
      {C::ByCode, -1, {0, 0, 0, 0}, false, {0, 0, 0, 0}},
      {C::BothHands, 2, {0, 0, 0, 0}, true, {1, 1, 0, 0}},
      {C::BothHands, 0, {0, 1, 0, 0}, false, {0, 1, 0, 0}},
      {C::EitherHandFirst, 1, {0, 0, 0, 0}, true, {1, 0, 0, 0}},
      {C::EitherHandFirst, 0, {0, 1, 0, 0}, false, {0, 1, 0, 0}},
      {C::FirstFootNone, 2, {1, 1, 0, 1}, true, {1, 1, 0, 1}},
      {C::FirstFootNone, 2, {0, 0, 1, 0}, false, {0, 0, 1, 0}},
  };
  float x = -20;
  for (const Case& c : cases) {
    // Fighters stand 2.5 apart, from x = -17.5 to 17.5 over the 15 cases.
    PlayerDirection* owner = still_fighter(x += 2.5f, 0);
    owner->main1eq = c.before[0];
    owner->main2eq = c.before[1];
    owner->pied1eq = c.before[2];
    owner->pied2eq = c.before[3];
    auto* kit = bare_kit<TwoHandCont>(owner);
    kit->initShape.claim = c.claim;
    kit->InitWeapon(owner->mainsR[0].get(), 0, owner, 0, c.code);
    // Taken before the step that removes a refused kit, so that it can be tested afterwards.
    Ref<GameObject> object = kit->game_object();
    steps(1);
    const std::array<bool, 4> after{owner->main1eq, owner->main2eq, owner->pied1eq, owner->pied2eq};
    EXPECT_EQ(static_cast<bool>(object), c.kept) << static_cast<int>(c.claim) << " code " << c.code;
    EXPECT_EQ(after, c.after) << static_cast<int>(c.claim) << " code " << c.code;
  }
}

TEST_F(KitSeamsTest, TheSharedControllerPushesItsBodyAsItsHandlingSays) {
  // Without gravity, the speed the body gains comes from the kit's push alone.
  Physics2D::set_gravity({0, 0});
  struct Case {
    Handling handling;
    float speed;  // m/s gained in one step by a free 0.5 kg body, stick (0, 1), factor 100
  };
  float x = -20;
  // PerStep scales the force by the step time as well: 100 * 0.02 = 2 N for 0.02 s on 0.5 kg gives
  // 0.08 m/s. PerForce applies the full 100 N, which gives 4 m/s.
  for (Case c : {Case{Handling::PerStep, 100 * 0.02f * 0.02f / 0.5f}, Case{Handling::PerForce, 100 * 0.02f / 0.5f},
                 Case{Handling::None, 0}}) {
    PlayerDirection* owner = still_fighter(x += 4, 0);
    auto* kit = bare_kit<PlainKit>(owner);
    kit->InitWeapon(owner->mainsR[0].get(), 0, owner, 0, 0);
    Rigidbody2D* free_body = nullptr;
    {
      Engine::BuildScope scope(*eng);
      GameObject* o = eng->create_object("Free", nullptr);
      o->transform().set_position(Vec3{x, 40, 0});
      free_body = o->add_component<Rigidbody2D>();
      free_body->set_mass(0.5f);
      o->add_component<CircleCollider2D>()->set_radius(0.1f);
    }
    // Replaces the kit's own body after binding. The loose body hangs on no joint, so nothing but
    // the push changes its speed.
    kit->Rb = free_body;
    kit->maniement = 100;
    kit->handling = c.handling;
    // A step at rest must add no speed. The push on the next step is only the second of the kit's
    // life, so handling does not wait for the start delay.
    steps(1);
    hold(owner, {0, 1}, 1);
    EXPECT_NEAR(free_body->velocity().y, c.speed, 0.001f) << static_cast<int>(c.handling);
    EXPECT_NEAR(free_body->velocity().x, 0, 0.001f);
  }
}

TEST_F(KitSeamsTest, TheSharedControllerTintsByTeamOrAbilityAndFiresTheLoadedAbilityWhenItSaysSo) {
  const ColorSheme teams{{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}, Color{1, 1, 0}}};
  // The two abilities differ in duration, cooldown and colour, so each check below shows which
  // index was used.
  WeaponData data{{5, 6}, {20, 30}, {Color{0.1f, 0.1f, 0.1f}, Color{0.2f, 0.2f, 0.2f}}};
  struct Case {
    int team;
    bool by_team;
    bool loaded;
    int fired;     // the ability the release runs, with AbilityActive 1
    Color ready;   // the tint at start and at the cooldown's end
  };
  float x = -20;
  // In the first case AbilityActive is 1 but ability 0 runs, because firesLoaded is false; the
  // tint is the palette's entry for team 2, blue. The last case has no team palette, so its tint
  // is weapData's colour for ability 1.
  for (Case c : {Case{2, true, false, 0, Color{0, 0, 1}}, Case{3, true, true, 1, Color{1, 1, 0}},
                 Case{1, false, true, 1, Color{0.2f, 0.2f, 0.2f}}}) {
    SCOPED_TRACE(c.team);
    PlayerDirection* owner = still_fighter(x += 4, c.team);
    auto* kit = bare_kit<PlainKit>(owner);
    SpriteRenderer* sp = nullptr;
    {
      Engine::BuildScope scope(*eng);
      sp = kit->game_object()->add_component<SpriteRenderer>();
    }
    kit->weapData = &data;
    kit->sp = {Ref<SpriteRenderer>(sp)};
    kit->cooldownTint = Color::black();
    kit->colTeamIndic = c.by_team ? &teams : nullptr;
    kit->firesLoaded = c.loaded;
    // Set by hand and not drawn: it is still 1 at the cooldown's end, where the last case expects
    // the colour of ability 1 again.
    kit->AbilityActive = 1;
    // The recorders are also kept under their own type, because Abilities holds them as the base
    // class, without the recorded fields.
    std::array<Recorder*, 2> abilities{ability_on<Recorder>(kit->game_object()), ability_on<Recorder>(kit->game_object())};
    kit->Abilities = {Ref<ABILITY_CLASS>(abilities[0]), Ref<ABILITY_CLASS>(abilities[1])};
    kit->InitWeapon(owner->mainsR[0].get(), 0, owner, c.team, 0);
    release(owner, hf::testing::kKitStartSteps);
    EXPECT_EQ(sp->color, c.ready);
    hold(owner, {1, 0}, 1);
    release(owner);
    const Recorder* ran = abilities[static_cast<size_t>(c.fired)];
    EXPECT_EQ(ran->durations, (std::vector<int>{c.fired == 0 ? 5 : 6}));
    EXPECT_EQ(ran->team, c.team);
    EXPECT_EQ(kit->TimeAbilityActive, c.fired == 0 ? 20 : 30);
    EXPECT_EQ(sp->color, Color::black());
    // Runs 19 or 29 steps and leaves the count at 1, so the single release after it is the step on
    // which the ready tint must return.
    release(owner, kit->TimeAbilityActive - 1);
    EXPECT_EQ(sp->color, Color::black()) << "until the cooldown's last step";
    release(owner);
    EXPECT_EQ(sp->color, c.ready);
  }
}
