#pragma once
// Raid-ticket refill: one per step of the RaidTicket timed reward, up to 10.
#include "src/data/timed/MetaRecoverBase.h"

namespace game {

class MetaRecoverRaidTicket : public MetaRecoverBase, public LatestInstance<MetaRecoverRaidTicket> {
public:
    void awake() override { registerInstance(this); }

protected:
    bool isFull() const override;
    int currentValue() const override;
    int cap() const override;
    int amountPerStep() const override { return 1; }
    TimedRewardId entry() const override { return TimedRewardId::RaidTicket; }
    void storeAndShow(int newValue) override;
};

}  // namespace game
