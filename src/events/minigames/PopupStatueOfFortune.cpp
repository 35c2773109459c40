/*
 * Deals one event kind to each cell, then turns the first valid claim into that cell's reward and
 * closes the window. setData has to run before a claim, because onClickClaim reads the kind back
 * from the cell. Buttons and cells are separate lists, and the claim index refers to the cells.
 */
#include "src/events/minigames/PopupStatueOfFortune.h"

#include "src/battle/hud/UiInGameHole.h"
#include "src/board/map/TileEventHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/RunRewards.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupStatueOfFortune::setData(std::function<void()> action) {
    markSetUp();
    setCallBack(std::move(action));
    std::vector<TileEvent> kinds = TileEventHelper::getTileEventCanInStatueOfFortune();
    // Once kinds is empty, the remaining cells get no setData call.
    for (const auto& item : listIlvItemStateOfFortune)
        if (ILvItemStateOfFortune* cell = item.get(); cell && !kinds.empty()) cell->setData(ListUtils::takeOne(kinds));
}

void PopupStatueOfFortune::onClickClaim(int index) {
    if (claimed_ || isClosing() || index < 0 || index >= static_cast<int>(listIlvItemStateOfFortune.size())) return;
    ILvItemStateOfFortune* cell = listIlvItemStateOfFortune[static_cast<std::size_t>(index)].get();
    if (!cell) return;
    // Set only after the index and the cell have been checked, so a click that finds no cell does
    // not use up the claim. From here on, a second click returns early.
    claimed_ = true;
    for (const auto& button : listButtonClaim)
        if (engine::Button* b = button.get()) b->setInteractable(false);
    switch (cell->tileEvent()) {
        case TileEvent::Coin: RunRewards::fly(TypeReward::Coin, kCoinReward, RunRewards::localCentre(), {}); break;
        case TileEvent::Crock: {
            const BonusCardAsset* card = UiInGameHole::drawCardNotHeld();
            // With every card held, or no slots to take it, there is nothing to hand over.
            if (card && EventManager::listenerCount<OnPurchaseBonusCard>() > 0) OnPurchaseBonusCard::trigger(card, {}, true);
            break;
        }
        // The chest is queued before Close below, so it is already waiting when the window starts
        // to close.
        case TileEvent::Treasure1: MiniGameCanvas::queueTreasure1({}, 1, false); break;
        default: break;
    }
    Close();
}

PopupStatueOfFortune* PopupStatueOfFortune::show(std::function<void()> action) {
    return openWith<PopupStatueOfFortune>(std::move(action));
}

PopupStatueOfFortune* CanvasGlobal::showPopupStatueFortune(std::function<void()> action) {
    return PopupStatueOfFortune::show(std::move(action));
}

}  // namespace game
