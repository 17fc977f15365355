/*
 * Checks that a release throws a scoop and that the scoop freezes the fighter it touches. The
 * scoop is one of the ability's bullets and carries a GlaciatEffect; on touching a fighter's body
 * it enables the congelation of that fighter, hands over its freeze time and switches the scoop
 * off. One test lets physics bring about the touch, the other calls the trigger directly.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "fighter/char_hp.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/ice_cream/ice_cream_cont.h"
#include "weapons/kits/ice_cream/ice_cream_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kIceCream = 32;

struct IceCreamTest : hf::testing::KitFixture<kIceCream, IceCreamCont, InstanteProjectil> {
  WeaponData data{{12}, {45}, {Color{0.2f, 0.4f, 0.6f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // Throws a scoop and puts it, flying slowly right, just before the opponent's chest.
  GameObject* throw_at_opponent() {
    fire({1, 0});
    GameObject* scoop = nullptr;
    for (auto& b : ab->bullets)
      if (b && b->game_object()->active_self()) scoop = b->game_object();
    // Null when no scoop is in the air, which the caller has to check.
    if (!scoop) return nullptr;
    auto* rb = scoop->get_component<Rigidbody2D>();
    rb->set_position(foe->corpsR->position() + Vec2{-0.6f, 0});
    rb->set_velocity({6, 0});
    return scoop;
  }
  congelation* freeze_of(PlayerDirection* f) const { return f->CharData->congel.get(); }
};

}  // namespace

TEST_F(IceCreamTest, TheReleaseThrowsAScoopAndShowsTheCooldownInWhite) {
  // The kit took its first colour during the base SetUp, before the test data replaced weapData,
  // so it is compared with ice_cream_data() here and with data after the cooldown.
  EXPECT_EQ(kit->sp[0]->color, ice_cream_data().colour(0)) << "ready at the start";
  fire({1, 0});
  EXPECT_EQ(kit->TimeAbilityActive, 45);
  EXPECT_EQ(kit->sp[0]->color, Color::white());
  EXPECT_TRUE(ab->enabled());
  // The release step and these 10 make 11 of the 12 steps; the next one ends the throw.
  release(pd, 10);
  EXPECT_TRUE(ab->enabled());
  release(pd);
  EXPECT_FALSE(ab->enabled()) << "12 steps from the release step";
  cool_down();
  EXPECT_EQ(kit->sp[0]->color, data.colour(0)) << "ready again when the cooldown ends";
}

TEST_F(IceCreamTest, TheScoopFreezesTheFirstFighterItTouchesForItsTimeThenVanishes) {
  ASSERT_TRUE(freeze_of(foe));
  EXPECT_FALSE(freeze_of(foe)->enabled());
  const float hp = foe->CharData->Hp;
  GameObject* scoop = throw_at_opponent();
  ASSERT_TRUE(scoop);
  EXPECT_EQ(scoop->layer(), layers::kTeamWeapon[1]) << "the owner's team";
  int steps_to_hit = 0;
  // At 6 m/s the scoop covers 0.12 m a step and needs about 5 for the 0.6 m. The cap of 20 makes a
  // miss fail instead of looping on.
  while (scoop->active_self() && steps_to_hit < 20) {
    release(pd);
    ++steps_to_hit;
  }
  EXPECT_FALSE(scoop->active_self()) << "switched off by the freeze";
  ASSERT_TRUE(freeze_of(foe)->enabled());
  EXPECT_LT(foe->CharData->Hp, hp) << "the scoop hurts too";
  EXPECT_FALSE(freeze_of(pd)->enabled()) << "never its owner";
}

TEST_F(IceCreamTest, OnlyBodiesOfAFighterFreezeAndTheAreaActsOnce) {
  fire({1, 0});
  GameObject* scoop = nullptr;
  for (auto& b : ab->bullets)
    if (b && b->game_object()->active_self()) scoop = b->game_object();
  ASSERT_TRUE(scoop);
  auto* glaciat = scoop->get_component<GlaciatEffect>();
  ASSERT_TRUE(glaciat);
  // Set by hand so that the final check can tell this value from a default one.
  glaciat->TimeCongel = 37;
  struct Case {
    Collider2D* other;
    bool freezes;
  };
  // A weapon, the ground, then the opponent's torso.
  Collider2D* weapon = kit->game_object()->get_component<Collider2D>();
  ASSERT_TRUE(weapon);
  Collider2D* ground = eng->find("Ground")->get_component<Collider2D>();
  Collider2D* torso = foe->corpsR->game_object()->get_component<Collider2D>();
  // The torso must come last: it enables the freeze and switches the scoop off, which would spoil
  // the cases that expect neither.
  for (Case c : {Case{weapon, false}, Case{ground, false}, Case{torso, true}}) {
    glaciat->on_trigger_enter(*c.other);
    EXPECT_EQ(freeze_of(foe)->enabled(), c.freezes) << c.other->game_object()->name();
    EXPECT_EQ(scoop->active_self(), !c.freezes);
  }
  // No step has run since the touch, so the time is still whole.
  EXPECT_EQ(freeze_of(foe)->TimeCongel, 37) << "the area's freeze time, handed on";
}
