/*
 * Turns the ball's contacts into kicks, goals, sounds and colours. The collision handler stores a
 * kick as a direction and a countdown; the next fixed_update gives the push and then counts down
 * before another kick is accepted. A goal sets a mark and the restart flag on RestartFootMatch,
 * and Mark enables that component after a delay. While the restart flag is set, further net
 * contacts score nothing.
 */
#include "modes/football_ball.h"

#include <algorithm>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/match_list.h"
#include "modes/football_restart.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
// Without a match list the match counts as still running, so goals are scored.
bool match_over() {
  MatchList* list = MatchList::find();
  return list && list->match_ended();
}

const Color kTrailTeam0{0, 1, 1, 1};
const Color kTrailTeam1{1, 1, 0, 1};
}  // namespace

void ballFoot::fixed_update() {
  Rigidbody2D* body = rb.get();
  if (!body) return;
  // The countdown equals kKickSteps for one step only, so a kick pushes once. It then takes five
  // steps to reach 0, where the next kick can register.
  if (timeShoot == kKickSteps) body->add_force(dirShoot * kKickShare, ForceMode::Impulse);
  // It runs on below 0 and stays there until the next kick.
  if (timeShoot > -1) --timeShoot;
  vel = body->velocity().sqr_length();
  // The cap is soft: a squared speed of 1100 falls to about 1057, 1016 and 977 over three steps,
  // then is left alone.
  if (vel > kSpeedCap) body->set_velocity(body->velocity() / kSpeedDivisor);
}

void ballFoot::on_collision_enter(const Collision2D& c) {
  GameObject* other = c.game_object;
  Rigidbody2D* body = rb.get();
  if (!other || !body) return;
  const float rel2 = c.relative_velocity.sqr_length();
  // 1. A kick.
  if (other->compare_tag(strings::kTagWeapon) && timeShoot <= 0) {
    timeShoot = kKickSteps;
    dirShoot = c.rigidbody ? c.rigidbody->velocity() : Vec2{};
    // The push is given in fixed_update, so the component must be enabled for the kick to have
    // effect.
    set_enabled(true);
    // Volume grows with the squared impact speed: 400 plays at 0.4, and 700 or more at 0.7.
    if (AudioSource* s = source.get()) s->play_one_shot(hitSound, std::min(rel2 / 1000, 0.7f));
  }
  // 2. A goal: scored once per restart, though every touch asks for the restart again. Once the
  // match is decided no goal counts any more.
  if (other->compare_tag(strings::kTagProp) && !match_over()) {
    const float x = body->position().x;
    RestartFootMatch* r = restMatch.get();
    if (r && !r->restart) {
      if (AudioSource* s = source.get()) s->play_one_shot(goalSound, 1);
      // The sign of x tells the goals apart, so the field must be centred on x = 0; index 0 is the
      // right-hand goal here and in BUT.
      r->mark[x > 0 ? 0 : 1] = true;
      r->restart = true;
      ++goals_seen;
      if (GameObject* m = BUT[x > 0 ? 0 : 1].get()) {
        // Only x and y follow the ball; the marker keeps its own depth.
        m->transform().set_position(Vec3{body->position(), m->transform().position().z});
        m->set_active(true);
      }
      setBallColor(0);
    }
    Ref<ballFoot> self(this);
    invoke("Mark", kMarkDelay, [self] {
      if (self) self->Mark();
    });
  }
  // 3. The ground.
  if (other->compare_tag(strings::kTagGround))
    if (AudioSource* s = source.get()) s->play_one_shot(contactSol, std::min(rel2 / 100, 1.0f));
  // 4. A limb carries the ball along.
  if (other->compare_tag(strings::kTagLimb) && c.rigidbody)
    body->set_velocity(body->velocity() + c.rigidbody->velocity() / 3);
  // 5. The team that touched it last.
  const int l = other->layer();
  if (l == layers::kTeamWeapon[0] || l == layers::kTeamThird[0]) {
    setBallColor(1);
    if (ps) ps->config.start_color = kTrailTeam0;
  } else if (l == layers::kTeamWeapon[1] || l == layers::kTeamThird[1]) {
    setBallColor(2);
    if (ps) ps->config.start_color = kTrailTeam1;
  }
}

// Shows the look with this index and hides the others; an index outside the array hides them all.
void ballFoot::setBallColor(int num) {
  for (int i = 0; i < static_cast<int>(sp.size()); ++i)
    if (SpriteRenderer* s = sp[static_cast<size_t>(i)].get()) s->game_object()->set_active(i == num);
}

void ballFoot::Mark() {
  if (RestartFootMatch* r = restMatch.get()) r->set_enabled(true);
}

}  // namespace hf
