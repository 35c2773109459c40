/*
 * Pauses the run, fills the element rows and resumes the run on the Closed action.
 */
#include "src/events/shops/PopupInformationBuff.h"

#include "engine/core/GameObject.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/events/shops/ILvInformationBuff.h"

namespace game {

void PopupInformationBuff::Open() {
    Popup::Open();
    GcQuorl* run = partner<GcQuorl>("PopupInformationBuff");
    if (run) run->pause();
    const Player* player = PlayerMain::instance();
    if (!player && run) player = run->player();
    for (const auto& row : listILvBuff) {
        if (!row) continue;
        row->setData(player);
        // Needs setData first, which decides isActive. Each active row jumps to the front, so they
        // end up in reverse list order: with A and C active, rows standing as A, B, C become C, A,
        // B.
        if (row->isActive()) row->transform()->setAsFirstSibling();
    }
}

void PopupInformationBuff::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed)
        // The window may close as the scene unloads, after the run.
        if (GcQuorl* run = GcQuorl::instance()) run->resume();
    Popup::onPopupAction(action);
}

}  // namespace game
