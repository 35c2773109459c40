#pragma once
// Asks for the player's name and saves it once it passes NickNameRule; a refused name shows the marker and
// stores nothing.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupNickName : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupNickName";
    static constexpr std::string_view kTemplateName = "PopupNickName";
    // Typed line breaks are dropped as they come.
    static constexpr std::string_view kDroppedText = "\n";

    int minLength = 3;
    int maxLength = 12;
    engine::Ref<engine::Text> textAsk;
    engine::Ref<engine::Text> textLimit;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> markerInvalid;

    void start() override;
    void onInputValueChanged();
    void onClickButtonSave();
    bool isInputFieldValid() const;
};

}  // namespace game
