#pragma once
// A short warning before a round; it closes itself after kShowSeconds of scaled time. The back key does nothing.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupRoundWarning : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRoundWarning";
    static constexpr std::string_view kTemplateName = "PopupRoundWarning";
    static constexpr float kShowSeconds = 4.0f;

    // Filled by the template.
    engine::Ref<engine::Text> textRound;

    void Open() override;
    bool onBackPress() override { return false; }
};

}  // namespace game
