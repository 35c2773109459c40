#pragma once
// Keys of the special relic chest; no counter of its own.
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class SpecialRelicChestKeyResource : public ResourceHelper<SpecialRelicChestKeyResource> {
public:
    std::string getDisplayName() const override { return "Special Relic Chest Key"; }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kSpecialRelicChestKey); }
};

}  // namespace game
