#pragma once
// Shows how long until a timed value gains its next step, counting down once a second from one reading of
// the timed reward limits, and hides itself while the value is full when autoHide is set.
#include <string_view>

#include "engine/routine/Routine.h"
#include "src/data/timed/ITimedValue.h"
#include "src/ui/widgets/ItemText.h"

namespace game {

class UiCountdownTimedReward : public engine::Behaviour {
public:
    static constexpr std::string_view kHoursPattern = "{0:00}:{1:00}:{2:00}";

    ItemText* groupUi = nullptr;
    bool autoHide = false;
    // Not owned; the shared resource helpers outlive every widget.
    ITimedValue* timedResourceHelper = nullptr;

    void init(ITimedValue* timedValue);
    void updateCountdownStatus();

    void onEnable() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine countdown(UiCountdownTimedReward* self, TimedRewardId id);
};

}  // namespace game
