/*
 * Connects an on-screen stick to a fighter. start looks up the sticks, their pictures and the
 * fighter's parts, then schedules Init, which counts the human players, picks this one's stick and
 * colours it. From then on update passes the stick's direction and touch state to PlayerDirection,
 * and follows it with a zero input once the fighter is dead.
 */
#include "fighter/human_input.h"

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
FloatingJoystick* stick_named(const char* name) {
  GameObject* o = engine().find_including_inactive(name);
  return o ? o->get_component_in_children<FloatingJoystick>(true) : nullptr;
}

void bind_pictures(FloatingJoystick* stick, std::array<Ref<SpriteRenderer>, 2>& pictures) {
  if (!stick) return;
  GameObject* parts[2] = {stick->base.get(), stick->knob.get()};
  // Pictures that are already set are kept; only empty slots are filled from the stick.
  for (int i = 0; i < 2; ++i)
    if (!pictures[i] && parts[i]) pictures[i] = parts[i]->get_component<SpriteRenderer>();
}
}  // namespace

void humCont::start() {
  GameManag = GameManager::get();
  if (!leftJoystick) leftJoystick = stick_named(strings::kLeftStickObject);
  if (!rightJoystick) rightJoystick = stick_named(strings::kRightStickObject);
  bind_pictures(leftJoystick.get(), buttonLeft);
  bind_pictures(rightJoystick.get(), buttonRight);
  if (!playDir) playDir = get_component<PlayerDirection>();
  if (!CharData) CharData = get_component_in_children<CharHP>(true);
  numHumanJoueur = 0;
  // The short delay lets each CharHP::start add its fighter to the match list before Init counts
  // the humans.
  invoke("Init", 0.02f, [this] { Init(); });
}

void humCont::Init() {
  GameManager* gm = GameManag.get();
  const bool editor = gm && gm->Mode == modes::kEditor;
  const bool left_user = gm && gm->LeftUser;
  if (!sMan) sMan = MatchList::find();
  if (editor)
    numHumanJoueur = 1;
  else
    numHumanJoueur = sMan ? sMan->count_type(0) : 1;
  FloatingJoystick* chosen = nullptr;
  if (PlayerOneOrTwo) {
    // Outside the editor a lone human gets the side that LeftUser asks for. With two,
    // PlayerOneOrTwo decides: set takes the right stick, unset the left.
    if (numHumanJoueur == 1 && left_user && !editor) {
      chosen = leftJoystick.get();
      SetColorJoyLeft(1);
    } else {
      chosen = rightJoystick.get();
      SetColorJoyRight(1);
    }
  } else {
    if (numHumanJoueur == 1 && (!left_user || editor)) {
      chosen = rightJoystick.get();
      SetColorJoyRight(0);
    } else {
      chosen = leftJoystick.get();
      SetColorJoyLeft(0);
    }
  }
  if (chosen) {
    JoystickInput = chosen->game_object();
    // On a desktop the first human also has the first keyboard/pad stick, the second the second.
    chosen->stick_index = PlayerOneOrTwo ? 1 : 0;
  }
  if (!editor && JoystickInput) JoystickInput->set_active(true);
}

void humCont::SetColorJoyLeft(int pl) {
  GameManager* gm = GameManag.get();
  // The mask keeps the player index within 0 to 3. Each team owns two neighbouring colours, base
  // then knob, so team 2 uses entries 4 and 5.
  int team = gm ? gm->TeamPl[pl & 3] : 0;
  if (team < 0 || team > 3) return;
  for (int i = 0; i < 2; ++i)
    if (buttonLeft[i]) buttonLeft[i]->color = teamColor[2 * team + i];
}

void humCont::SetColorJoyRight(int pl) {
  GameManager* gm = GameManag.get();
  int team = gm ? gm->TeamPl[pl & 3] : 0;
  if (team < 0 || team > 3) return;
  for (int i = 0; i < 2; ++i)
    if (buttonRight[i]) buttonRight[i]->color = teamColor[2 * team + i];
}

FloatingJoystick* humCont::read_stick() const {
  GameManager* gm = GameManag.get();
  if (numHumanJoueur == 1) return gm && gm->LeftUser ? leftJoystick.get() : rightJoystick.get();
  return PlayerOneOrTwo ? rightJoystick.get() : leftJoystick.get();
}

void humCont::update() {
  PlayerDirection* pd = playDir.get();
  if (!pd) return;
  FloatingJoystick* stick = read_stick();
  Vec2 v = stick ? stick->direction() : Vec2{};
  bool touching = stick && stick->is_touching();
  pd->apply_stick(v, touching);
  GameManager* gm = GameManag.get();
  const bool survival_or_editor = gm && (gm->Mode == modes::kSurvival || gm->Mode == modes::kEditor);
  // A dead fighter's stick goes away and stops driving it.
  if (CharData && CharData->Hp <= 0 && !survival_or_editor) {
    if (JoystickInput) JoystickInput->set_active(false);
    // This comes after the live input above, so zero is the last value the fighter gets in the
    // frame. Survival and the editor skip it.
    pd->apply_stick(Vec2{}, false);
  }
}

}  // namespace hf
