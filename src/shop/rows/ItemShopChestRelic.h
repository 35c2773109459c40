#pragma once
// The relic chest's own layout of the shop chest.
#include "src/shop/rows/ItemShopChest.h"

namespace game {

class ItemShopChestRelic : public ItemShopChest {};

}  // namespace game
