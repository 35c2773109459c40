#pragma once
// A shop row selling one package of the design data: its contents as reward icons and amounts, and its
// price. The page's layout sets the package type and the labels.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/RewardRecords.h"

namespace game {

class ItemResource;

class ItemPackage : public engine::Behaviour {
public:
    PackageType packageType = PackageType::None;
    bool useItemResource = true;
    std::vector<engine::Ref<engine::Transform>> listIconContainer;
    std::vector<engine::Ref<engine::Text>> listTextAmount;
    std::string amountPrefix;
    engine::Ref<engine::Text> textPrice;
    const ProductPackageAsset* packageAsset = nullptr;
    bool isLoaded = false;
    std::vector<engine::Ref<ItemResource>> listItemResource;

    void start() override;
    virtual void loadData();
    virtual void updatePrice();
    virtual void updateUi() { updatePrice(); }

protected:
    // The icons and amount labels of the package's items; items past the containers get none.
    void buildContents();
    // The same for any list of items, over the icons built before.
    void buildContents(const std::vector<PackageItem>& items);
};

}  // namespace game
