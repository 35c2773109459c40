#pragma once
// A hero skin shows what any reward icon shows; its own class for its own template.
#include "src/ui/widgets/ItemResource.h"

namespace game {

class ItemResourceHeroSkin : public ItemResource {
public:
    void setData(const PackageItem& packageItem) override { ItemResource::setData(packageItem); }
};

}  // namespace game
