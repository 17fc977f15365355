#include <gtest/gtest.h>

#include <cmath>

#include "assets/accessories.h"
#include "assets/scenes.h"
#include "fighter/skin_helpers.h"
#include "support/match_fixture.h"

using namespace hf;

namespace {

struct SkinTest : hf::testing::MatchFixture {
  // A sprite on an object of its own, and a fighter whose hub it follows.
  SpriteRenderer* sprite_on(GameObject* parent) {
    GameObject* o = eng->create_object("Skin", parent);
    return o->add_component<SpriteRenderer>();
  }
};

// The accessory on slot k's head after the match scene has started, or null.
GameObject* accessory_on(Engine& e, int slot) {
  GameObject* f = e.find_including_inactive("Fighter" + std::to_string(slot));
  Transform* head = f ? f->transform().find("Head") : nullptr;
  if (!head) return nullptr;
  for (int i = 0; i < head->child_count(); ++i)
    if (head->child(i)->game_object()->name().rfind("Accessory", 0) == 0) return head->child(i)->game_object();
  return nullptr;
}

}  // namespace

TEST(AccentColour, TheSecondColourOfAnAccessory) {
  const struct {
    Color in, out;
  } cases[] = {
      {{1, 0, 0}, {0.5f, 0, 0}},           // pure red stops at the halving
      {{0, 0, 0}, {0.3f, 0.3f, 0.3f}},     // black gets the floor
      {{1, 1, 0}, {2, 0, 0}},              // the products
      {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
      {{0.1f, 0.1f, 0.1f}, {0.05f, 0.05f, 0.05f}},   // halved to 0.15 in sum: enough
      {{0.05f, 0.05f, 0.05f}, {0.35f, 0.35f, 0.3f}},  // halved to 0.075 in sum, then lifted
  };
  for (auto c : cases) {
    Color a = accent_colour(c.in);
    EXPECT_NEAR(a.r, c.out.r, 1e-6) << c.in.r << "," << c.in.g << "," << c.in.b;
    EXPECT_NEAR(a.g, c.out.g, 1e-6);
    EXPECT_NEAR(a.b, c.out.b, 1e-6);
    EXPECT_EQ(a.a, 1);
  }
}

TEST_F(SkinTest, TheAccessoryOfEachNumberSitsOnTheHead) {
  assets::register_scenes(*eng);
  const auto list = assets::accessory_list();
  ASSERT_EQ(list.size(), 20u);
  // Each slot wears a different number; numbers 0, 1 and past the list place nothing.
  for (int first = -2; first <= 21; first += 4) {
    for (int k = 0; k < 4; ++k) gm->accessory(k) = first + k;
    gm->TypePl = {0, 0, 0, 0};
    gm->Mode = 4;
    eng->load_scene_now(1);
    steps(1);
    for (int k = 0; k < 4; ++k) {
      const int v = first + k;
      GameObject* a = accessory_on(*eng, k + 1);
      if (v < 2 || v > 20) {
        EXPECT_EQ(a, nullptr) << "number " << v;
        continue;
      }
      ASSERT_NE(a, nullptr) << "number " << v;
      EXPECT_EQ(a->name(), list[static_cast<size_t>(v - 1)]);
      EXPECT_NEAR(a->transform().position().z, -0.025f, 1e-6) << v;
      EXPECT_NEAR(distance(a->transform().position2(), a->parent_object()->transform().position2()), 0, 1e-4);
    }
  }
}

TEST_F(SkinTest, ColoursFollowThePaintUnderneath) {
  GameObject* head = eng->create_object("Head");
  auto* head_sr = head->add_component<SpriteRenderer>();
  head_sr->color = Color{1, 0, 0};
  // adaptSkin, each frame.
  auto* a = eng->create_object("Adapt")->add_component<adaptSkin>();
  SpriteRenderer* s0 = sprite_on(nullptr);
  SpriteRenderer* s1 = sprite_on(nullptr);
  a->tete = head_sr;
  a->sp = {Ref<SpriteRenderer>(s0), Ref<SpriteRenderer>(s1)};
  a->iron = true;
  steps(1);
  EXPECT_EQ(s0->color, (Color{1, 0, 0}));
  EXPECT_EQ(s1->color, (Color{0.5f, 0, 0}));
  head_sr->color = Color{0, 0, 0};
  steps(1);
  EXPECT_EQ(s1->color, (Color{0.3f, 0.3f, 0.3f}));
  // getColor, once, 0.1 s after it starts.
  GameObject* on_head = eng->create_object("Hat", head);
  auto* g = on_head->add_component<getColor>();
  SpriteRenderer* g0 = sprite_on(on_head);
  g->sp = {Ref<SpriteRenderer>(g0), Ref<SpriteRenderer>()};
  head_sr->color = Color{0, 0.5f, 1};
  steps(4);
  EXPECT_EQ(g0->color, Color::white());
  steps(2);
  EXPECT_EQ(g0->color, (Color{0, 0.5f, 1}));
  head_sr->color = Color{1, 1, 1};
  steps(10);
  EXPECT_EQ(g0->color, (Color{0, 0.5f, 1})) << "once only";
}

TEST_F(SkinTest, SpritesFaceTheWayTheFighterGoes) {
  PlayerDirection* pd = fighter(0, 0, 1);
  GameObject* head = pd->tete->game_object();
  SpriteRenderer* s = sprite_on(eng->create_object("Accessory", head));
  s->game_object()->transform().parent()->game_object()->add_component<SpriteRenderer>();
  auto* d = eng->create_object("Facing", head)->add_component<dirAdapatSkin>();
  SpriteRenderer* ds = d->game_object()->add_component<SpriteRenderer>();
  steps(1);
  ASSERT_EQ(d->dir.get(), pd);
  const struct {
    Vec2 dir;
    bool flipped;
  } facing[] = {{{-1, 0}, true}, {{0, 1}, true}, {{0.2f, 0}, false}, {{0, -1}, false}, {{-0.01f, 1}, true}};
  for (auto f : facing) {
    pd->direction = f.dir;
    d->fixed_update();
    EXPECT_EQ(ds->flip_x, f.flipped) << f.dir.x << "," << f.dir.y;
  }
  // SkinOrientation: s exactly 0.1 changes nothing; reverse mirrors the other way.
  auto* o = eng->create_object("Orient")->add_component<SkinOrientation>();
  SpriteRenderer* os = o->game_object()->add_component<SpriteRenderer>();
  o->dir = pd;
  steps(1);
  const struct {
    bool reverse, xy;
    float x;
    bool flip_x, flip_y;
  } cases[] = {{false, false, -1, true, false}, {false, false, 0.1f, true, false}, {false, false, 1, false, false},
               {false, true, -1, false, true},  {true, false, 1, true, true},       {true, false, 0.1f, true, true},
               {true, false, -0.5f, false, true}};
  for (auto c : cases) {
    o->reverse = c.reverse;
    o->xy = c.xy;
    pd->direction = {c.x, 0};
    o->orient();
    EXPECT_EQ(os->flip_x, c.flip_x) << c.reverse << c.xy << " " << c.x;
    EXPECT_EQ(os->flip_y, c.flip_y) << c.reverse << c.xy << " " << c.x;
  }
  // A zero direction keeps the last one.
  pd->direction = {};
  o->orient();
  EXPECT_EQ(o->direction, (Vec2{-0.5f, 0}));
  // The repeating call: first at 0.7 s, then every 0.4 s.
  auto* late = eng->create_object("Late")->add_component<SkinOrientation>();
  SpriteRenderer* ls = late->game_object()->add_component<SpriteRenderer>();
  late->dir = pd;
  pd->direction = {-1, 0};
  int first = 0;
  for (int i = 1; i <= 60 && !ls->flip_x; ++i, first = i) steps(1);
  EXPECT_NEAR(first, 35, 1) << "0.7 s";
  pd->direction = {1, 0};
  int next = 0;
  for (int i = 1; i <= 60 && ls->flip_x; ++i, next = i) steps(1);
  EXPECT_NEAR(next, 20, 1) << "0.4 s later";
}

TEST_F(SkinTest, TheTailHangsFromTheForwardBodyAndTrailsBehind) {
  PlayerDirection* pd = fighter(0, 0, 1);
  GameObject* t = eng->create_object("Tail", pd->tete->game_object());
  auto* line = t->add_component<LineRenderer>();
  auto* q = t->add_component<apQueue>();
  q->lenght = 6;
  q->lineRend = line;
  // The tail's root faces back along the object, so the points run behind the fighter.
  GameObject* root = eng->create_object("TailRoot", t);
  root->transform().set_local_rotation(180);
  q->targetDir = root;
  steps(1);
  EXPECT_EQ(t->parent_object(), pd->AvanceCorps->game_object());
  EXPECT_NEAR(distance(t->transform().position2(), pd->AvanceCorps->position()), 0, 1e-3);
  EXPECT_EQ(line->position_count(), 6);
  // The fighter held still, going right: the tail points left (its up axis), swinging by a degree a frame from there.
  for (Rigidbody2D* rb : pd->game_object()->get_components_in_children<Rigidbody2D>()) rb->set_body_type(BodyType::Static);
  pd->direction = {1, 0};
  q->swingVal = 1;
  q->timeSwing = 50;
  q->swingValDep = 0;
  steps(1);
  EXPECT_NEAR(wrap_degrees(t->transform().rotation()), 270, 1e-3);
  EXPECT_EQ(q->swingValDep, 1);
  steps(60);
  // The points settle one spacing apart along the tail.
  for (int i = 1; i < 6; ++i)
    EXPECT_NEAR(distance(line->positions[static_cast<size_t>(i)].xy(), line->positions[static_cast<size_t>(i - 1)].xy()),
                q->targetDist, 0.05f);
  EXPECT_LT(line->positions[5].x, line->positions[0].x) << "behind a fighter going right";
}
