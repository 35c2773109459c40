/*
 * Runs one endless routine from start: write the label, wait on the run's clock, step the dot
 * count. The routine holds only a reference to the label, which may be gone after a wait.
 */
#include "src/battle/hud/UiTextLoading.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void UiTextLoading::awake() {
    if (!textLoading) textLoading = getComponent<engine::Text>();
}

void UiTextLoading::start() { startRoutine(coroutineTextAnimation(engine::Ref<UiTextLoading>(this))); }

void UiTextLoading::writeText() {
    if (!textLoading) return;
    std::string text = engine::Texts::get("hud.loading");
    const std::string& dot = engine::Texts::get("hud.loadingDot");
    for (int i = 0; i < dotCount_; ++i) text += dot;
    textLoading->setText(std::move(text));
}

engine::Routine UiTextLoading::coroutineTextAnimation(engine::Ref<UiTextLoading> self) {
    self->dotCount_ = 0;
    for (;;) {
        self->writeText();
        GcQuorl* run = partner<GcQuorl>("UiTextLoading");
        // Without a run there is no clock to wait on, so the routine ends and the last text stays.
        if (!run) co_return;
        co_await run->wait(kDotSeconds);
        if (!self) co_return;
        // The remainder by 4 gives 0, 1, 2, 3 and then 0 again.
        self->dotCount_ = (self->dotCount_ + 1) % (kMaxDots + 1);
    }
}

}  // namespace game
