#include "src/lobby/rewards/ILvSource.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ILvSource::onClick() {
    if (Popup* owner = popup.get()) owner->Close();
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    switch (gotoType) {
        case SourceGotoType::RelicKeyDailyLogin: global->showPopupDailyReward(); break;
        case SourceGotoType::RelicKeyStartnerPack:
        case SourceGotoType::SummonTicketStartnerPack: global->showPopupBuyStarterPack(); break;
        case SourceGotoType::ReserveStonePatrol: global->showPopupPatrolReward(); break;
        // The dungeon windows, the lobby pages and the hero window come with the lobby.
        default: break;
    }
}

}  // namespace game
