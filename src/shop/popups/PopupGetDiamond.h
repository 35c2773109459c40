#pragma once
// Where the in-run offers send a player who cannot pay their diamonds; its content is its layout's.
#include "src/ui/popups/Popup.h"

namespace game {

class PopupGetDiamond : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGetDiamond";
    static constexpr std::string_view kTemplateName = "PopupGetDiamond";
};

}  // namespace game
