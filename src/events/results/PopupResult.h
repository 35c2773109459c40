#pragma once
// The end of a run: win or defeat, the heroes of the last battle with their summed power, the round reached
// and the stage's best record. The stage's rewards, scaled by how far the run got, are granted as it
// starts; one rewarded ad grants them once more. Its one exit leads back to the lobby; the back key does
// nothing.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ButtonText;
class ILvHeroPreview;
class ItemNode;
class PanelResultReward;

class PopupResult : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupResult";
    static constexpr std::string_view kTemplateName = "PopupResult";
    static constexpr std::string_view kAdItemId = "result_double_reward";
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kStay = 0.5f;
    static constexpr float kFadeOut = 0.3f;

    engine::Ref<PanelResultReward> panelResultReward;
    engine::Ref<engine::Text> textDmgAttackAllHero;
    engine::Ref<engine::Text> textReachRound;
    engine::Ref<engine::Text> textBestRecord;
    engine::Ref<engine::Transform> layoutContainerHeroesPreview;
    engine::Ref<ItemNode> nodeWin_Defeat;
    engine::Ref<ItemNode> panel_Win;
    ComponentTemplate<ILvHeroPreview> heroPreviewTemplate;
    engine::Ref<ButtonText> buttonX2;
    engine::Ref<engine::GameObject> glow;

    // The stage rewards scaled by the run's completion, as they are granted.
    static std::vector<PackageItem> scaledRewards(const std::vector<PackageItem>& stageRewards, float completion);
    // The round shown and stored as the stage's record: rounds count from 1 here.
    static int reachedRoundNumber(int reachedRoundIndex) { return reachedRoundIndex + 1; }

    void start() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

    void onClickButtonDoubleReward();
    void onClickButtonLobby();
    void closeExit();

    const std::vector<PackageItem>& listReward() const { return listReward_; }
    bool isWin() const { return isWin_; }
    int totalPower() const { return totalPower_; }
    bool isDoubled() const { return doubled_; }

private:
    void showOutcome();
    void showHeroes();
    void grantRewards();
    void recordStage();
    void updateTextRecord();
    void onAdWatched();

    std::vector<PackageItem> listReward_;
    bool isWin_ = false;
    int totalPower_ = 0;
    bool doubled_ = false;
    bool leaving_ = false;
};

}  // namespace game
