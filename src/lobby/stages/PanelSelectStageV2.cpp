/*
 * Keeps one chosen stage within the player's progress and offers to enter or raid it. Stepping,
 * and the first display, go through showStage, which limits the index, stores the stage and
 * redraws the buttons, texts and map. Enter and raid then act on that stored stage, so showStage
 * has to run before them.
 */
#include "src/lobby/stages/PanelSelectStageV2.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/resources/TextTable.h"
#include "src/board/run/GameHelper.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/stages/PopupSelectStageV2.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// The reached index can run past the last stage: with 30 stages and a reached index of 30, the
// panel opens on index 29.
void PanelSelectStageV2::start() { showStage(std::min(StageHelper::reachedIndex(), StageHelper::totalStageCount() - 1)); }

void PanelSelectStageV2::showStage(int stageIndex) {
    const int last = std::min(StageHelper::reachedIndex(), StageHelper::totalStageCount() - 1);
    // The inner max guards an empty stage list, where last is -1: std::clamp needs an upper bound
    // no lower than its lower one.
    const int i = std::clamp(stageIndex, 0, std::max(last, 0));
    stageInfo = StageHelper::getStageInfo(i);
    if (buttonPrevStage) buttonPrevStage->setActive(i > 0);
    if (buttonNextStage) buttonNextStage->setActive(i < StageHelper::reachedIndex() && i < StageHelper::totalStageCount() - 1);
    const std::vector<StageMapInfo>& maps = StageHelper::listMap();
    if (textMapName && stageInfo.mapIndex >= 0 && stageInfo.mapIndex < static_cast<int>(maps.size()))
        textMapName->setText(engine::Texts::get(maps[static_cast<std::size_t>(stageInfo.mapIndex)].displayName));
    if (textStage) textStage->setText(CommonUtils::FormatString(engine::Texts::get("stage.number"), stageInfo.stageId));
    const std::string cost = std::to_string(StaminaHelper::getStaminaCostForStage(i));
    if (buttonRaid) {
        // Strictly below the reached index, because the stage just reached has not been passed
        // yet.
        buttonRaid->setActive(i < StageHelper::reachedIndex());
        ComponentExtensions::setTextTertiary(buttonRaid.get(), cost);
    }
    if (buttonEnter) ComponentExtensions::setTextSecondary(buttonEnter.get(), cost);
    // The preview is rebuilt only when the map changes, not on each step within it. The initial -1
    // makes the first valid map count as a change.
    if (stageInfo.mapIndex != previewMapIndex) {
        previewMapIndex = stageInfo.mapIndex;
        showMapPreview();
    }
}

void PanelSelectStageV2::showMapPreview() {
    engine::Transform* container = mapPreviewContainer.get();
    if (!container) return;
    // Runs from the last child down, so removing one does not shift those still to be visited.
    for (int c = container->childCount() - 1; c >= 0; --c) engine::Object::destroy(container->getChild(c)->gameObject());
    if (std::shared_ptr<engine::Template> preview = ResourcePaths::getTemplateMapPreview(stageInfo.mapId))
        engine::Object::instantiate(*preview, container);
}

void PanelSelectStageV2::onClickButtonEnter() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->hidePopup<PopupSelectStageV2>();
    GameHelper::checkToEnterGameStage(stageInfo.stageIndex);
}

std::vector<PackageItem> PanelSelectStageV2::getRaidRewards(int stageIndex) {
    // Design stages are looked up by number, counted from 1: index 4 asks for stage 5.
    const StageAsset* stage = PersistenceAsset::instance().getStage(stageIndex + 1);
    if (!stage) return {};
    return ProductPackageHelper::validateListPackageItem(stage->listReward, 1);
}

// All refusals come before any payment: first a stage not yet passed, then missing rewards, then a
// lack of tickets or stamina. The first returns silently, the other two show a toast.
bool PanelSelectStageV2::onClickButtonRaid() {
    CanvasGlobal* global = CanvasGlobal::instance();
    const int cost = StaminaHelper::getStaminaCostForStage(stageInfo.stageIndex);
    if (stageInfo.stageIndex >= StageHelper::reachedIndex()) return false;
    const std::vector<PackageItem> rewards = getRaidRewards(stageInfo.stageIndex);
    if (rewards.empty()) {
        if (global) global->showToast(engine::Texts::get("stage.raidNoReward"), kToastSeconds);
        return false;
    }
    if (RaidTicketResource::value() < 1 || StaminaHelper::stamina() < cost) {
        if (global) global->showToast(engine::Texts::get("stage.raidRefused"), kToastSeconds);
        return false;
    }
    // Stamina goes first, and if that fails the ticket is kept. The ticket's own result is not
    // needed, as at least one was found above.
    if (!StaminaHelper::tryToConsume(cost, false)) return false;
    RaidTicketResource::tryToConsume(1);
    PopupListPackageReward::show(rewards, engine::Texts::get("reward.claimed"), true);
    return true;
}

}  // namespace game
