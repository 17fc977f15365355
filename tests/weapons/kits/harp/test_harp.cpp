/*
 * Checks the harp, whose three abilities share one kit and take turns: AbilityActive names the
 * loaded one, a release fires it, and the end of the cooldown draws the next. The tests set
 * AbilityActive by hand when they need a certain note and leave it to the draw when the draw
 * itself is tested. Notes are found through the ability's bullets, where a flying note is an
 * active object.
 */
#include <gtest/gtest.h>

#include <set>

#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/harp/harp_cont.h"
#include "weapons/kits/harp/harp_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kHarp = 26;

struct HarpTest : hf::testing::KitFixture<kHarp, HarpCont, InstanteProjectil> {
  // The three lists run in parallel: ability n takes entry n as its duration, cooldown and colour.
  WeaponData data{{7, 9, 11}, {40, 50, 60}, {Color{0.1f, 0, 0}, Color{0, 0.1f, 0}, Color{0, 0, 0.1f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  InstanteProjectil* note(int n) const { return dynamic_cast<InstanteProjectil*>(kit->Abilities[static_cast<size_t>(n)].get()); }
  int notes_flying(int n) const {
    int k = 0;
    // An unset slot or a switched-off bullet adds 0.
    for (auto& b : note(n)->bullets) k += b && b->game_object()->active_self();
    return k;
  }
};

}  // namespace

TEST_F(HarpTest, TheReleaseFiresTheLoadedAbilityForItsOwnDurationAndCooldown) {
  ASSERT_EQ(kit->Abilities.size(), 3u);
  struct Case {
    int ability, duration, cooldown;
  };
  for (Case c : {Case{0, 7, 40}, Case{1, 9, 50}, Case{2, 11, 60}}) {
    SCOPED_TRACE(c.ability);
    kit->AbilityActive = c.ability;
    fire({-1, 0.2f});
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(kit->TimeAbilityActiveMax, c.cooldown);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    for (int n = 0; n < 3; ++n) EXPECT_EQ(note(n)->enabled(), n == c.ability) << n;
    EXPECT_EQ(notes_flying(c.ability), 1) << "one note in the air";
    // For a duration of 7, the release step and these 5 make 6, with the note still enabled; the
    // next step is the 7th and ends it.
    release(pd, c.duration - 2);
    EXPECT_TRUE(note(c.ability)->enabled());
    release(pd);
    EXPECT_FALSE(note(c.ability)->enabled()) << "it ran its duration, counted from the release step";
    cool_down();
  }
}

TEST_F(HarpTest, AfterEachCooldownAnAbilityIsDrawnAndShownAndTheSameMayComeTwice) {
  std::set<int> drawn;
  bool repeated = false;
  int previous = kit->AbilityActive;
  // With an even draw, 24 rounds miss one of the three abilities about twice in 10,000 runs, and
  // go without a repeat less often still.
  for (int round = 0; round < 24; ++round) {
    fire({-1, 0.2f});
    cool_down();
    const int n = kit->AbilityActive;
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    EXPECT_EQ(kit->sp[0]->color, kit->colSch->at(n)) << "shown by the harp's colour";
    repeated |= n == previous;
    drawn.insert(n);
    previous = n;
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_TRUE(repeated);
}

TEST_F(HarpTest, TheHarpTurnsUpsideDownWhenTheAimPointsLeftBeyondTheDeadZone) {
  SpriteRenderer* frame = kit->facing[0].get();
  struct Case {
    float x;
    bool upside_down;
  };
  // In order: each case starts from the state the previous one left.
  for (Case c : {Case{-0.11f, true}, Case{0.1f, true}, Case{0.11f, false}, Case{-0.1f, false}, Case{-0.5f, true}}) {
    // Between -0.1 and 0.1, both included, the harp keeps its side. That is why 0.1 leaves it
    // upside down after -0.11, and -0.1 leaves it upright after 0.11.
    hold(pd, {c.x, 0.5f}, 1);
    EXPECT_EQ(frame->flip_y, c.upside_down) << c.x;
    EXPECT_FALSE(frame->flip_x);
  }
}

TEST_F(HarpTest, EachNoteHurtsTheOpponentItReaches) {
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const float hp = foe->CharData->Hp;
    kit->AbilityActive = n;
    fire({-1, 0});
    Rigidbody2D* b = nullptr;
    for (auto& x : note(n)->bullets)
      if (x && x->game_object()->active_self()) b = x.get();
    ASSERT_TRUE(b);
    // Wherever the harp pointed, the note is put just before the opponent's chest, flying at it.
    b->set_position(foe->corpsR->position() + Vec2{-0.8f, 0});
    b->set_velocity({20, 0});
    // At 20 m/s a note covers 0.4 m in a step of 0.02 s, so six steps are ample for the 0.8 m gap.
    release(pd, 6);
    EXPECT_LT(foe->CharData->Hp, hp);
    cool_down();
  }
}
