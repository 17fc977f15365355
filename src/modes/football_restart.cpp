/*
 * Runs the pause after a goal as a count of physics steps. init records the bodies of both
 * fighters with their places; while the component is enabled, fixed_update scores a waiting mark,
 * returns the ball, pins those bodies and, at the last step, switches itself off. The goal counts,
 * score texts and ball start live in footballManager, so without a manager nothing is scored.
 */
#include "modes/football_restart.h"

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "modes/football_ball.h"
#include "modes/football_manager.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
// The two lists are filled together, so index i in one matches index i in the other; a null
// fighter leaves both empty.
void bodies_of(PlayerDirection* p, std::vector<Ref<Rigidbody2D>>& bodies, std::vector<Vec2>& at) {
  bodies.clear();
  at.clear();
  if (!p) return;
  for (Rigidbody2D* rb : p->game_object()->get_components_in_children<Rigidbody2D>(true)) {
    bodies.emplace_back(rb);
    at.push_back(rb->transform().position2());
  }
}

void hold(std::vector<Ref<Rigidbody2D>>& bodies, const std::vector<Vec2>& at) {
  for (size_t i = 0; i < bodies.size() && i < at.size(); ++i)
    if (Rigidbody2D* rb = bodies[i].get()) {
      rb->set_position(at[i]);
      // Without this, a limb would carry its old speed into play once the hold ends.
      rb->set_velocity({});
    }
}
}  // namespace

void RestartFootMatch::awake() {
  Ref<RestartFootMatch> self(this);
  // The wait lets the manager's start fill players and move the fighters apart; places taken
  // earlier would be the wrong ones.
  invoke("init", kInitDelay, [self] {
    if (self) self->init();
  });
}

void RestartFootMatch::init() {
  footballManager* m = fbManag.get();
  if (!m) return;
  bodies_of(m->players[1].get(), rbPl1, rb1Pos);
  bodies_of(m->players[0].get(), rbPl2, rb2Pos);
}

void RestartFootMatch::score_goal(int side) {
  footballManager* m = fbManag.get();
  if (!m) return;
  int& goals = m->score[static_cast<size_t>(side)];
  ++goals;
  if (auto* t = m->textScore[static_cast<size_t>(side)].get()) t->text = std::to_string(goals);
  if (GameObject* panel = m->ScorePanel.get()) {
    // Off then on, so that a panel still active from an earlier goal gets on_enable again and
    // drops in anew.
    panel->set_active(false);
    panel->set_active(true);
  }
  if (PlayerDirection* p = m->players[static_cast<size_t>(side)].get())
    if (CharHP* hp = p->CharData.get()) {
      hp->Hp -= kGoalDamage;
      hp->damage_taken += kGoalDamage;
      hp->ApplyDamage(static_cast<float>(side));
    }
  if (goals <= kReadyGoGoals)
    if (AudioSource* s = source.get()) s->play_one_shot(readyGo);
  for (auto* list : {&ButParentDroite, &ButParentGauche})
    for (auto& o : *list)
      if (o) o->set_active(true);
  auto& markers = side == 0 ? ButGauche : ButDroite;
  for (int i = 0; i < goals && i < static_cast<int>(markers.size()); ++i)
    if (GameObject* o = markers[static_cast<size_t>(i)].get()) o->set_active(true);
}

void RestartFootMatch::fixed_update() {
  footballManager* m = fbManag.get();
  // 1. The goal that is waiting, if any.
  if (mark[0]) {
    // Cleared at once, so that the steps of the hold count the goal a single time. If both marks
    // are set, side 1 is scored on the next step.
    mark[0] = false;
    score_goal(0);
  } else if (mark[1]) {
    mark[1] = false;
    score_goal(1);
  }
  // 2. The ball back to the middle.
  ballFoot* ball = ballon.get();
  if (Rigidbody2D* b = ball ? ball->rb.get() : nullptr) {
    b->set_velocity({});
    if (m) b->set_position(m->pos[0]);
  }
  // 3. A fighter out of health: the camera stops following.
  if (m)
    for (auto& p : m->players)
      if (PlayerDirection* pd = p.get(); pd && pd->CharData && pd->CharData->Hp <= 0) m->set_enabled(false);
  // 4. Everything held on its starting place.
  ++time_;
  if (ball) ball->setBallColor(0);
  hold(rbPl1, rb1Pos);
  hold(rbPl2, rb2Pos);
  // 5. Play again.
  if (time_ == kHoldSteps) {
    mark = {false, false};
    restart = false;
    set_enabled(false);
    time_ = 0;
  }
}

}  // namespace hf
