/*
 * Draws one battle pass cell and carries out its claim. The data setter stores track, level and
 * item, builds the icon and then refreshes the state, which is read afresh from BattlePassHelper
 * each time. A claim or any successful purchase while the cell is enabled refreshes it too, so a
 * newly opened track shows up without rebuilding the cell.
 */
#include "src/shop/offers/ItemBattlePass.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ItemBattlePass::onEnable() { EventRegister::StartEventListener<PurchaseSuccessEvent>(this); }
void ItemBattlePass::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

void ItemBattlePass::setData(BattlePassTrack track, int level, const PackageItem& item) {
    battlePassType = track;
    levelRequired = level;
    packageItem = item;
    if (engine::Transform* container = itemResourceContainer.get())
        if (ItemResource* icon = ResourcePaths::getTemplateItemResource(item.rewardType).instantiate(container)) {
            icon->alwaysAlignCenter = true;
            icon->setData(item);
        }
    updateUi();
}

void ItemBattlePass::updateUi() {
    isClaimed = BattlePassHelper::isClaimed(battlePassType, levelRequired);
    // Two conditions must hold: a cell for level 5 is ready at rounded level 5 on an open track,
    // but not at 4.
    isClaimable = BattlePassHelper::levelRounded() >= levelRequired && BattlePassHelper::isTrackUnlocked(battlePassType);
    if (!nodeClaim) return;
    // Claimed is tested first, because a claimed cell can still meet the level and track
    // conditions.
    nodeClaim->setState(isClaimed ? TriState::State3 : isClaimable ? TriState::State2 : TriState::State1);
}

void ItemBattlePass::onClickClaimReward() {
    // The helper refuses a cell that is not ready, whatever the layout lets through.
    const PackageItem* reward = BattlePassHelper::claim(battlePassType, levelRequired);
    // Runs even when the claim returned nothing, so the cell shows the current state either way.
    updateUi();
    if (reward) PopupListPackageReward::show(*reward, engine::Texts::get(kRewardDescription), true);
}

void ItemBattlePass::onClickUnlockMembership() {
    if (BattlePassHelper::isTrackUnlocked(battlePassType)) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupMembership();
}

}  // namespace game
