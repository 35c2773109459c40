#pragma once
// A hero fragment: the hero's preview in its grade's frame, the frame hidden on request.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

class ItemResourceHeroFragment : public ItemResource {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;

    void activateFrame(bool isActive) override;
    void setData(const PackageItem& packageItem) override;
};

}  // namespace game
