/*
 * Turns refused saves into a toast while the game runs, and into an exit code when the store is
 * closed at the end.
 */
#include "app/SaveReport.h"

#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/ui/toast/Toast.h"

namespace app {

void reportSaveFailuresToThePlayer() {
    engine::PlayerPrefs::setSaveFailureListener(
        [](const engine::StoreError&) { game::Toast::raise(engine::Texts::get("toast.saveFailed"), kSaveFailedToastSeconds); });
}

int saveAndCloseStore() {
    if (!engine::PlayerPrefs::isOpen()) return 0;
    int code = 0;
    try {
        engine::PlayerPrefs::save();
    } catch (const engine::StoreError&) {
        code = 1;  // the store has logged why
    }
    // Reached after a refused save too, since the StoreError is caught above.
    engine::PlayerPrefs::close();
    return code;
}

}  // namespace app
