// The colour string: every code's colour, and the match's painting of the four fighters from
// their strings or in team colours, with the second sprite set copying the parts.
#include <gtest/gtest.h>

#include <memory>

#include "core/colour_codes.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "modes/set_colour.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

using namespace hf;

namespace {

// Compares the three channels with want, but requires an alpha of 1 whatever want holds, so
// painted colours must be opaque.
void expect_colour(Color got, Color want, const std::string& what) {
  EXPECT_FLOAT_EQ(got.r, want.r) << what;
  EXPECT_FLOAT_EQ(got.g, want.g) << what;
  EXPECT_FLOAT_EQ(got.b, want.b) << what;
  EXPECT_FLOAT_EQ(got.a, 1) << what;
}

// No code and no team has this grey, so a part still showing it was certainly not painted.
const Color kSceneGrey{0.9f, 0.9f, 0.9f, 1};

// Four fighters of 11 part sprites and 11 second-set sprites, all the scene's grey.
struct Painting {
  std::unique_ptr<Engine> eng = std::make_unique<Engine>();
  GameManager* gm = nullptr;
  SetColour* sc = nullptr;

  Painting() {
    gm = eng->create_object(strings::kGameStateObject)->add_component<GameManager>();
    sc = eng->create_object("SetColour")->add_component<SetColour>();
    // Kept disabled so that it cannot paint before the test has filled in the modes, teams and
    // strings; paint() enables it.
    sc->set_enabled(false);
    // Of the 22 sprites for each fighter, the first 11 go to player and the rest to playerArt, so
    // the index in each list is the part number the tests use.
    for (size_t p = 0; p < 4; ++p)
      for (int k = 0; k < 22; ++k) {
        auto* s = eng->create_object("Part")->add_component<SpriteRenderer>();
        s->color = kSceneGrey;
        (k < 11 ? sc->player[p] : sc->playerArt[p]).push_back(s);
      }
  }
  // The instance is static and outlives a Painting, while the tests build several in a row. The
  // destructor body runs before the engine member is destroyed, so the reference is dropped while
  // its object still exists.
  ~Painting() { GameManager::instance.reset(); }
  // One frame is enough: enabling the component lets it paint during that frame.
  void paint() {
    sc->set_enabled(true);
    eng->run_step_frame();
  }
  Color part(int fighter, int k) const { return sc->player[static_cast<size_t>(fighter)][static_cast<size_t>(k)]->color; }
  Color art(int fighter, int k) const { return sc->playerArt[static_cast<size_t>(fighter)][static_cast<size_t>(k)]->color; }
};

}  // namespace

TEST(ColourString, EveryCodeHasItsColourAndOtherCharactersNone) {
  struct Case {
    // The case of a letter matters: 'a' and 'A' are two different blues.
    char code;
    Color c;
  } cases[] = {
      {'0', {0.4528f, 0.1728f, 0}}, {'1', {0.7f, 0, 0}},       {'2', {1, 0, 0}},          {'3', {1, 0.384f, 0}},
      {'4', {1, 0.7f, 0}},          {'5', {1, 1, 0}},          {'6', {0.5f, 1, 0.5f}},    {'7', {0, 1, 0}},
      {'8', {0, 0.5283f, 0}},       {'9', {0, 1, 1}},          {'a', {0, 0.5f, 1}},       {'A', {0, 0, 1}},
      {'b', {0.1f, 0.2f, 0.5f}},    {'B', {0.5f, 0, 1}},       {'c', {0.5f, 0, 0.5f}},    {'C', {1, 0, 1}},
      {'d', {1, 0.514151f, 1}},     {'D', {1, 0.6557f, 0.45754f}}, {'e', {1, 1, 1}},      {'E', {0.8f, 0.8f, 0.8f}},
      {'f', {0.368f, 0.368f, 0.368f}}, {'F', {0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto got = colour_of_code(c.code);
    // Stops the test on a missing code, because the next line dereferences the optional.
    ASSERT_TRUE(got.has_value()) << c.code;
    expect_colour(*got, c.c, std::string(1, c.code));
  }
  // Printed as a number, since the zero character and the space would not show in a failure
  // message.
  for (char other : {'g', 'G', '-', ' ', '\0', 'z'}) EXPECT_FALSE(colour_of_code(other).has_value()) << int(other);
}

TEST(SetColour, TheSecondSetCopiesThePartsByTheCopyMap) {
  Painting p;
  p.gm->Mode = 2;
  // Two players on different teams make no team game, so the strings decide the colours.
  p.gm->TypePl = {0, 0, -1, -1};
  p.gm->TeamPl = {0, 1, 2, 3};
  p.gm->color1 = "0123456789a";  // part k takes code k
  p.paint();
  const char codes[] = "0123456789a";
  // Entry k is the part that second-set sprite k copies: sprite 0 takes part 1 and so shows code
  // '1', sprite 7 takes part 4. Part 3 is copied twice, by sprites 6 and 10, and part 0 not at
  // all. As every part has its own code, a wrong entry shows up as a wrong colour.
  const int copy[11] = {1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3};
  for (int k = 0; k < 11; ++k) {
    expect_colour(p.part(0, k), *colour_of_code(codes[k]), "part " + std::to_string(k));
    expect_colour(p.art(0, k), *colour_of_code(codes[copy[k]]), "second-set sprite " + std::to_string(k));
  }
}

TEST(SetColour, TeamGamesPaintTeamColoursOnlyInTheSlotModes) {
  struct Case {
    int mode;
    std::array<int, 4> types, teams;
    // Two separate results: teamGame says whether present players share a team, team_colours
    // whether the strings are overruled. Survival has the first without the second, and mode 0 the
    // second without the first.
    bool team_game, team_colours;
  } cases[] = {
      {2, {0, 0, -1, -1}, {1, 1, 2, 3}, true, true},    // two players on one team
      {2, {0, 0, -1, -1}, {0, 1, 3, 3}, false, false},  // the shared team is of absent slots only
      {4, {0, 1, 1, 1}, {0, 1, 0, 1}, true, true},
      {5, {0, 0, -1, -1}, {0, 0, 2, 3}, true, false},   // survival, mini-games and the tournament
      {7, {0, 0, -1, -1}, {1, 1, 2, 3}, true, false},   // keep the strings
      {9, {0, 1, -1, -1}, {0, 0, 2, 3}, true, false},
      {0, {0, 1, -1, -1}, {0, 1, 2, 3}, false, true},   // no mode: team colours
  };
  const Color team_colour[4] = {{0, 1, 1}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}};
  for (const Case& c : cases) {
    // A new engine for each case, so that every sprite starts grey again.
    Painting p;
    p.gm->Mode = c.mode;
    p.gm->TypePl = c.types;
    p.gm->TeamPl = c.teams;
    p.gm->color1 = "22222222222";
    // Only two characters, blue for part 0 and yellow for part 1, which leaves parts 2 and up
    // without a code.
    p.gm->color2 = "A5";
    p.paint();
    const std::string what = "mode " + std::to_string(c.mode);
    if (c.team_colours) {
      for (int k = 0; k < 11; ++k) expect_colour(p.part(0, k), team_colour[c.teams[0]], what);
      // Checks part 1 only, because the string's length limits the painting in team colours too:
      // with "A5" it stops after this part.
      expect_colour(p.part(1, 1), team_colour[c.teams[1]], what);
    } else {
      expect_colour(p.part(0, 10), {1, 0, 0}, what);
      expect_colour(p.part(1, 0), {0, 0, 1}, what);
      expect_colour(p.part(1, 1), {1, 1, 0}, what);
    }
    // Beyond a string's length the scene's colour stays.
    expect_colour(p.part(1, 2), kSceneGrey, what);
    EXPECT_EQ(p.sc->teamGame, c.team_game) << what;
  }
}

TEST(SetColour, ACharacterOutsideTheTableLeavesThePartAndItsCopy) {
  Painting p;
  p.gm->Mode = 1;
  p.gm->TypePl = {0, 1, -1, -1};
  // The 'g' stands at index 4 and is no code; the characters around it are valid, so the painting
  // must skip that part alone.
  p.gm->color1 = "aA22g222222";
  p.paint();
  expect_colour(p.part(0, 0), {0, 0.5f, 1}, "a");
  expect_colour(p.part(0, 1), {0, 0, 1}, "A");
  expect_colour(p.part(0, 4), kSceneGrey, "g");
  expect_colour(p.art(0, 7), kSceneGrey, "second-set sprite 7 copies part 4");
}
