#pragma once
// The ad-free product's row: the buy button until the player sees no ads, then the owned state.
#include "engine/core/Ref.h"
#include "src/shop/rows/ItemPackageIap.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ItemPackageIapAdFree : public ItemPackageIap {
public:
    engine::Ref<ItemNode> nodeButtonBuy_Activated;

    void updateUi() override;
};

}  // namespace game
