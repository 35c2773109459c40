#pragma once
// What the run's coin and diamond counters share: they hold no amount, read the run's main player when
// told to refresh, and write the text a tenth of a second of run clock later (so a burst of refreshes shows
// the value current at the end); icons fly from a place of gain to iconPoint, and every counter of the
// kind refreshes once they land. The counters credit nothing: callers do.
#include <functional>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/resources/TextTable.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/InstanceStack.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/data/format/NumberFormat.h"
#include "src/ui/widgets/CurveTransitionHelper.h"

namespace game {

template <class T>
class UiIngameCounter : public InstanceStack<T> {
public:
    static constexpr float kRefreshDelay = 0.1f;

    // Set by the scene.
    engine::Text* textValue = nullptr;
    engine::Transform* iconPoint = nullptr;
    // Its own position is where icons start when no place is given.
    ObjectPooler* poolerIct = nullptr;

    void refresh() override {
        // Deactivation stops the routine, so a hidden counter writes nothing.
        if (this->gameObject()->activeInHierarchy()) this->startRoutine(writeLater(engine::Ref<T>(static_cast<T*>(this))));
    }

    // The amount this counter shows now; the main player's, or nothing without a run.
    virtual int currentValue(const Player& player) const = 0;

    void writeText() {
        const PlayerMain* player = PlayerMain::instance();
        if (!textValue || !player) return;
        const std::string& affix = engine::Texts::get("number.defaultAffix");
        textValue->setText(display::NumberFormat::formatNumber(currentValue(*player), affix, affix));
    }

    // Without icons to fly the counters still refresh and onComplete still runs, so no caller waits for ever.
    void flyIcons(engine::Vector3 startPos, const TransitionOption* transitionOption, std::function<void()> onComplete) {
        auto done = [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            InstanceStack<T>::refreshAll();
        };
        if (!poolerIct || !iconPoint) {
            done();
            return;
        }
        const TransitionOption& option = transitionOption ? *transitionOption : CurveTransitionHelper::defaultOption();
        CurveTransitionHelper::doTransition(poolerIct, startPos, iconPoint->position(), &option, std::move(done));
    }

private:
    static engine::Routine writeLater(engine::Ref<T> self) {
        // The run-scene builder enables the head-up display before it makes the run: until then the frame
        // clock serves.
        if (GcQuorl* run = GcQuorl::instance()) co_await run->wait(kRefreshDelay);
        else co_await engine::seconds(kRefreshDelay);
        if (T* counter = self.get()) counter->writeText();
    }
};

}  // namespace game
