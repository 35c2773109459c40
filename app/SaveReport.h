#pragma once
// What the player hears of saves the disk refuses (full, or the store gone read-only). The store logs the
// first refusal of a run of them to stderr and keeps the changes for the next save; this adds one toast in
// the window, and at quit an exit code that says whether the last state was saved.
#include <string>

namespace app {

// The toast's text and how long it shows.
constexpr float kSaveFailedToastSeconds = 4;

// On the open store: each first refusal of a run of refused saves shows the toast once.
void reportSaveFailuresToThePlayer();
// Saves what is unsaved and closes the store: 0, or 1 when the state at quit could not be saved (the close
// then logs what was dropped). Nothing saved before is touched.
int saveAndCloseStore();

}  // namespace app
