/*
 * Adapts a resource object to the recovery loop by forwarding each hook to the one helper. Beside
 * the ITimedValue methods, T must offer instance(), instanceValue(), instanceSetValue() and
 * instanceRefreshUi().
 */
#pragma once
// Recovery of a resource that is also an ITimedValue: amount, cap, entry and fullness come from it.
#include "src/data/timed/ITimedValue.h"
#include "src/data/timed/MetaRecoverBase.h"

namespace game {

template <class T, class Self>
class MetaRecoverResourceOverTime : public MetaRecoverBase, public LatestInstance<Self> {
public:
    T& resourceHelper() const { return findResourceHelper(); }

    // The cast holds only if Self is the very class deriving from this template; this-> is needed
    // because the base depends on Self.
    void awake() override { this->registerInstance(static_cast<Self*>(this)); }

protected:
    // An override may pick another object, but it must exist whenever a hook runs, as a reference
    // cannot say "none".
    virtual T& findResourceHelper() const { return T::instance(); }

    bool isFull() const override { return resourceHelper().isFullTimedValue(); }
    int currentValue() const override { return resourceHelper().instanceValue(); }
    int cap() const override { return resourceHelper().getTimedValueLimit(); }
    int amountPerStep() const override { return resourceHelper().recoveryAmountPerStep(); }
    TimedRewardId entry() const override { return resourceHelper().timedId(); }
    void storeAndShow(int newValue) override {
        resourceHelper().instanceSetValue(newValue, true);
        resourceHelper().instanceRefreshUi();
    }
};

}  // namespace game
