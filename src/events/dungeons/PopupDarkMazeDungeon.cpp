/*
 * Shows one level of the maze at a time and runs its enter and sweep buttons. level drives
 * everything: each change of it is followed by updateUiReward, which reloads the rewards, and
 * updateUiTicketAndLevel, which redraws the counts, arrows and claimed marker. Enter passes the
 * level on to the team picker; sweep hands out listReward, plus the first-clear reward if it is
 * still unclaimed. isReady keeps a second press from starting another enter or sweep.
 */
#include "src/events/dungeons/PopupDarkMazeDungeon.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "src/events/results/ILvPackageRewardWithMarker.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {

int highestCleared() { return DungeonHelper::getMaxClearedStage(DungeonType::DarkMaze); }

}  // namespace

void PopupDarkMazeDungeon::setData() {
    // Opens on the first uncleared level: with 4 cleared, level is 5.
    level = highestCleared() + 1;
    updateUiReward();
    updateUiTicketAndLevel();
}

void PopupDarkMazeDungeon::updateUiTicketAndLevel() {
    if (textLevel) textLevel->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.level"), level));
    const int tickets = DungeonHelper::getValueDungeonTicket(DungeonType::DarkMaze);
    if (textAmount)
        textAmount->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.tickets"), tickets, DarkMazeTicketResource::kLimit));
    if (buttonEnter) buttonEnter->setInteractable(tickets > 0);
    if (buttonSweep) buttonSweep->setInteractable(tickets > 0);
    // The arrows mark the ends of the range: with 4 cleared, level 5 hides the next arrow and
    // level 1 hides the previous one.
    if (buttonNextLevel) buttonNextLevel->setActive(level < highestCleared() + 1);
    if (buttonPrevLevel) buttonPrevLevel->setActive(level > 1);
    if (itemFirstReward) itemFirstReward->activateMarkerClaimed(DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(level));
    updateTextPrice(tickets);
}

void PopupDarkMazeDungeon::updateTextPrice(int tickets) {
    for (const auto& text : listTextPrice)
        if (text) text->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.price"), tickets, 1));
}

void PopupDarkMazeDungeon::updateUiReward() {
    firstReward = DungeonHelper::getFirstRewardDarkMazeDungeon(level);
    // firstReward was assigned just above, so the optional holds a value when it is dereferenced.
    if (itemFirstReward) itemFirstReward->setData(*firstReward, false, true);
    listReward = DungeonHelper::buildListPackageRewardDungeon(DungeonType::DarkMaze, level);
    for (std::size_t i = 0; i < listItemAccquiredReward.size(); ++i) {
        ILvPackageRewardWithMarker* cell = listItemAccquiredReward[i].get();
        if (!cell) continue;
        // Cells without a reward are switched off, and switched on again when a later level has
        // enough rewards.
        cell->gameObject()->setActive(i < listReward.size());
        if (i >= listReward.size()) continue;
        cell->activateMarkerClaimed(false);
        cell->setData(listReward[i], false, true);
    }
}

void PopupDarkMazeDungeon::onClickButtonPrevLevel() {
    if (level <= 1) return;
    --level;
    updateUiTicketAndLevel();
    updateUiReward();
}

void PopupDarkMazeDungeon::onClickButtonNextLevel() {
    if (level >= highestCleared() + 1) return;
    ++level;
    updateUiTicketAndLevel();
    updateUiReward();
}

void PopupDarkMazeDungeon::onClickButtonEnter() {
    if (!isReady) return;
    if (!DungeonFlow::spendTicket(DungeonType::DarkMaze)) return;
    isReady = false;
    updateUiTicketAndLevel();
    // Copied so that the callback carries the chosen level by value and does not reach back into
    // this window.
    const int entered = level;
    DungeonFlow::enter(this, [entered] { PopupExpeditionTeam::show(entered, DungeonType::DarkMaze, std::nullopt, nullptr); });
}

void PopupDarkMazeDungeon::onClickButtonSweep() {
    if (!isReady) return;
    // The top level of the range is still uncleared, so it can be entered but not swept.
    if (level > highestCleared()) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(engine::Texts::get("dungeon.sweep.notCleared"), kToastSeconds);
        return;
    }
    if (DungeonHelper::getValueDungeonTicket(DungeonType::DarkMaze) < 1) return;
    // A copy, because the first-clear reward may be appended and listReward must keep matching the
    // cells.
    std::vector<PackageItem> rewards = listReward;
    // Read before the claim is recorded below; the same answer decides both whether the reward is
    // added and whether it is marked.
    const bool withFirst = !DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(level);
    if (withFirst) rewards.push_back(DungeonHelper::getFirstRewardDarkMazeDungeon(level));
    // Nothing is spent or marked unless the grant's window took the rewards.
    PopupListPackageReward* popup = PopupListPackageReward::show(rewards, "", true);
    if (!popup) return;
    isReady = false;
    if (withFirst) DungeonHelper::setClaimedFirstRewardDarMazeDungeon(level);
    engine::Ref<PopupDarkMazeDungeon> self(this);
    popup->setOnClosedListener([self] {
        if (PopupDarkMazeDungeon* p = self.get()) p->isReady = true;
    });
    DungeonFlow::spendTicket(DungeonType::DarkMaze);
    // Also redraws the claimed marker, which may just have changed.
    updateUiTicketAndLevel();
}

}  // namespace game
