#pragma once
// The general store of the village: one of three bonus cards for run coins. A purchase closes the store and
// takes effect when it has closed, exactly once; the back key or a close buys nothing.
#include <vector>

#include "src/events/village/IlvBonusCard.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

struct BonusCardAsset;

class PopupGeneralStore : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGeneralStore";
    static constexpr std::string_view kTemplateName = "PopupGeneralStore";

    // Set by the template builder: buy button i buys cell i.
    std::vector<ButtonText*> listButtonBuy;
    std::vector<IlvBonusCard*> listIlvBonusCard;

    void setData(const std::vector<const BonusCardAsset*>& listBonusCardAsset);
    void onClickBuy(int index);

    // The store sells when the coins reach the price.
    static bool isAffordable(int price, int coins) { return coins >= price; }
    int pendingPurchase() const { return pending_; }

    void onPopupAction(PopupAction action) override;

private:
    int pending_ = -1;
};

}  // namespace game
