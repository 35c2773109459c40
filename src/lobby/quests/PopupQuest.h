#pragma once
// The daily quest window. Its rows are made once per window object, when it first starts.
#include <string_view>

#include "engine/core/Ref.h"
#include "src/lobby/quests/PanelDailyQuest.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupQuest : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupQuest";
    static constexpr std::string_view kTemplateName = "PopupQuest";

    engine::Ref<PanelDailyQuest> panelDaily;

    void start() override {
        if (PanelDailyQuest* panel = panelDaily.get()) panel->init();
    }
};

}  // namespace game
