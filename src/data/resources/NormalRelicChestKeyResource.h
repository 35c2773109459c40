#pragma once
// Keys of the normal relic chest; no counter of its own.
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class NormalRelicChestKeyResource : public ResourceHelper<NormalRelicChestKeyResource> {
public:
    std::string getDisplayName() const override { return "Normal Relic Chest Key"; }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kNormalRelicChestKey); }
};

}  // namespace game
