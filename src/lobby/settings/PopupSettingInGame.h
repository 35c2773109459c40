#pragma once
// The run's settings window: music, sound, vibration and notification switches, and a way back to the
// lobby. The run stands still from its first opening until it has closed.
#include <string_view>

#include "engine/core/Ref.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupSettingInGame : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSettingInGame";
    static constexpr std::string_view kTemplateName = "PopupSettingInGame";

    engine::Ref<ItemNode> nodeMusic;
    engine::Ref<ItemNode> nodeSound;
    engine::Ref<ItemNode> nodeVibration;
    engine::Ref<ItemNode> nodeNotification;

    void start() override;
    void onPopupAction(PopupAction action) override;

    // A volume of 0 turns to 1, any other to 0.
    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonNotification();
    // Asks first; leaving drops the run without a result.
    void onClickButtonQuit();
    void updateNodes();

private:
    void quitToLobby();
};

}  // namespace game
