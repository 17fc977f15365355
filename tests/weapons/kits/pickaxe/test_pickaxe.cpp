/*
 * Checks the pickaxe's three throws, the frame in which a piece leaves, the reuse of the pieces
 * and the way the head is mounted. The throws share one class and differ by their slot, so the
 * fixture gives them distinct times (5, 6, 7) and cooldowns (21, 22, 23) to tell them apart. A
 * throw takes its piece from its own pool and moves numObj on to the next one, wrapping at the
 * end. The mount test arms a fighter itself, to see the head before a step has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "weapons/kits/pickaxe/pickaxe_cont.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kPickaxe = 30;

struct PickaxeTest : hf::testing::KitFixture<kPickaxe, PickaxeCont, InstantReUsed> {
  WeaponData data{{5, 6, 7}, {21, 22, 23}, {Color{0.2f, 0.3f, 0.4f}, Color{0.5f, 0, 0}, Color{0, 0.5f, 0}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // Valid for slots 0 to 2, which hold the same throw class; the index is not checked.
  InstantReUsed* throw_of(int n) { return static_cast<InstantReUsed*>(kit->Abilities[static_cast<size_t>(n)].get()); }
  // Loads ability n and fires it along `aim`.
  void fire_ability(int n, Vec2 aim = {1, 0}) {
    kit->AbilityActive = n;
    fire(aim);
  }
  int signs_shown() const {
    int n = 0;
    for (auto& o : kit->indic) n += o->active_self();
    return n;
  }
};

}  // namespace

TEST_F(PickaxeTest, EachThrowRunsItsOwnTimesAndTheHeadShowsTheFirstColourWhileCooling) {
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    cool_down();
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    EXPECT_TRUE(kit->sp[1]->game_object()->active_self());
    ASSERT_EQ(signs_shown(), 1);
    EXPECT_TRUE(kit->indic[static_cast<size_t>(kit->AbilityActive)]->active_self()) << "the loaded throw's sign";
    fire_ability(n);
    EXPECT_EQ(kit->TimeAbilityActive, 21 + n);
    // Throw 0 lasts 5 steps and has spent one by now, so 4 remain; throw 2 goes from 7 to 6.
    EXPECT_EQ(throw_of(n)->time, 4 + n) << "its first step on the release step";
    EXPECT_TRUE(throw_of(n)->enabled());
    EXPECT_EQ(kit->sp[0]->color, data.colour(0)) << "entry 0 whichever throw ran";
    EXPECT_FALSE(kit->sp[1]->game_object()->active_self());
    Rigidbody2D* piece = throw_of(n)->bullets[0].get();
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->game_object()->active_self());
    EXPECT_GT(piece->velocity().x, 3) << "along the aim";
  }
}

TEST_F(PickaxeTest, APieceLeavesTwoMetresBackFromTheSpawnPointInTheFrameItsNumberChooses) {
  InstantReUsed* t = throw_of(0);
  // Without speed the piece stays where it was placed, so its position shows the 2 m offset alone.
  t->SpeedBullet = 0;
  Transform& spawn = t->SpawnPoint->transform();
  struct Case {
    int num;
    bool spawn_frame;  // the 2 m run along the spawn point's x (else the world's)
    float turn;        // the piece's rotation after, relative to the spawn point's (or absolute)
  };
  for (const Case c : {Case{0, false, 0}, Case{1, true, 180}, Case{2, true, 0}}) {
    SCOPED_TRACE(c.num);
    cool_down();
    t->num = c.num;
    hold(pd, {1, 0}, 1);
    kit->AbilityActive = 0;
    // The spawn point is read after the aim has settled but before the release, because the piece
    // is placed during that step; the 0.1 m tolerance takes up what the arm moves meanwhile.
    const Vec2 from = Vec2{spawn.position().x, spawn.position().y};
    const float rot = spawn.rotation();
    release(pd);
    const Vec2 back = c.spawn_frame ? rotate(Vec2{-2, 0}, rot) : Vec2{-2, 0};
    const int pool = static_cast<int>(t->bullets.size());
    // numObj already points at the next piece, so the one just thrown lies one back; adding pool
    // first keeps the index from going negative: with 3 pieces and numObj 0 it gives 2.
    Rigidbody2D* piece = t->bullets[static_cast<size_t>((t->numObj + pool - 1) % pool)].get();
    EXPECT_NEAR(piece->position().x, from.x + back.x, 0.1f);
    EXPECT_NEAR(piece->position().y, from.y + back.y, 0.1f);
    const float expected = c.num == 1 ? rot + 180 : 0;
    EXPECT_NEAR(std::remainder(piece->transform().rotation() - expected, 360.0f), 0, 2.0f);
  }
}

TEST_F(PickaxeTest, ThePoolFiresInTurnAndRecallsTheOldestPiece) {
  for (int n : {0, 2}) {
    InstantReUsed* t = throw_of(n);
    const int pool = static_cast<int>(t->bullets.size());
    std::vector<Rigidbody2D*> fired;
    // One throw more than the pool holds, so the last one comes round to slot 0 again.
    for (int k = 0; k <= pool; ++k) {
      cool_down();
      fire_ability(n, {0, 1});
      fired.push_back(t->bullets[static_cast<size_t>(k % pool)].get());
      EXPECT_EQ(t->numObj, (k + 1) % pool);
    }
    EXPECT_EQ(fired.front(), fired.back()) << "throw " << n << ": the oldest comes back";
    EXPECT_LT(fired.back()->position().y, fired.front()->position().y + 1);
  }
}

struct PickaxeMount : hf::testing::WeaponFixture {};

TEST_F(PickaxeMount, TheHeadStartsTwoAndAHalfMetresBelowTheHandAndTheSignLeavesTheKit) {
  PlayerDirection* p = still_fighter(0, 0);
  auto* kit = arm<PickaxeCont>(p, kPickaxe);
  ASSERT_TRUE(kit);
  // Measured before the first step, as the joint then draws the head towards the hand.
  EXPECT_NEAR(kit->transform().position().y, p->mainsR[0]->position().y - 2.5f, 1e-4f);
  EXPECT_FLOAT_EQ(kit->colWeap[0]->impact->force_magnitude(), 1035);
  EXPECT_FLOAT_EQ(kit->colWeap[0]->impact->game_object()->get_component<CircleCollider2D>()->radius(), 1.1f);
  EXPECT_EQ(kit->suiv->transform().parent(), nullptr);
  EXPECT_EQ(kit->suiv->Joueur.get(), p->tete->game_object());
  steps(60);
  EXPECT_LT((kit->Rb->position() - p->mainsR[0]->position()).length(), 1.5f) << "pulled into place";
}
