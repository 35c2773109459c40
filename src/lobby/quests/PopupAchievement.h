#pragma once
// The achievement list: ready rows on top, finished rows at the bottom.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/lobby/quests/ILvAchievement.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupAchievement : public Popup, public IEventListener<OnQuestClaimed> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupAchievement";
    static constexpr std::string_view kTemplateName = "PopupAchievement";

    ComponentTemplate<ILvAchievement> itemTemplate;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<ILvAchievement>> listItem;
    int readyClaimCount = 0;

    void start() override { init(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnQuestClaimed e) override;
    void init();
    void updateUi();
    // Achievements ready to claim below their last level.
    static int countReady();
};

}  // namespace game
