/*
 * Switches the listed behaviours off in onValidate and on again in a routine that start() launches
 * and that first waits for delay; empty references are passed over.
 */
#include "src/ui/scrolling/SetEnableDelay.h"

namespace game {

void SetEnableDelay::onValidate() {
    for (const engine::Ref<engine::Behaviour>& behaviour : listBehaviour)
        if (behaviour) behaviour->setEnabled(false);
}

void SetEnableDelay::start() { startRoutine(enableLater(this, delay)); }

engine::Routine SetEnableDelay::enableLater(SetEnableDelay* self, float delay) {
    co_await engine::seconds(delay);
    for (const engine::Ref<engine::Behaviour>& behaviour : self->listBehaviour)
        if (behaviour) behaviour->setEnabled(true);
}

}  // namespace game
