#pragma once
// A one-line loading window; it stays until whoever opened it closes it. The back key does nothing.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupLoading : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupLoading";
    static constexpr std::string_view kTemplateName = "PopupLoading";

    engine::Ref<engine::Text> textContent;

    void setText(const std::string& text) {
        if (engine::Text* content = textContent.get()) content->setText(text);
    }
    bool onBackPress() override { return false; }
};

}  // namespace game
