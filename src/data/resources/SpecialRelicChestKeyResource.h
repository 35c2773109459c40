#pragma once
// Keys of the special relic chest; no counter of its own.
#include "engine/resources/TextTable.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class SpecialRelicChestKeyResource : public ResourceHelper<SpecialRelicChestKeyResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.SpecialRelicChestKey"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kSpecialRelicChestKey); }
};

}  // namespace game
