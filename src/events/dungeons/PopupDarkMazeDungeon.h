#pragma once
// The dark maze's entry: a ladder of levels from 1 to the highest cleared + 1, each with its two level
// rewards and a first-clear reward. Enter spends a ticket and goes to the team picker in the dungeon scene;
// sweep takes a cleared level's rewards (and its first-clear reward once) for a ticket without a fight.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvPackageRewardWithMarker;

class PopupDarkMazeDungeon : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupDungeonDarkMaze";
    static constexpr std::string_view kTemplateName = "PopupDungeonDarkMaze";
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<ILvPackageRewardWithMarker> itemFirstReward;
    std::vector<engine::Ref<ILvPackageRewardWithMarker>> listItemAccquiredReward;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textAmount;
    std::vector<engine::Ref<engine::Text>> listTextPrice;
    engine::Ref<engine::GameObject> buttonPrevLevel;
    engine::Ref<engine::GameObject> buttonNextLevel;
    engine::Ref<engine::Button> buttonSweep;
    engine::Ref<engine::Button> buttonEnter;

    int level = 1;
    std::optional<PackageItem> firstReward;
    std::vector<PackageItem> listReward;
    bool isReady = true;

    void start() override { setData(); }

    void setData();
    void onClickButtonPrevLevel();
    void onClickButtonNextLevel();
    void onClickButtonEnter();
    void onClickButtonSweep();

    void updateUiTicketAndLevel();
    void updateUiReward();
    void updateTextPrice(int tickets);
};

}  // namespace game
