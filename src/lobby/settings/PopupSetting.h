#pragma once
// The lobby's settings window: the four switches, the player's name with a rename, the user id with a
// copy, and a way out of the game. Every showing reads the settings afresh.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupSetting : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSetting";
    static constexpr std::string_view kTemplateName = "PopupSetting";
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textUserId;
    engine::Ref<ItemNode> nodeMusic;
    engine::Ref<ItemNode> nodeSound;
    engine::Ref<ItemNode> nodeVibration;
    engine::Ref<ItemNode> nodeNotification;

    void onEnable() override;

    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonNotification();
    void onClickButtonRestorePurchases() {}
    void onClickButtonCopyUserId();
    void onClickButtonRename();
    // Asks first; the right button quits.
    void onClickButtonExit();
    void updateUi();
    void updateTextName();
};

}  // namespace game
