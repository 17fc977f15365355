// Autosave of the preference store: an engine service that writes unsaved preferences at most
// once a second of real time and once more when the engine shuts down, so that a value set
// without an explicit save survives a quit.
#pragma once

namespace hf::store {

// Adds the autosave service to the current engine unless it is there.
void ensure_installed();
// Writes every store with unsaved changes now.
void flush_all();

}  // namespace hf::store
