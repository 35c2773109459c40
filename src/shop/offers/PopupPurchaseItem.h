#pragma once
// A window selling one item for a game currency or an ad: the item's icon over its price button.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/popups/Popup.h"
#include "src/shop/rows/ButtonPrice.h"

namespace game {

class PopupPurchaseItem : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupPurchaseItem";
    static constexpr std::string_view kTemplateName = "PopupPurchaseItem";

    engine::Ref<engine::Transform> itemResourceContainer;
    engine::Ref<engine::Transform> iconCurrencyContainer;
    engine::Ref<ButtonPrice> buttonPrice;
    PackageItem packageItem;
    PackagePricing pricing;

    void setData(const PackageItem& item, const PackagePricing& price);
    void onClickButtonPurchase();
};

}  // namespace game
