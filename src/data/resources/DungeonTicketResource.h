#pragma once
// A dungeon's tickets: 3 at the start, full at 3 or more, refilled to 3 by one daily step of its timed
// reward. Spending from full restarts that reward, so the refill comes on a later calendar day.
#include "src/data/DataEvents.h"
#include "src/data/resources/ResourceHelper.h"
#include "src/data/timed/ITimedValue.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

template <class T>
class DungeonTicketResource : public ResourceHelper<T>, public ITimedValue {
public:
    static constexpr int kLimit = 3;

    int getDefaultValue() const override { return kLimit; }
    int recoveryAmountPerStep() const override { return kLimit; }
    int getTimedValueLimit() const override { return kLimit; }
    bool isFullTimedValue() const override { return this->instanceValue() > 2; }

    void instanceUpdate(int amount, bool alsoSave) override {
        if (amount < 0 && isFullTimedValue()) TimedRewardLimits::clearRemainingReward(timedId());
        ResourceHelper<T>::instanceUpdate(amount, alsoSave);
    }
};

}  // namespace game
