#pragma once
// The play-mode window: one entry a mode and a level entry, all locked; no mode opens from here yet.
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupSelectPlayMode : public PopupSingleton<PopupSelectPlayMode> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSelectPlayMode";
    static constexpr std::string_view kTemplateName = "PopupSelectPlayMode";

    static PopupSelectPlayMode* show();
};

}  // namespace game
