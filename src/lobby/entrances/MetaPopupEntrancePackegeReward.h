#pragma once
// A resource's button that opens where that resource can be had.
#include "engine/core/Behaviour.h"
#include "src/data/design/RewardType.h"
#include "src/shop/popups/PopupSource.h"

namespace game {

class MetaPopupEntrancePackegeReward : public engine::Behaviour {
public:
    RewardType type = RewardType::SummonTicket;

    void onClick() { PopupSource::show(type); }
};

}  // namespace game
