/*
 * Fills one text line per membership and leads on to the memberships window. The lines are written
 * only when init runs, so it must be called again to show a membership bought since.
 */
#include "src/shop/popups/PanelBonusReward.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PanelBonusReward::init() {
    // Line i belongs to kTypes[i], and the shorter of the two lists ends the loop. An unset line
    // is skipped without shifting the others.
    for (std::size_t i = 0; i < listTextMembership.size() && i < MembershipHelper::kTypes.size(); ++i) {
        if (!listTextMembership[i]) continue;
        const MembershipType type = MembershipHelper::kTypes[i];
        const MembershipReward& reward = MembershipHelper::getMembershipReward(type);
        const std::string name = MembershipHelper::getDisplayNameMembership(type);
        // Only the active format is given a third value, the days remaining, so the inactive text
        // must do without it.
        listTextMembership[i]->setText(
            MembershipHelper::isPurchasedMembership(type)
                ? CommonUtils::FormatString(engine::Texts::get(kActiveFormat), name, reward.staminaLimitBonus,
                                            MembershipHelper::getDaysRemainActiveMembership(type))
                : CommonUtils::FormatString(engine::Texts::get(kInactiveFormat), name, reward.staminaLimitBonus));
    }
}

void PanelBonusReward::onClickButtonBonusReward() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupMembership();
}

void PanelBonusReward::Close() { gameObject()->setActive(false); }

}  // namespace game
