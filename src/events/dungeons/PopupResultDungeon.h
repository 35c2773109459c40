#pragma once
// The end of a dungeon battle: progress recorded when it opens, the surviving heroes with their summed
// power (bouncing on a win, greyed on a loss), the rewards earned by the dungeon's rule, and Claim, which grants them and goes back to the lobby
// where the same dungeon's entry opens again. Only Claim leaves.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/data/design/RewardRecords.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/results/PanelResultReward.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ItemNode;
class RHero;

class PopupResultDungeon : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupResultDungeon";
    static constexpr std::string_view kTemplateName = "PopupResultDungeon";
    static constexpr int kDarkMazeXp = 50;
    static constexpr int kXpPerLevel = 20;
    static constexpr int kDarkMazeEnemies = 24;

    ComponentTemplate<ILvHeroPreview> heroPreviewTemplate;
    engine::Ref<engine::Transform> layoutHeroPreViewContainer;
    engine::Ref<ItemNode> nodeBg;
    engine::Ref<ItemNode> nodeBgReward;
    engine::Ref<engine::Text> textReachedLevel;
    engine::Ref<engine::Text> textBestLevel;
    engine::Ref<engine::Text> textTotalPower;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::GameObject> markerNoRewardObtained;
    engine::Ref<PanelResultReward> panelResultReward;

    int level = 0;
    DungeonType dungeonType = DungeonType::None;
    bool isWin = false;
    std::vector<std::shared_ptr<RHero>> listHeroesAlive;
    int totalPower = 0;
    std::vector<PackageItem> listReward;

    static PopupResultDungeon* show(int level, DungeonType dungeonType, bool isWin,
                                    std::vector<std::shared_ptr<RHero>> listHeroesAlive);
    // The rewards a battle earns before they are resolved: none without hasReward.
    static std::vector<PackageItem> buildRewards(DungeonType dungeonType, int level, bool isWin);
    static bool hasReward(DungeonType dungeonType, int level, bool isWin);

    void setData(int level_, DungeonType dungeonType_, bool isWin_, std::vector<std::shared_ptr<RHero>> heroes);
    bool hasReward() const { return hasReward(dungeonType, level, isWin); }
    void onClickButtonClaim();
    bool onBackPress() override { return false; }

private:
    void initHeroPreviews();
    void saveClearedStage();
    void initReward();
    void updateUi();
    void backToLobby();
    bool claimed_ = false;
};

}  // namespace game
