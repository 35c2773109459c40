/*
 * Runs one achievement row: it shows progress towards the current target and hands out the reward.
 * updateUi() recomputes the ready and finished flags from AchievementHelper, and the claim relies
 * on them. A claim raises the achievement's level, shows the reward window and holds claimPending_
 * until that window closes, then announces it with OnQuestClaimed.
 */
#include "src/lobby/quests/ILvAchievement.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ILvAchievement::setData(const AchievementAsset& asset) {
    achievementAsset = &asset;
    engine::Transform* container = rewardContainer.get();
    // Built only into an empty container, so another setData() doesn't add a second icon. When no
    // template matches the reward type, the row simply has no icon.
    if (container && container->childCount() == 0) {
        if (auto found = engine::Templates::find(ResourcePaths::join(ResourcePaths::kRewardItems, enumName(asset.reward.rewardType)))) {
            engine::GameObject* icon = engine::Object::instantiate(*found, container);
            if (auto* item = icon->getComponent<ItemResource>()) {
                item->setData(asset.reward);
                item->willShowDescription = false;
            }
        }
    }
    updateUi();
}

void ILvAchievement::updateUi() {
    if (!achievementAsset) return;
    const AchievementType type = achievementAsset->achievementType;
    const float current = AchievementHelper::getCurrentValue(type);
    const float target = AchievementHelper::getValueRequired(*achievementAsset);
    if (engine::Text* description = textDescription.get())
        description->setText(CommonUtils::FormatCount(achievementAsset->description, static_cast<long long>(target)));
    if (SliderText* bar = progressBar.get()) {
        // 30 of 40 fills 0.75 and 50 of 40 is held at 1, while the text below still gives the real
        // 50. A target of 0 counts as full, which also avoids the division.
        bar->setValue(target > 0 ? std::clamp(current / target, 0.0f, 1.0f) : 1.0f);
        bar->setText(CommonUtils::FormatString(engine::Texts::get("achievement.progress"),
                static_cast<long long>(current), static_cast<long long>(target)));
    }
    isReachedMaxLevel = AchievementHelper::isReachedMaxLevel(*achievementAsset);
    if (engine::GameObject* done = markerDone.get()) done->setActive(isReachedMaxLevel);
    // The top level overrides readiness, so a finished achievement can't be claimed again.
    isReadyClaim = AchievementHelper::isReadyClaim(*achievementAsset) && !isReachedMaxLevel;
    if (engine::Button* button = buttonClaim.get()) button->setInteractable(isReadyClaim);
}

void ILvAchievement::onClickButtonClaim() {
    if (claimPending_) return;
    // Progress may have moved since the last draw, so the flags are refreshed before being
    // trusted.
    updateUi();
    if (!achievementAsset || !isReadyClaim) return;
    // Set before the level goes up, so a further click returns at the top instead of claiming the
    // next level too.
    claimPending_ = true;
    AchievementHelper::increasingLevel(achievementAsset->achievementType, 1);
    updateUi();
    // Must follow updateUi(), which turns the button back on when progress already meets the next
    // target.
    if (engine::Button* button = buttonClaim.get()) button->setInteractable(false);
    showEffectOnClick();
    PopupListPackageReward* popup = PopupListPackageReward::show(
        achievementAsset->reward, CommonUtils::FormatString(engine::Texts::get("achievement.reward")), true);
    // The row may be gone by the time the window closes; the event is raised even then.
    engine::Ref<ILvAchievement> self(this);
    auto after = [self] {
        if (ILvAchievement* row = self.get()) row->claimPending_ = false;
        EventManager::TriggerEvent(OnQuestClaimed{});
    };
    if (popup)
        popup->setOnClosedListener(after);
    else
        after();
}

void ILvAchievement::showEffectOnClick() {
    engine::Transform* self = gameObject()->transform();
    // A second click may come in mid-punch, so the old tween is stopped and the scale reset;
    // otherwise the return loop would end at an enlarged size. The two loops go from 1 to 1.05 and
    // back.
    engine::Tweens::kill(self);
    self->setLocalScale({1, 1, 1});
    engine::Tweens::doScale(self, kPunchScale, kPunchSeconds)
        .setEase(engine::Ease::OutQuad)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(gameObject());
}

}  // namespace game
