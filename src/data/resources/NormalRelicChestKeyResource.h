#pragma once
// Keys of the normal relic chest; no counter of its own.
#include "engine/resources/TextTable.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class NormalRelicChestKeyResource : public ResourceHelper<NormalRelicChestKeyResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.NormalRelicChestKey"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kNormalRelicChestKey); }
};

}  // namespace game
