/*
 * Draws one quest row and handles its claim. setData binds the row to its panel and asset, and
 * updateUi derives the two flags, the button and the bar from a timed reward snapshot. A claim
 * stores itself through QuestHelper, redraws the row, adds the stars and then raises
 * OnQuestClaimed, which makes an enabled panel redraw all its rows.
 */
#include "src/lobby/quests/ItemQuest.h"

#include <algorithm>
#include <string>

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/quests/QuestHelper.h"
#include "src/lobby/quests/PanelQuest.h"

namespace game {

void ItemQuest::setData(PanelQuest* panel, const QuestAsset& asset) {
    panelQuest = panel;
    questAsset = &asset;
    if (engine::Text* title = textTitle.get()) title->setText(engine::Texts::get(asset.title));
    if (engine::Text* description = textDescription.get()) description->setText(CommonUtils::FormatCount(asset.description, asset.questValue()));
    if (engine::Text* amount = textAmount.get()) amount->setText(std::to_string(asset.dailyQuestStarValue));
    updateUi();
}

void ItemQuest::updateUi(std::optional<TimedRewardSnapshot> snapshot) {
    // A panel event can only redraw a row that has been bound, so an unbound row is left alone.
    if (!questAsset) return;
    const TimedRewardSnapshot now = snapshot ? *snapshot : QuestHelper::getRewardSnapshot(questAsset->timedInfo.rewardId);
    isClaimed = QuestHelper::isClaimed(now);
    isReadyClaim = QuestHelper::isReadyClaim(now);
    if (engine::Button* button = buttonClaim.get()) button->setInteractable(isReadyClaim);
    if (engine::GameObject* done = markerDone.get()) done->setActive(isClaimed);
    const int needed = questAsset->questValue();
    // Progress is the number of steps already used up, kept within 0 and the target. With a
    // stepLimit of 5 and 3 still available it is 2, and a target of 5 fills the bar to 0.4. A
    // target of zero or less shows a full bar and avoids the division.
    const int progress = std::clamp(questAsset->timedInfo.stepLimit - now.availableCount, 0, std::max(needed, 0));
    if (SliderText* bar = progressBar.get()) {
        bar->setValue(needed > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f);
        bar->setText(CommonUtils::FormatString(engine::Texts::get("quest.progress"), progress, needed));
    }
}

void ItemQuest::onClickButtonClaim() {
    if (!questAsset || isClaimed) return;
    const std::optional<TimedRewardSnapshot> claimed = QuestHelper::setQuestRewardClaimed(questAsset->timedInfo.rewardId);
    if (!claimed) return;
    // The snapshot returned by the claim is drawn directly, which also sets isClaimed and so stops
    // the next tap early.
    updateUi(*claimed);
    showEffectOnClick();
    // Stars go in before the event, so listeners that read the total already see this quest's
    // share.
    QuestHelper::setClaimedDailyQuestStar(QuestHelper::getClaimedDailyQuestStar() + questAsset->dailyQuestStarValue);
    gameObject()->transform()->setAsLastSibling();
    EventManager::TriggerEvent(OnQuestClaimed{});
    CheckNotificationEvent::trigger();
}

void ItemQuest::showEffectOnClick() {
    engine::Transform* self = gameObject()->transform();
    // A tween still running is stopped and the scale reset, so quick taps cannot leave the row
    // enlarged. The two yoyo loops go from 1 to 1.05 and back in 0.2 s.
    engine::Tweens::kill(self);
    self->setLocalScale({1, 1, 1});
    engine::Tweens::doScale(self, kPunchScale, kPunchSeconds)
        .setEase(engine::Ease::OutQuad)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(gameObject());
    if (PanelQuest* panel = panelQuest.get(); panel && panel->action) panel->action();
}

}  // namespace game
