/*
 * Keeps the quit flag in an engine service; without an engine a request is dropped and the answer
 * is false.
 */
#include "platform/system/quit.h"

#include "platform/engine/engine.h"

namespace hf {

namespace {
struct QuitRequest {
  bool asked = false;
};
}  // namespace

void request_quit() {
  if (has_engine()) engine().service<QuitRequest>().asked = true;
}

bool quit_requested() { return has_engine() && engine().service<QuitRequest>().asked; }

}  // namespace hf
