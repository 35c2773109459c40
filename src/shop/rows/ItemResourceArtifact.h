#pragma once
// A relic's icon in its grade's frame; an unknown relic keeps the pictures laid out.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

class ItemResourceArtifact : public ItemResource {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;

    void setData(const PackageItem& packageItem) override;
};

}  // namespace game
