#pragma once
// A hero slice: the run player's next hero offer, drawn when the cell is filled. Without an offer the
// slice shows an empty frame and pays nothing.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/events/wheels/ILvItemGoldSpin.h"

namespace game {

class RHero;

class ItemHero : public ILvItemGoldSpin {
public:
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> preview;
    std::vector<engine::Ref<engine::Image>> listStar;
    std::shared_ptr<RHero> hero;

    void setData(int value_, RewardTypeInGame reward_) override;
};

}  // namespace game
