/*
 * Answers the base recovery loop from StaminaHelper and stores each grant before the counters
 * redraw. Whether to recover is decided by isFullStamina, while the amount is cut at hudLimit.
 */
#include "src/data/timed/StaminaRecoverMeta.h"

#include "src/data/DataEvents.h"
#include "src/data/resources/StaminaHelper.h"

namespace game {

bool StaminaRecoverMeta::isFull() const { return StaminaHelper::isFullStamina(); }
int StaminaRecoverMeta::currentValue() const { return StaminaHelper::stamina(); }
int StaminaRecoverMeta::cap() const { return StaminaHelper::hudLimit(); }
int StaminaRecoverMeta::amountPerStep() const { return StaminaHelper::kRefillPerStep; }

void StaminaRecoverMeta::storeAndShow(int newValue) {
    StaminaHelper::setStamina(newValue);
    DataEvents::refreshAll(CounterWidget::UiResourceStamina);
}

}  // namespace game
