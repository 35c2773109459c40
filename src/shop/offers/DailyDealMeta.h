#pragma once
// The lobby's button of the day's deal.
#include "engine/core/Behaviour.h"

namespace game {

class DailyDealMeta : public engine::Behaviour {
public:
    void onClick();
};

}  // namespace game
