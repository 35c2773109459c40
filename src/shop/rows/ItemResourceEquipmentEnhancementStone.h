#pragma once
// The enhancement stone of the profession the item names.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

class ItemResourceEquipmentEnhancementStone : public ItemResource {
public:
    engine::Ref<engine::Image> icon;

    void setData(const PackageItem& packageItem) override;
};

}  // namespace game
