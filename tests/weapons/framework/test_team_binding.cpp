/*
 * Tests how objects authored for team 0 are turned over to their owner's team. The lowest level is
 * plain functions that map one layer or one collision mask. Above them, Effect::Init walks its
 * lists of parts, detectors, areas, effectors and colour components and binds each to a team. The
 * fixture builds such an object with a sample of each kind, and its tests compare the result with
 * masks put together from the team layer tables. Binding twice must give the same result as
 * binding once, which matters most for an impact object shared by several detectors.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team.h"
#include "weapons/framework/team_colour.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

// Turns layer numbers into a mask with one bit per layer: bits({8, 5}) is 256 + 32 = 288.
unsigned bits(std::initializer_list<int> layers) {
  unsigned m = 0;
  for (int l : layers) m |= 1u << l;
  return m;
}

// An area-damage part as the binding sees it.
struct TestArea : Behaviour<TestArea>, AreaContact {};

}  // namespace

TEST(MaskEffect, RewritesOneFamilyForTheOwnersTeam) {
  const int* body = team::kBody;
  const int* weapon = team::kWeapon;
  struct Case {
    unsigned mask;
    int team;
    const int* family;
    unsigned want;
  };
  // Masks are read as team 0 wrote them, from the family's first two layers. The first without the
  // second means the owner's team, the second without the first means every other team, and both
  // or neither leave the mask as it is. So {8, 5} for team 2 becomes {22, 5}, with the foreign bit
  // 5 kept. An already bound mask is misread: {8, 22, 23} for team 1 looks like "own team" and
  // becomes {11}.
  const Case cases[] = {
      {bits({8, 5}), 2, body, bits({22, 5})},             // own team, other bits kept
      {bits({12}), 1, weapon, bits({9, 24, 25})},         // every other team
      {bits({9, 12}), 0, weapon, bits({9, 12})},          // everyone: unchanged
      {bits({9, 12}), 3, weapon, bits({9, 12})},
      {bits({24, 3}), 1, weapon, bits({24, 3})},          // nobody of the family: unchanged
      {bits({8, 22, 23}), 1, body, bits({11})},           // team 2 and 3 bits dropped
      {bits({8}), 7, body, 0},                            // no team: own-team bit dropped
      {bits({11}), -1, body, bits({8, 11, 22, 23})},      // no team: every team
  };
  // The four layers go in as separate numbers in team order, so swapping two of them would change
  // the meaning of a mask.
  for (const Case& c : cases)
    EXPECT_EQ(team::mask_effect(c.mask, c.team, c.family[0], c.family[1], c.family[2], c.family[3]), c.want)
        << "mask " << c.mask << " team " << c.team;
}

TEST(TeamLayers, MoveOnlyTeamZerosLayersAndPairWeaponWithWallLayers) {
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(team::retarget_layer(8, t), team::kBody[t]);
    EXPECT_EQ(team::retarget_layer(9, t), team::kWeapon[t]);
    EXPECT_EQ(team::retarget_layer(18, t), team::kWallWeapon[t]);
    // Layer 11 is team 1's body layer and stays put for every owner; the layers that move are 8, 9
    // and 18.
    EXPECT_EQ(team::retarget_layer(11, t), 11);
    EXPECT_EQ(team::retarget_layer(layers::kTerrain, t), layers::kTerrain);
    EXPECT_EQ(team::to_wall_layer(team::kWeapon[t]), team::kWallWeapon[t]);
    EXPECT_EQ(team::from_wall_layer(team::kWallWeapon[t]), team::kWeapon[t]);
  }
  // Team 4 is past the last team, so the layer is kept. Likewise a body layer has no wall partner
  // and comes back unchanged.
  EXPECT_EQ(team::retarget_layer(9, 4), 9);
  EXPECT_EQ(team::to_wall_layer(8), 8);
}

namespace {

// A spawned object authored as team 0's: parts on each family's team-0 layer and on layer 11,
// a hit detector that hurts enemies, two areas, and effectors masked for "own team" and for
// "every other team".
struct EffectBindingTest : hf::testing::WeaponFixture {
  Effect* effect = nullptr;
  GameObject *body_part, *weapon_part, *wall_part, *fixed_part;
  CollisionWeapon* detector = nullptr;
  TestArea *area_mine, *area_enemies, *area_after;
  AreaEffector2D* wind = nullptr;
  PointEffector2D* blast = nullptr;
  ParticleSystem* sparks = nullptr;

  // Makes a part and enters it in the list whose layers Init rewrites. The effect member must
  // already be set, so build adds the Effect before its first part.
  GameObject* part(const char* name, int layer, GameObject* parent) {
    GameObject* o = eng->create_object(name, parent);
    o->set_layer(layer);
    effect->GameObjlayer.emplace_back(o);
    return o;
  }
  void build() {
    Engine::BuildScope scope(*eng);
    GameObject* root = eng->create_object("Spawned");
    effect = root->add_component<Effect>();
    body_part = part("Body", 8, root);
    weapon_part = part("Weapon", 9, root);
    wall_part = part("Wall", 18, root);
    fixed_part = part("Fixed", 11, root);
    detector = weapon_part->add_component<CollisionWeapon>();
    detector->AttackOnlyEnnemy = true;
    // RedContact, the flag of team 1, marks a detector authored by team 0 as one that hurts every
    // other team. Init spreads it over the three teams that are not the owner's.
    detector->RedContact = true;
    effect->colWeap.emplace_back(detector);
    // The order counts, because Init rewrites areas from the first one marked for enemies onwards.
    // area_after has no flag of its own and shows that the rewriting carries on past the marked
    // area.
    for (TestArea** a : {&area_mine, &area_enemies, &area_after}) {
      *a = root->add_component<TestArea>();
      effect->colAera.emplace_back(*a);
    }
    area_mine->ContactBlue = true;
    area_enemies->ContactRed = true;
    GameObject* w = eng->create_object("Wind", root);
    w->add_component<BoxCollider2D>()->set_trigger(true);
    wind = w->add_component<AreaEffector2D>();
    wind->set_collider_mask(bits({8, 12, 24, 25, 3}));  // own bodies, enemy weapons, layer 3
    effect->areaEff.emplace_back(wind);
    GameObject* p = eng->create_object("Blast", root);
    p->add_component<CircleCollider2D>()->set_trigger(true);
    blast = p->add_component<PointEffector2D>();
    blast->set_collider_mask(bits({11, 19}));  // enemy bodies and enemy wall weapons, in short
    effect->PointEff.emplace_back(blast);
    sparks = root->add_component<ParticleSystem>();
    auto* colour = root->add_component<ParticleColTeam>();
    colour->colTeam = &palette;
    colour->ps = sparks;
    effect->colTeam.emplace_back(colour);
  }
  // Indexed by team: blue, red, green, purple. The colour component holds a pointer to it, so it
  // is a member of the fixture and not a local of build.
  ColorSheme palette{{Color{0, 0, 1}, Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 1}}};
};

}  // namespace

TEST_F(EffectBindingTest, EachTeamGetsItsLayersMasksFlagsAndColourAndASecondBindingChangesNothing) {
  for (int t = 0; t < 4; ++t) {
    build();
    PlayerDirection* owner = still_fighter(0, t);
    // The second pass catches masks that are rewritten from their current value. For team 1 the
    // blast's body layers become {8, 22, 23}; read again as if authored, they would mean "own
    // team" and turn into {11}, the opposite.
    for (int pass = 0; pass < 2; ++pass) {
      effect->Init(owner->rb.get(), owner, t);
      SCOPED_TRACE("team " + std::to_string(t) + " binding " + std::to_string(pass + 1));
      EXPECT_EQ(effect->teamEffect, t);
      EXPECT_EQ(effect->playDir.get(), owner);
      EXPECT_EQ(body_part->layer(), team::kBody[t]);
      EXPECT_EQ(weapon_part->layer(), team::kWeapon[t]);
      EXPECT_EQ(wall_part->layer(), team::kWallWeapon[t]);
      EXPECT_EQ(fixed_part->layer(), 11);
      // The detector hurts the three other teams and shares the owner's impact object.
      EXPECT_EQ(detector->teamEffect, t);
      // Put in team order so that index k is team k; the detector must spare the owner's team and
      // no other.
      const bool flags[4] = {detector->BlueContact, detector->RedContact, detector->GreenContact, detector->PurpleContact};
      for (int k = 0; k < 4; ++k) EXPECT_EQ(flags[k], k != t) << "detector flag " << k;
      EXPECT_EQ(detector->collision.get(), owner->ImpactDedic.get());
      // The first area keeps its flags; from the first "every other team" area on, all are rewritten.
      EXPECT_TRUE(area_mine->ContactBlue);
      EXPECT_FALSE(area_mine->ContactRed);
      for (TestArea* a : {area_enemies, area_after}) {
        const bool af[4] = {a->ContactBlue, a->ContactRed, a->ContactGreen, a->ContactPurple};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(af[k], k != t);
      }
      // Expected masks come from the layer tables and not from mask_effect, so an error there
      // cannot hide itself. For team 2 the enemy bodies are {8, 11, 23}, the weapons {9, 12, 25}
      // and the walls {18, 19, 27}.
      unsigned enemy_bodies = 0, enemy_weapons = 0, enemy_walls = 0;
      for (int k = 0; k < 4; ++k)
        if (k != t) {
          enemy_bodies |= bits({team::kBody[k]});
          enemy_weapons |= bits({team::kWeapon[k]});
          enemy_walls |= bits({team::kWallWeapon[k]});
        }
      EXPECT_EQ(wind->collider_mask(), bits({team::kBody[t], 3}) | enemy_weapons);
      EXPECT_EQ(blast->collider_mask(), enemy_bodies | enemy_walls);
      EXPECT_EQ(sparks->config.start_color, palette.Colors[static_cast<size_t>(t)]);
    }
  }
}

TEST_F(EffectBindingTest, TeamZeroLeavesTeamZerosLayersAndFullyWrittenMasksAsAuthored) {
  build();
  PlayerDirection* owner = still_fighter(0, 0);
  // Binding also works without an owner's body: the first argument is null here.
  effect->Init(nullptr, owner, 0);
  EXPECT_EQ(body_part->layer(), 8);
  EXPECT_EQ(weapon_part->layer(), 9);
  EXPECT_EQ(wall_part->layer(), 18);
  EXPECT_EQ(wind->collider_mask(), bits({8, 12, 24, 25, 3}));
  // "Every other team" written with team 1's layer alone stands for all three.
  EXPECT_EQ(blast->collider_mask(), bits({11, 22, 23, 19, 26, 27}));
}

TEST_F(EffectBindingTest, ADetectorForEveryoneKeepsItsFlags) {
  build();
  // Without RedContact the detector does not count as one for every other team, even though
  // AttackOnlyEnnemy is still set. Its flags stay as written, but it still learns its team.
  detector->RedContact = false;
  detector->BlueContact = true;
  PlayerDirection* owner = still_fighter(0, 2);
  effect->Init(nullptr, owner, 2);
  EXPECT_TRUE(detector->BlueContact);
  EXPECT_FALSE(detector->RedContact || detector->GreenContact || detector->PurpleContact);
  EXPECT_EQ(detector->teamEffect, 2);
  EXPECT_TRUE(detector->impact);
}

TEST_F(EffectBindingTest, AnOwnersSharedImpactObjectGetsTheSameMaskFromEveryDetector) {
  // The fighter's impact object is authored to push "every other team" (layer 11, not 8).
  PlayerDirection* owner = still_fighter(0, 1);
  auto* impact = owner->ImpactDedic->transform().child(0)->game_object()->get_component<PointEffector2D>();
  ASSERT_TRUE(impact);
  const unsigned want = bits({8, 22, 23});
  EXPECT_EQ(impact->collider_mask(), want) << "bound once by the fighter's own contact part";
  // Two detectors bind the same effector, whose mask is already team 1's. Working it out afresh
  // from that mask would flip it to {11}, so each call has to leave it as it is.
  for (int k = 0; k < 2; ++k) {
    auto* cw = eng->create_object("detector")->add_component<CollisionWeapon>();
    // No Effect binds this detector, so its team is given by hand before the call.
    cw->teamEffect = 1;
    cw->ChangeExplosMask(owner);
    EXPECT_EQ(impact->collider_mask(), want);
    EXPECT_EQ(impact->game_object()->layer(), team::kWeapon[1]);
    EXPECT_EQ(cw->ls->config.start_color, (Color{1, 1, 0, 1}));
    EXPECT_FALSE(owner->ImpactDedic->active_self());
  }
}

TEST(TeamColour, ParticlesChangeTrailColoursOnlyWhenTheyDrawTrails) {
  Engine eng;
  const ColorSheme palette{{Color{0, 0, 1}, Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 1}}};
  GameObject* o = eng.create_object("sparks");
  auto* ps = o->add_component<ParticleSystem>();
  ps->config.color_start = Color{1, 1, 1, 0.8f};
  ps->config.color_end = Color{0.5f, 0.5f, 0.5f, 0};
  auto* colour = o->add_component<ParticleColTeam>();
  colour->colTeam = &palette;
  colour->ps = ps;
  colour->InitColor(2);
  EXPECT_EQ(ps->config.start_color, (Color{0, 1, 0}));
  EXPECT_EQ(ps->config.color_start, (Color{1, 1, 1, 0.8f}));
  // With trails on, both ends of the trail take the team's colour but keep their own alpha: purple
  // with 0.8 at the start and 0 at the end, so the trail still fades out.
  ps->config.trail = true;
  colour->InitColor(3);
  EXPECT_EQ(ps->config.start_color, (Color{1, 0, 1}));
  EXPECT_EQ(ps->config.color_start, (Color{1, 0, 1, 0.8f}));
  EXPECT_EQ(ps->config.color_end, (Color{1, 0, 1, 0}));
}
