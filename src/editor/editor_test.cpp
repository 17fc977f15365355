// The play-test (one fighter on the map being edited, the editing controls hidden) and the
// editor's advert pacing.
#include "core/game_manager.h"
#include "editor/editor_camera.h"
#include "editor/editor_manag.h"
#include "editor/tile.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "services/ad_manager.h"

namespace hf {

namespace {
constexpr float kRestoreDelay = 0.6f, kSpareDelay = 0.7f;  // seconds after the stop
}

// originPose belongs to a spawn at kDefaultSpawnY, so the shift in y is the distance from that
// height. With offsetCharacter.y at 12.8289 the shift is 10, and a part recorded at y 3 goes to
// 13. The loop stops at the shorter of the two lists.
void EditorManag::reset_pose() {
  const Vec2 shift{offsetCharacter.x, offsetCharacter.y - kDefaultSpawnY};
  for (size_t i = 0; i < bodyPart.size() && i < originPose.size(); ++i) {
    Rigidbody2D* part = bodyPart[i].get();
    if (!part) continue;
    const Vec2 p = originPose[i] + shift;
    // The transform and the body both get the pose so that they agree. The speeds are zeroed
    // below, or the part would leave the pose with its old motion.
    part->transform().set_position(Vec3{p, 0});
    part->transform().set_rotation(0);
    part->set_position(p);
    part->set_rotation(0);
    part->set_velocity({0, 0});
    part->set_angular_velocity(0);
  }
}

// Any non-zero type starts the play-test and 0 stops it. At a stop, test turns false at once,
// while the scene is put back later by endTestRestore.
void EditorManag::testing(int type) {
  test = type != 0;
  clear_selection();
  set_shown(SelectZone, false);
  play(button_test1);
  if (test)
    testingEx();
  else
    Simul();
}

void EditorManag::testingEx() {
  // The editing view is stored before camEdit is enabled, so that endTestRestore can return to it.
  if (camSettings) zoomMemo = camSettings->orthographic_size;
  if (cam) posCamMemo = cam->transform().position2();
  if (camEdit) camEdit->set_enabled(true);
  clear_selection();
  for (Tile* t : engine().find_objects_of_type<Tile>(true)) {
    if (t->game_object()->destroy_pending()) continue;
    // OnSave comes before Test, so the tile records its edited state before the test begins.
    t->OnSave();
    t->Test();
  }
  reset_pose();
  for (auto& o : RemoveTest) set_shown(o, false);
  set_shown(confirm, false);
  for (auto& o : selectOption) set_shown(o, false);
  for (auto& o : AddForTest) set_shown(o, true);
  // update() counts this down and calls reset_pose each time, so the fighter is held in its start
  // pose for 11 frames.
  charReset = kPoseHoldFrames;
  SetObject(5);
  set_shown(cursor, false);
  for (auto& p : pieds)
    if (p) p->haut = false;
  set_shown(stopButton, true);
  set_shown(playButton, false);
}

void EditorManag::Simul() {
  set_shown(trans, true);
  Ref<EditorManag> self(this);
  invoke("endTestRestore", kRestoreDelay, [self] {
    if (self) self->endTestRestore();
  });
  invoke("spareStep", kSpareDelay, [] {});
  set_shown(stopButton, false);
  set_shown(confirm, false);
  if (RemoveTest.size() > editor_ids::kHiddenByTools) set_shown(RemoveTest[editor_ids::kHiddenByTools], false);
  for (auto& o : AddForTest) set_shown(o, false);
}

void EditorManag::endTestRestore() {
  // camEdit is switched off before the stored zoom and position are written back below.
  if (camEdit) camEdit->set_enabled(false);
  reset_pose();
  for (Tile* t : engine().find_objects_of_type<Tile>(true))
    if (!t->game_object()->destroy_pending()) t->RemoveTest();
  for (auto& o : RemoveTest) set_shown(o, true);
  set_shown(confirm, false);
  // The loop above shows the whole of RemoveTest, so this element has to be hidden again after it.
  if (RemoveTest.size() > editor_ids::kHiddenByTools) set_shown(RemoveTest[editor_ids::kHiddenByTools], false);
  for (auto& o : AddForTest) set_shown(o, false);
  set_shown(stopButton, false);
  set_shown(playButton, true);
  set_shown(cursor, true);
  desetSelectedObject();
  if (camSettings) camSettings->orthographic_size = zoomMemo;
  if (cam) cam->transform().set_position(Vec3{posCamMemo, -10});
  if (playDir && playDir->CharData) {
    playDir->CharData->Hp = 1;
    playDir->CharData->ApplyDamage(0);
  }
}

// While editing, each tick counts, so an advert falls due after 60 ticks of 10 s, or ten minutes.
// During a play-test a tick counts only when the draw is 0, which makes that time count more
// slowly.
void EditorManag::adT() {
  if (!test)
    ++ad;
  else if (engine().random().range(0, 2) == 0)
    ++ad;
  adRed = ad >= kAdTicksDue;
}

// Does nothing until adT has marked an advert as due, so button handlers can call it freely. The
// count restarts before the manager is asked, even if there is no manager.
void EditorManag::show() {
  if (!adRed) return;
  ad = 0;
  adRed = false;
  if (AdManager* m = AdManager::Instance.get()) m->ShowVideo();
}

}  // namespace hf
