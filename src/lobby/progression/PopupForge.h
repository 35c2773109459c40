#pragma once
// The forge window, opened from the hero information's equipment tab. It shows the forge and closes; it
// has no behaviour of its own.
#include <string_view>

#include "src/ui/popups/Popup.h"

namespace game {

class PopupForge : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupForge";
    static constexpr std::string_view kTemplateName = "PopupForge";

    static PopupForge* show();
};

}  // namespace game
