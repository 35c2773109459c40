#pragma once
// Stamina refill: 5 per step of the Stamina timed reward, up to StaminaHelper::hudLimit.
#include "src/data/timed/MetaRecoverBase.h"

namespace game {

class StaminaRecoverMeta : public MetaRecoverBase, public LatestInstance<StaminaRecoverMeta> {
public:
    void awake() override { registerInstance(this); }

protected:
    bool isFull() const override;
    int currentValue() const override;
    int cap() const override;
    int amountPerStep() const override;
    TimedRewardId entry() const override { return TimedRewardId::Stamina; }
    void storeAndShow(int newValue) override;
};

}  // namespace game
