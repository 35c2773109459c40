/*
 * Sends the player from a source row to the place it stands for. onClick picks the window in its
 * own switch and gets the page from pageOf, so a new source type needs a case in both. A type
 * found in neither only closes the owning popup.
 */
#include "src/lobby/rewards/ILvSource.h"

#include "src/core/events/EventManager.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

std::optional<int> ILvSource::pageOf(SourceGotoType type) {
    switch (type) {
        case SourceGotoType::RelicKeyDungeon:
        case SourceGotoType::SummonTicketDungeon: return kPageDungeon;
        case SourceGotoType::RelicKeyDailyLogin:
        case SourceGotoType::RelicKeyStartnerPack:
        // This source has no case in onClick, so a tap opens no window and only turns to the world
        // page.
        case SourceGotoType::SummonTicketPlayStage:
        case SourceGotoType::SummonTicketStartnerPack:
        case SourceGotoType::ReserveStonePatrol: return kPageWorld;
        case SourceGotoType::ReserveStoneShop: return kPageShop;
        default: return std::nullopt;
    }
}

void ILvSource::onClick() {
    if (Popup* owner = popup.get()) owner->Close();
    CanvasGlobal* global = CanvasGlobal::instance();
    // Without the global canvas the tap ends here, and no page turn is requested either.
    if (!global) return;
    auto openDungeon = [global](DungeonType type) {
        const std::string id = DungeonHelper::getStringPopupIdDungeon(type);
        // An empty id means there is no window to open; the page turn to the dungeons still
        // follows.
        if (!id.empty()) global->showPopupNamed(id);
    };
    switch (gotoType) {
        case SourceGotoType::RelicKeyDungeon: openDungeon(DungeonType::DarkMaze); break;
        case SourceGotoType::SummonTicketDungeon: openDungeon(DungeonType::BossHunt); break;
        case SourceGotoType::RelicKeyDailyLogin: global->showPopupDailyReward(); break;
        case SourceGotoType::RelicKeyStartnerPack:
        case SourceGotoType::SummonTicketStartnerPack: global->showPopupBuyStarterPack(); break;
        // The hero window is hidden with nothing opened in its place, because the shop is a lobby
        // page and is reached by the event below.
        case SourceGotoType::ReserveStoneShop: global->hidePopup<PopupHeroInfo>(); break;
        case SourceGotoType::ReserveStonePatrol:
            global->hidePopup<PopupHeroInfo>();
            global->showPopupPatrolReward();
            break;
        default: break;
    }
    // Raised last, after the windows have been handled. An empty result raises nothing, which
    // differs from page 0, the shop.
    if (const std::optional<int> page = pageOf(gotoType)) EventManager::TriggerEvent(OnSourceGotoPage{*page});
}

}  // namespace game
