#pragma once
// The prison window: its axe, chain and prisoner are scene objects; it has no behaviour of its own yet.
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupPrison : public PopupSingleton<PopupPrison> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupPrison";
    static constexpr std::string_view kTemplateName = "PopupPrison";

    engine::GameObject* axe = nullptr;
    engine::GameObject* chain = nullptr;
    engine::GameObject* proson = nullptr;
};

}  // namespace game
