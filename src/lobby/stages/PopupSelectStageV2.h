#pragma once
// The stage window: a tab for the stage stepper, one for the dungeons and an empty one for playing with
// others. The stage's resource bar shows on every tab but the dungeons', which has its own.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/lobby/stages/PanelSelectStageV2.h"
#include "src/ui/popups/PopupSingleton.h"
#include "src/ui/scrolling/UiButtonTab.h"

namespace game {

class PopupSelectStageV2 : public PopupSingleton<PopupSelectStageV2> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSelectStageV2";
    static constexpr std::string_view kTemplateName = "PopupSelectStageV2";

    engine::Ref<UiButtonTab> uiTab;
    engine::Ref<PanelSelectStageV2> panelSelectStage;
    // The dungeons' panel comes with the dungeon screens; any panel placed here is shown on its tab.
    engine::Ref<engine::GameObject> panelSelectDungeon;
    engine::Ref<engine::GameObject> panelSelectMultiplayer;
    engine::Ref<engine::GameObject> hudStage;
    engine::Ref<engine::GameObject> hudDungeon;

    static PopupSelectStageV2* show();

    void start() override;
    void onTabChanged();
};

}  // namespace game
