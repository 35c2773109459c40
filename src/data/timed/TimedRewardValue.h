#pragma once
// A timed offer without a counter of its own: full as soon as one step of its reward is available.
#include "src/data/timed/ITimedValue.h"

namespace game {

class TimedRewardValue : public ITimedValue {
public:
    explicit TimedRewardValue(TimedRewardId id) : mId(id) {}

    TimedRewardId timedId() const override { return mId; }
    bool isFullTimedValue() const override;
    int getTimedValueLimit() const override { return 1; }

private:
    TimedRewardId mId;
};

}  // namespace game
