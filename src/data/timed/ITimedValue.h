#pragma once
#include "src/data/timed/TimedRewardId.h"

namespace game {

// A value that refills by the steps of a timed reward.
class ITimedValue {
public:
    virtual ~ITimedValue() = default;
    virtual int recoveryAmountPerStep() const { return 1; }
    virtual TimedRewardId timedId() const { return TimedRewardId::None; }
    // Nothing more can accrue now.
    virtual bool isFullTimedValue() const = 0;
    virtual int getTimedValueLimit() const = 0;
};

}  // namespace game
