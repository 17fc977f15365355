// The application's own way out (a quit button): the main loop ends after the frame that asked,
// as when the window is closed, and the run finishes normally.
#pragma once

namespace hf {

// Asks the current engine's run to end after this frame.
void request_quit();
bool quit_requested();

}  // namespace hf
