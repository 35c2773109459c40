/*
 * Fills one battle pass row by handing each track's reward, with the shared required level, to its
 * cell; cells or text not set in the layout are skipped.
 */
#include "src/shop/offers/ILvBattlePass.h"

#include "src/data/format/NumberFormat.h"

namespace game {

void ILvBattlePass::setData(const BattlePassRewardInfo& info) {
    // Only the address is kept, so info must outlive the row's use of it.
    battlePassRewardInfo = &info;
    if (itemRewardFree) itemRewardFree->setData(BattlePassTrack::Free, info.levelRequired, info.packageRewardFree);
    if (itemRewardStandard) itemRewardStandard->setData(BattlePassTrack::Standard, info.levelRequired, info.packageRewardStandard);
    if (itemRewardPremium) itemRewardPremium->setData(BattlePassTrack::Premium, info.levelRequired, info.packageRewardPremium);
    if (textLevelRequired) textLevelRequired->setText(display::NumberFormat::formatNumber(info.levelRequired));
}

}  // namespace game
