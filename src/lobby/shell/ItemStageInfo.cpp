/*
 * Fills a stage card from a stage index, looking up the round count and building the island
 * picture anew on each call.
 */
#include "src/lobby/shell/ItemStageInfo.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/design/BoardAssets.h"

namespace game {

void ItemStageInfo::setStage(int stageIndex, bool isLocked) {
    // The index counts from 0 and ids from 1: index 0 reads stage 1 and shows "lobby/islands/1". A
    // stage without an asset shows 0 rounds.
    const StageAsset* asset = PersistenceAsset::instance().getStage(stageIndex + 1);
    const int rounds = asset ? static_cast<int>(asset->listRoundAsset.size()) : 0;
    if (textContent) textContent->setText(CommonUtils::FormatString(engine::Texts::get("lobby.world.rounds"), rounds));
    showIsland(islandContainer, stageIndex + 1);
    if (markerLocked) markerLocked->setActive(isLocked);
}

void ItemStageInfo::showIsland(engine::Transform* container, int stageId) {
    if (!container) return;
    // Without this, a card given another stage would pile the new island on top of the old one.
    TransformExtensions::clearAllChildren(container);
    engine::GameObject* island = engine::GameObject::createUi("Island", container);
    island->rectTransform()->stretchToParent();
    auto* image = island->addComponent<engine::Image>();
    image->setSprite(engine::Resources::load<engine::Sprite>("lobby/islands/" + std::to_string(stageId)));
    image->setPreserveAspect(true);
    // The picture fills its container, so as a raycast target it could catch presses meant for the
    // card.
    image->setRaycastTarget(false);
}

}  // namespace game
