/*
 * Writes the number of heroes and the cap into one label. Start launches a delayed first write,
 * and purchase and removal events trigger the later ones while the widget is enabled.
 */
#include "src/battle/hud/UiHeroCount.h"

#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void UiHeroCount::start() { startRoutine(firstText(engine::Ref<UiHeroCount>(this))); }

// The routine holds a Ref rather than a plain pointer because the widget may be gone when the wait
// ends. Without a run it waits the same delay on the engine's own timer.
engine::Routine UiHeroCount::firstText(engine::Ref<UiHeroCount> self) {
    if (GcQuorl* run = partner<GcQuorl>("UiHeroCount")) co_await run->wait(kFirstDelay);
    else co_await engine::seconds(kFirstDelay);
    if (UiHeroCount* widget = self.get()) widget->updateText();
}

void UiHeroCount::onEnable() {
    EventRegister::StartEventListener<OnPurchaseHeroEvent>(this);
    EventRegister::StartEventListener<OnRemoveHero>(this);
}

void UiHeroCount::onDisable() {
    EventRegister::StopEventListener<OnPurchaseHeroEvent>(this);
    EventRegister::StopEventListener<OnRemoveHero>(this);
}

void UiHeroCount::updateText() {
    GcQuorl* run = partner<GcQuorl>("UiHeroCount");
    const Player* player = run ? run->player() : nullptr;
    if (!textHeroCount) return;
    // No run or no player reads as a party of 0 beside the cap of 6.
    const int count = player ? static_cast<int>(player->listHero.size()) : 0;
    textHeroCount->setText(CommonUtils::FormatString(engine::Texts::get("hud.heroCount"), count, kPartyCap));
}

}  // namespace game
