#pragma once
// Raid tickets: 10 at the start, full at 10 or more, one back every 3 hours through the RaidTicket timed
// reward. Spending from full restarts that reward; every write announces RaidTicketUpdatedEvent.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

class RaidTicketResource : public ResourceHelper<RaidTicketResource> {
public:
    static constexpr int kLimit = 10;

    static bool isFull() { return value() >= kLimit; }

    std::string getDisplayName() const override { return engine::Texts::get("resource.RaidTicket"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kRaidTicket); }
    int getDefaultValue() const override { return kLimit; }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceRaidTicket); }

    void instanceUpdate(int amount, bool alsoSave) override {
        if (amount < 0 && instanceValue() >= kLimit) TimedRewardLimits::clearRemainingReward(TimedRewardId::RaidTicket);
        ResourceHelper::instanceUpdate(amount, alsoSave);
    }
    void instanceSetValue(int newValue, bool alsoSave) override {
        const bool known = mPrefKey() != nullptr;
        ResourceHelper::instanceSetValue(newValue, alsoSave);
        if (known) DataEvents::raiseRaidTicketUpdated();
    }
};

}  // namespace game
