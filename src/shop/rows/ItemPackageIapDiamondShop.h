#pragma once
// A diamond pack row: its banner tells that the first purchase pays twice.
#include "engine/core/Ref.h"
#include "src/shop/rows/ItemPackageIap.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ItemPackageIapDiamondShop : public ItemPackageIap {
public:
    engine::Ref<ItemNode> nodeBannerDouble;

    void updateUi() override;
};

}  // namespace game
