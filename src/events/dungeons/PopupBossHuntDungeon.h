#pragma once
// The boss hunt's entry: the best wave reached, the kinds of its rewards, enter (a ticket, then the card
// selection in the dungeon scene) and sweep (the first wave's rewards for a ticket once a hunt was played).
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/RewardRecords.h"
#include "src/events/results/ILvPackageRewardWithMarker.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupBossHuntDungeon : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupDungeonBossHunt";
    static constexpr std::string_view kTemplateName = "PopupDungeonBossHunt";
    static constexpr float kToastSeconds = 1.5f;

    ComponentTemplate<ILvPackageRewardWithMarker> rewardTemplate;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textAmount;
    std::vector<engine::Ref<engine::Text>> listTextPrice;
    engine::Ref<engine::Transform> layoutAccquiredReward;
    engine::Ref<engine::Button> buttonSweep;
    engine::Ref<engine::Button> buttonEnter;

    std::vector<PackageItem> listReward;
    bool isReady = true;

    void start() override;

    void onClickButtonEnter();
    void onClickButtonSweep();
    void updateUiTicketAndLevel();
};

}  // namespace game
