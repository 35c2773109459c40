/*
 * Drives a carousel of stage cards and the title, lock and select nodes around it. start() hooks
 * up the callbacks and fills the list; from then on dragging hides the title, and a finished
 * scroll updates focusedIndex and the nodes. Selecting stores the focused stage, announces it and
 * closes the popup. Stage indexes count from 0 throughout, while the title shows them from 1.
 */
#include "src/lobby/shell/PopupListStage.h"

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/stages/StageHelper.h"

namespace game {

void PopupListStage::start() {
    if (!scrollRect) return;
    scrollRect->Speed = 1;
    scrollRect->mScrollChild = scrollChild;
    scrollRect->OnUpdateOne = [this](int i, ItemStageInfo* card) { onUpdateItem(i, card); };
    scrollRect->OnBeginDragEvent = [this] { onBeginDrag(); };
    scrollRect->OnScrollEnd = [this](int i, ItemStageInfo* card) { onScrollEnd(i, card); };
    // Comes last, so the carousel has its child and callbacks before Init().
    initList();
}

void PopupListStage::initList() {
    scaleTitle(1);
    stageCount = StageHelper::kPlayableStageCount;
    // Read before Init(), since onUpdateItem() compares each card with it to decide on the lock.
    reachedIndex = StageHelper::reachedIndex();
    scrollRect->Init(itemTemplate, stageCount);
    // Set by hand so that the select button has the current stage before any scroll has ended.
    focusedIndex = StageHelper::currentStageIndex();
    scrollRect->GotoInt(StageHelper::currentStageIndex(), false);
}

void PopupListStage::onUpdateItem(int index, ItemStageInfo* card) {
    if (card) card->setStage(index, reachedIndex < index);
}

void PopupListStage::onBeginDrag() { scaleTitle(0); }

void PopupListStage::onScrollEnd(int index, ItemStageInfo*) {
    scaleTitle(1);
    focusedIndex = index;
    // An index past the playable stages is neither locked nor selectable, so the unlock node goes
    // inactive.
    if (index >= stageCount) {
        if (nodeUnlock) nodeUnlock->setInactive();
    } else if (reachedIndex < index) {
        if (nodeUnlock) nodeUnlock->setPositive(false);
        // The zero-based index doubles as the number of the stage before: index 3 is stage 4, and
        // the text gets 3.
        if (textLocked) textLocked->setText(CommonUtils::FormatString(engine::Texts::get("lobby.world.stageLocked"), index));
    } else {
        if (nodeUnlock) nodeUnlock->setPositive(true);
        if (nodeSelect) nodeSelect->setPositive(index != StageHelper::currentStageIndex());
    }
    if (textTitle) textTitle->setText(CommonUtils::FormatString(engine::Texts::get("lobby.world.stageNumber"), index + 1));
}

void PopupListStage::onSelectChapter(int chapter) {
    // Stored before the event goes out, so listeners that read the current stage get the new one.
    StageHelper::setCurrentSelected(chapter);
    EventManager::TriggerEvent(SelectingStageChangedEvent{});
    Close();
}

void PopupListStage::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed && scrollRect) scrollRect->DeInit();
}

void PopupListStage::scaleTitle(float to) {
    if (!groupTitle) return;
    // Ends a running title tween first, or a quick drag and release would have two tweens pulling
    // the scale to 0 and 1.
    engine::Tweens::kill(groupTitle);
    engine::Tweens::doScale(groupTitle, to, kTitleSeconds).setLink(gameObject());
}

}  // namespace game
