#include "modes/tournament_opponent.h"

#include "core/game_modes.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace hf {

namespace {
constexpr int kOpponentSlot = 2;
constexpr int kOpponentType = 3;  // a bot of level 2
constexpr int kOpponentTeam = 2;
constexpr float kNarrowMapShift = 3;  // metres further left on maps 7, 13 and 22
}  // namespace

void zert1::awake() {
  Gmanag = GameManager::get();
  if (Gmanag && Gmanag->Mode == modes::kTournament && mbf) SetupLevelOpponent();
}

void zert1::SetupLevelOpponent() {
  GameManager* gm = Gmanag.get();
  // 1. The level at the tournament position.
  int i = gm->b1;
  if (i > kLevelCount - 1 || i < 0) {
    gm->b1 = 0;
    i = 0;
  }
  Data = i < static_cast<int>(mbf->levels.size()) ? mbf->levels[static_cast<size_t>(i)] : std::string();
  // 2. Decode; the map is drawn, never taken from the string: 0-20 or 22-40.
  const LevelOpponent o = level_list::decode(Data, co3.empty() ? strings::kDefaultColour[kOpponentSlot] : co3);
  a1 = o.weapon1;
  a2 = o.weapon2;
  a3 = o.weapon3;
  c3 = o.accessory;
  b3 = 1;
  t3 = o.size;
  level3 = o.level;
  Map = o.map;
  Map = rng().range(0, 2) == 0 ? rng().range(0, 21) : rng().range(22, 41);
  // 3. Slot 3's own choices, given back shortly; the slot set-up, when the scene goes.
  cep = gm->color3;
  ceq = gm->weaponG;
  cer = gm->AccesorieG;
  own_ = {gm->TypePl, gm->TeamPl, gm->Outline3, gm->map};
  set_up_ = true;
  Ref<zert1> self(this);
  invoke("resetpl3", kResetDelay, [self] {
    if (self) self->resetpl3();
  });
  // 4. The opponent's size; a letter outside the table would give no size at all.
  const float s = t3 > kMinSize ? t3 : kMinSize;
  if (PlayerDirection* op = charact3.get()) op->transform().set_local_scale(Vec3{s, s, 1});
  // 5. The fight's slot set-up.
  gm->TypePl[kOpponentSlot] = kOpponentType;
  gm->TeamPl[0] = gm->TeamPl[1] = 0;
  gm->TeamPl[kOpponentSlot] = kOpponentTeam;
  gm->Outline3 = 1;
  gm->map = Map;
  gm->weaponG = a1;
  gm->AccesorieG = c3;
  gm->color3 = o.colours;
  if (PlayerDirection* op = charact3.get(); op && paint) paint(*op, o.colours);
  played = i;
  // 7. The stage's fourth and fifth fights are announced.
  const int r = gm->b1 % 5;
  if (r == 3 || r == 4)
    for (auto& t : annT)
      if (UiText* text = t.get()) {
        text->text = r == 3 ? strings::kTextFourthFight : strings::kTextFifthFight;
        text->font_size = r == 3 ? kFourthFightFont : kFifthFightFont;
      }
  log::info("tournament level ", i, ": ", o.name);
}

// 6. Once the map has placed the fighters.
void zert1::start() {
  if (set_up_) place_fighters();
}

void zert1::place_fighters() {
  PlayerDirection* op = charact3.get();
  if (!op) return;
  if (CharHP* hp = op->CharData.get()) hp->Hp = b3;
  Vec3 shift = depPl3;
  if (Map == 7 || Map == 13 || Map == 22) shift.x -= kNarrowMapShift;
  op->transform().translate(shift);
  // The second fighter is no parent of the opponent here, so moving it never carries the
  // opponent along.
  if (PlayerDirection* second = charact2.get()) second->transform().translate(dep2);
}

void zert1::resetpl3() {
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  gm->color3 = cep;
  gm->weaponG = ceq;
  gm->AccesorieG = cer;
  gm->Outline3 = own_.outline;
}

void zert1::on_destroy() {
  if (!set_up_) return;
  GameManager* gm = Gmanag.get();
  if (!gm) return;
  resetpl3();
  gm->TypePl = own_.types;
  gm->TeamPl = own_.teams;
  gm->map = own_.map;
}

}  // namespace hf
