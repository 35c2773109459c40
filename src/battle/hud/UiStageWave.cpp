#include "src/battle/hud/UiStageWave.h"

#include "engine/resources/TextTable.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/IStageProgress.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void UiStageWave::onEnable() {
    EventRegister::StartEventListener<OnGameInitializedEvent>(this);
    EventRegister::StartEventListener<OnNewRoundStart>(this);
    updateText();
}

void UiStageWave::onDisable() {
    EventRegister::StopEventListener<OnGameInitializedEvent>(this);
    EventRegister::StopEventListener<OnNewRoundStart>(this);
}

void UiStageWave::updateText() {
    engine::Text* text = textWave.get();
    // Enabled before the run-scene builder makes the run; it writes again when the run is ready.
    GcQuorl* run = GcQuorl::instance();
    const IStageProgress* map = stageProgressOf(run);
    if (!text || !map || map->roundCount() <= 0) return;
    // Rounds count from 0 inside the run; the player counts from 1.
    text->setText(CommonUtils::FormatString(engine::Texts::get("hud.stageWave"), map->reachedRound() + 1, map->roundCount()));
}

}  // namespace game
