#pragma once
// A magic-card slice: the run player's next card offer, drawn when the cell is filled. Without an offer the
// slice shows an empty frame, no stars, and pays nothing.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/events/wheels/ILvItemGoldSpin.h"

namespace game {

class ItemMagic : public ILvItemGoldSpin {
public:
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> preview;
    std::vector<engine::Ref<engine::Image>> listStar;
    std::optional<MagicCardBuffEntry> starHolder;

    void setData(int value_, RewardTypeInGame reward_) override;
};

}  // namespace game
