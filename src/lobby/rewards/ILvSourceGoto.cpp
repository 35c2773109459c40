// Where a "where to get it" row goes: the lobby's pages and windows, so it is defined here, above the shop's
// source popup that holds the row.
#include "src/shop/popups/ILvSource.h"

#include "src/events/dungeons/DungeonFlow.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/shell/LobbyMainPanel.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

// The lobby page shown once the row has acted; -1 leaves the page as it is (None, or a value outside the list).
int pageAfter(SourceGotoType type) {
    switch (type) {
        case SourceGotoType::RelicKeyDungeon:
        case SourceGotoType::SummonTicketDungeon: return LobbyMainPanel::PAGE_DUNGEON_INDEX;
        case SourceGotoType::ReserveStoneShop: return LobbyMainPanel::PAGE_SHOP_INDEX;
        case SourceGotoType::RelicKeyDailyLogin:
        case SourceGotoType::RelicKeyStartnerPack:
        case SourceGotoType::SummonTicketPlayStage:
        case SourceGotoType::SummonTicketStartnerPack:
        case SourceGotoType::ReserveStonePatrol: return LobbyMainPanel::PAGE_WORLD_INDEX;
        default: return -1;
    }
}

void closeHeroInfo() {
    if (PopupHeroInfo* info = PopupHeroInfo::instance()) info->Close();
}

}  // namespace

void ILvSource::onClick() {
    if (Popup* owner = popup.get()) owner->Close();
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    switch (gotoType) {
        case SourceGotoType::RelicKeyDungeon: DungeonFlow::openEntry(DungeonType::DarkMaze); break;
        case SourceGotoType::RelicKeyDailyLogin: global->showPopupDailyReward(); break;
        case SourceGotoType::RelicKeyStartnerPack:
        case SourceGotoType::SummonTicketStartnerPack: global->showPopupBuyStarterPack(); break;
        case SourceGotoType::SummonTicketDungeon: DungeonFlow::openEntry(DungeonType::BossHunt); break;
        case SourceGotoType::ReserveStoneShop: closeHeroInfo(); break;
        case SourceGotoType::ReserveStonePatrol:
            closeHeroInfo();
            global->showPopupPatrolReward();
            break;
        default: break;
    }
    const int page = pageAfter(gotoType);
    LobbyMainPanel* panel = LobbyMainPanel::instance();
    if (panel && page >= 0) panel->goToPage(page);
}

}  // namespace game
