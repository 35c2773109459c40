/*
 * Fills the entry window with the stage 1 rewards, the best stage and the ticket count, and
 * handles its two buttons. start builds listReward for both the cells and the sweep, so a sweep
 * hands out the list on display. isReady locks both buttons once either has gone through, and a
 * sweep unlocks them when its reward window closes.
 */
#include "src/events/dungeons/PopupBossHuntDungeon.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/dungeons/PopupSelectMagicCard.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupBossHuntDungeon::start() {
    listReward = DungeonHelper::buildListPackageRewardDungeon(DungeonType::BossHunt, 1);
    if (layoutAccquiredReward) {
        // Built once per window: a reused one must not show the kinds twice.
        for (int i = layoutAccquiredReward->childCount() - 1; i >= 0; --i)
            engine::Object::destroy(layoutAccquiredReward->getChild(i)->gameObject());
        for (const PackageItem& item : listReward)
            if (ILvPackageRewardWithMarker* cell = rewardTemplate.instantiate(layoutAccquiredReward.get())) {
                cell->activateMarkerClaimed(false);
                cell->setData(item, true, true);
                cell->hideTextAmount();
            }
    }
    updateUiTicketAndLevel();
}

void PopupBossHuntDungeon::updateUiTicketAndLevel() {
    if (textLevel)
        textLevel->setText(display::NumberFormat::formatNumber(DungeonHelper::getMaxClearedStage(DungeonType::BossHunt),
                                                      engine::Texts::get("dungeon.bossHunt.best")));
    const int tickets = DungeonHelper::getValueDungeonTicket(DungeonType::BossHunt);
    if (textAmount)
        textAmount->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.tickets"), tickets, BossHuntTicketResource::kLimit));
    if (buttonEnter) buttonEnter->setInteractable(tickets > 0);
    if (buttonSweep) buttonSweep->setInteractable(tickets > 0);
    for (const auto& text : listTextPrice)
        if (text) text->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.price"), tickets, 1));
}

void PopupBossHuntDungeon::onClickButtonEnter() {
    if (!isReady) return;
    // Spending comes before the lock and the scene change, so a failed spend leaves the window
    // usable as it was.
    if (!DungeonFlow::spendTicket(DungeonType::BossHunt)) return;
    isReady = false;
    updateUiTicketAndLevel();
    DungeonFlow::enter(this, [] {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupSelectMagicCard>();
    });
}

void PopupBossHuntDungeon::onClickButtonSweep() {
    if (!isReady) return;
    // A best stage of 0 is answered with a toast before the tickets are looked at.
    if (DungeonHelper::getMaxClearedStage(DungeonType::BossHunt) == 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(engine::Texts::get("dungeon.sweep.notPlayed"), kToastSeconds);
        return;
    }
    // Checked ahead of the reward window, so a count of 0 opens nothing.
    if (DungeonHelper::getValueDungeonTicket(DungeonType::BossHunt) < 1) return;
    PopupListPackageReward* popup = PopupListPackageReward::show(listReward, "", true);
    // Without a reward window the ticket is kept and isReady stays true.
    if (!popup) return;
    isReady = false;
    // The reward window can outlive this one, so the listener holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<PopupBossHuntDungeon> self(this);
    popup->setOnClosedListener([self] {
        if (PopupBossHuntDungeon* p = self.get()) p->isReady = true;
    });
    DungeonFlow::spendTicket(DungeonType::BossHunt);
    updateUiTicketAndLevel();
}

}  // namespace game
