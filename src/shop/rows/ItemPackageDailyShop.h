#pragma once
// One offer of the daily shop: a package of the design data, sold stepLimit times a day. Hero-fragment and
// enhancement-stone offers roll which hero or profession they are about when the panel redraws them, never
// one that another offer of the same package already holds; hero fragments cost more by the hero's grade.
//
// Saved per offer under kKeyFormat (index, package type name): key x 100 + remaining x 10 + 1. An absent
// entry reads as a full stock with key 0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/widgets/ItemNode.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class PanelDailyShop;

class ItemPackageDailyShop : public engine::Behaviour {
public:
    static constexpr std::string_view kKeyFormat = "ItemPackageDailyShop_{0}_{1}";

    PackageType packageType = PackageType::None;
    engine::Ref<engine::Image> frameItemPack;
    std::vector<engine::Ref<engine::Text>> listTextName;
    engine::Ref<ItemNode3> nodePrice;
    engine::Ref<ItemNode> nodeCurrency;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::GameObject> frameSoldOut;
    engine::Ref<engine::Transform> iconContainer;
    engine::Ref<engine::Button> buttonBuy;
    DailyShopAsset dailyShopAsset;
    engine::Ref<PanelDailyShop> panelDailyShop;
    int index = 0;
    int remainingCount = 0;
    int finalPrice = 0;

    int entityAffectedKey() const { return entityAffectedKey_; }
    // False when the design data has no daily offer of packageType (the offer then sells nothing).
    bool hasOffer() const { return hasOffer_; }

    void setData(PanelDailyShop* panel, int rowIndex, bool isReloadData);
    void loadData();
    void updateUi();
    // Pays and grants through the reward list; nothing once sold out.
    void onClick();
    // The package's items with the rolled key as the first item's id.
    std::vector<PackageItem> contents() const;
    std::string saveKey() const;

private:
    void reloadEntityAffectedKey();
    void saveState() const;
    void loadState();
    void rebuildIcons();
    std::string displayName() const;

    int entityAffectedKey_ = 0;
    bool hasOffer_ = false;
};

}  // namespace game
