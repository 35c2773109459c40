/*
 * Keeps one stamina count in memory and mirrors it to the saved preferences. A spend runs
 * tryToConsume, then update, then setStamina, and the last of these stores, saves and raises the
 * event. Nothing here caps the value at hudLimit, which serves as the starting amount and as the
 * test for "full".
 */
#include "src/data/resources/StaminaHelper.h"

#include <string>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/GameServices.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/data/pass/SurvivalPassHelper.h"

namespace game {

using engine::PlayerPrefs;

StaminaHelper::State& StaminaHelper::state() { return GameServices::current().get<State>(); }

// hudLimit is worked out even when a count is stored, so the membership bonus must be readable by
// now.
void StaminaHelper::init() { state().stamina = PlayerPrefs::getInt(std::string(SaveKeys::kStamina), hudLimit()); }

int StaminaHelper::hudLimit() { return kBaseLimit + MembershipHelper::getStaminaLimitBonus(); }

int StaminaHelper::getStaminaCostForStage(int /*stageIndex*/) { return kStageCost; }

void StaminaHelper::setStamina(int value) {
    state().stamina = value;
    PlayerPrefs::setInt(std::string(SaveKeys::kStamina), value);
    PrefsArrayStore::Save();
    // Raised last, so listeners that read stamina() see the new value.
    DataEvents::raiseStaminaUpdated();
}

void StaminaHelper::update(int amount) {
    if (amount == 0) return;
    // The full test must come before setStamina: at 30 of 30, spending 5 leaves 25 and the test
    // would fail.
    if (amount < 0 && isFullStamina()) TimedRewardLimits::clearRemainingReward(TimedRewardId::Stamina);
    setStamina(addClamped(state().stamina, amount));
}

bool StaminaHelper::tryToConsume(int amount, bool buyOnInsufficient) {
    // update(-amount) would turn a negative cost into a gain.
    if (amount < 0) {
        engine::Debug::logError("StaminaHelper: refused to consume a negative amount");
        return false;
    }
    if (state().stamina < amount) {
        showInsufficientToast();
        if (buyOnInsufficient) DataEvents::showPopupBuyStamina();
        return false;
    }
    // An amount of 0 changes and saves nothing here, yet the steps below still run and the call
    // succeeds.
    update(-amount);
    DataEvents::refreshAll(CounterWidget::UiResourceStamina);
    SurvivalPassHelper::onSpendStamina(amount);
    return true;
}

}  // namespace game
