#pragma once
// The daily shop's row of offers. The first lobby entry of each calendar day takes the day's step of the
// DailyShop counter and has every offer draw anew; later entries show the stored offers. The countdown shows
// the time to midnight and is restarted on enable, focus and resume; it never redraws the offers itself.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/UnitEnums.h"
#include "src/lobby/shop/ItemPackageDailyShop.h"

namespace game {

class PanelDailyShop : public engine::Behaviour {
public:
    std::vector<engine::Ref<ItemPackageDailyShop>> listItemPackageDailyShop;
    engine::Ref<engine::Text> textTimeLeft;
    std::vector<Profession> listProfession;
    bool isInitialized = false;

    void init();
    static float getMultiplierPriceByGrade(Grade grade);
    // Refills one list and returns it: use the result before the next call.
    const std::vector<int>& getListAffectedKeyExclusive(PackageType packageType);
    // None when nothing passes.
    Profession getRandomProfessionWithFilter(const std::function<bool(Profession)>& predicate);
    void showTimeLeft(std::int64_t seconds);
    void restartCountdown();
    void stopCountdown();

    // A panel its page never set up (as when shown alone) sets itself up.
    void start() override {
        if (!isInitialized) init();
        restartCountdown();
    }
    void onEnable() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine coroutineCountdownTimeLeft(PanelDailyShop* self);

    std::vector<int> listAffectedKey_;
    engine::RoutineHandle countdownRoutine_;
};

}  // namespace game
