/*
 * Lets the player choose how many owned tickets to spend, pays them in one purchase and then shows
 * one drawn reward. Both the opening and the amount buttons end in updateUi, which rereads the
 * owned tickets and sets the label and the raid button from the clamped amount. The payment
 * callback works from the ticket count captured at the click and then refreshes the window.
 */
#include "src/events/dungeons/PopupRaidDungeon.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupRaidDungeon* PopupRaidDungeon::show(DungeonType dungeonType) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupRaidDungeon* popup = canvas ? canvas->showPopup<PopupRaidDungeon>() : nullptr;
    if (popup) popup->setData(dungeonType);
    return popup;
}

void PopupRaidDungeon::setData(DungeonType type) {
    dungeonType = type;
    updateUi();
}

void PopupRaidDungeon::updateUi() {
    ticketOwned = DungeonHelper::getValueDungeonTicket(dungeonType);
    if (dungeonType == DungeonType::BossHunt && bestScore)
        bestScore->setText(CommonUtils::FormatString(engine::Texts::get("raid.bestScore"), DungeonHelper::getTimeDungeonBestScore()));
    // Clamped again because the owned count was just reread: with 5 chosen and 2 left after a
    // raid, the amount drops to 2.
    ticketAmount = std::clamp(ticketAmount, 0, ticketOwned);
    if (textTicketAmount) textTicketAmount->setText(std::to_string(ticketAmount));
    if (buttonRaid) buttonRaid->setInteractable(ticketAmount > 0);
}

void PopupRaidDungeon::onClickButtonToUpdateTicket(int amount) {
    ticketAmount = std::clamp(ticketAmount + amount, 0, ticketOwned);
    updateUi();
}

void PopupRaidDungeon::onClickButtonRaid() {
    if (ticketAmount <= 0) return;
    const int tickets = ticketAmount;
    engine::Ref<PopupRaidDungeon> self(this);
    ProductPackageHelper::checkToBuyWithPricingNonIap(
        PackagePricing(DungeonHelper::dungeonTypeToCurrency(dungeonType), tickets, ""), [self, tickets] {
            PopupRaidDungeon* p = self.get();
            if (!p) return;
            const MinMaxInt range = p->rangeFor(tickets);
            // The draw leaves out its upper bound, so the + 1 lets the maximum come up: three
            // tickets at the default 100 to 200 draw from 300 to 600 inclusive.
            const int amount = engine::Random::range(range.min, range.max + 1);
            PopupListPackageReward::show(DungeonHelper::dungeonTypeToRewardType(p->dungeonType), amount, "", true);
            p->updateUi();
        });
}

void CanvasGlobal::showPopupRaidDungeon(DungeonType dungeonType) { PopupRaidDungeon::show(dungeonType); }

}  // namespace game
