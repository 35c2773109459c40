/*
 * Fills one chest cell and pays out its claim. setData stores the stage, the wave and the rewards,
 * builds the icons and ends in refresh, which draws whatever state() returns. The state is not
 * cached here: it is worked out from StageHelper at each draw and each tap, so setData must have
 * set stageIndex and waveId first.
 */
#include "src/lobby/quests/ILvStageAchievementReward.h"

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/stages/StageHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ILvStageAchievementReward::setData(int stage, int wave, const ListPackageItem& rewards) {
    stageIndex = stage;
    waveId = wave;
    listPackageItem = rewards;
    for (std::size_t k = 0; k < listSlot.size(); ++k) {
        engine::Transform* slot = listSlot[k].get();
        if (!slot) continue;
        // With three slots and two rewards, k = 2 hides the parent of the third slot, not just the
        // slot itself.
        if (k >= rewards.listPackage.size()) {
            if (engine::Transform* parent = slot->parent()) parent->gameObject()->setActive(false);
            continue;
        }
        const PackageItem& item = rewards.listPackage[k];
        // A filled slot keeps its icon, so calling setData again does not stack a second one.
        if (slot->childCount() > 0) continue;
        if (auto found = engine::Templates::find(ResourcePaths::join(ResourcePaths::kRewardItems, enumName(item.rewardType)))) {
            engine::GameObject* icon = engine::Object::instantiate(*found, slot);
            if (auto* view = icon->getComponent<ItemResource>()) {
                view->setData(item);
                view->activateFrame(true);
            }
        }
    }
    if (engine::Text* text = textWaveNumber.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("stageAchievement.wave"), wave));
    refresh();
}

TriState ILvStageAchievementReward::state() const {
    // The claimed flag is tested first because a claimed chest still has its wave passed. With a
    // best wave of 12, chest 10 is State2 until it is claimed, and chest 15 is State1.
    if (StageHelper::isStageProgressionChestClaimed(stageIndex, waveId)) return TriState::State3;
    return StageHelper::getStageMaxPassedWaveNumber(stageIndex) >= waveId ? TriState::State2 : TriState::State1;
}

void ILvStageAchievementReward::refresh() {
    if (ItemNode3* node = nodeClaimReward.get()) node->setState(state());
}

void ILvStageAchievementReward::onClickClaimReward() {
    if (state() != TriState::State2) {
        refresh();
        return;
    }
    // The claim is stored before the reward window opens, so a second tap finds State3 and stops
    // at the check above.
    StageHelper::setIsStageProgressionChestClaimed(stageIndex, waveId);
    refresh();
    const std::vector<PackageItem> rewards = ProductPackageHelper::validateListPackageItem(listPackageItem.listPackage, 1);
    PopupListPackageReward::show(rewards, CommonUtils::FormatString(engine::Texts::get("stageAchievement.reward")), true);
    ComponentExtensions::invokeDelayedOneFrame(this, [] { CheckNotificationEvent::trigger(); });
}

}  // namespace game
