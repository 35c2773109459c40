#pragma once
// The world page's card of the selected stage: number and name, island, and the battle pass's level and
// progress. It reads the stage afresh on every refresh.
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiLobbyListStage : public engine::Behaviour,
                         public IEventListener<SelectingStageChangedEvent>,
                         public IEventListener<OnQuestClaimed> {
public:
    engine::Text* textNameStage = nullptr;
    engine::Transform* islandContainer = nullptr;
    engine::Button* buttonPlay = nullptr;
    engine::Text* textLevelBattlePass = nullptr;
    engine::Slider* progressBarBattlePass = nullptr;

    void updateUi();
    // Bound to the stage picture.
    void onClickStageIcon();

    void start() override { updateUi(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(SelectingStageChangedEvent) override { updateUi(); }
    void OnEvent(OnQuestClaimed) override { refreshBattlePass(); }

private:
    void refreshBattlePass();
};

}  // namespace game
