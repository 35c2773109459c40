/*
 * Waits out the delay, then either removes itself because a name is saved or opens the name popup.
 */
#include "src/lobby/entrances/PickNameMeta.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/keys/SaveKeys.h"
#include "src/lobby/entrances/PopupNickName.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

bool PickNameMeta::hasSavedName() { return engine::PlayerPrefs::hasKey(std::string(SaveKeys::kUserName)); }

engine::Routine PickNameMeta::ask(PickNameMeta* self) {
    co_await engine::seconds(kDelaySeconds);
    // Checked after the wait, so a name saved during that second also counts.
    if (hasSavedName()) {
        engine::Object::destroy(self);
        co_return;
    }
    CanvasGlobal* global = CanvasGlobal::instance();
    Popup* popup = global ? global->showPopup<PopupNickName>() : nullptr;
    // Sent on every close, whether or not a name was saved.
    if (popup) popup->setOnClosedListener([] { EventManager::TriggerEvent(OnUserDataUpdated{}); });
}

}  // namespace game
