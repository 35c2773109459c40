#pragma once
// A tower of stages. The window's own points summon party heroes as climbers onto the ground; a chosen
// trampoline throws the first climber standing on its stage, by its chance, up to its target stage.
// Climbers on the top stage have arrived; when the window closes, arrivals become special chests and,
// from five, a hero card. A climber in the air cannot be thrown again.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/components/MinMax.h"
#include "src/events/minigames/CharacterClimbing.h"
#include "src/events/minigames/ILvTrampoline.h"
#include "src/events/minigames/MiniGamePopup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupTowerClimbing : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupTowerClimbing";
    static constexpr std::string_view kTemplateName = "PopupTowerClimbing";
    static PopupTowerClimbing* show();
    static constexpr const char* kAdPlacement = "TowerClimbers";
    static constexpr int SUMMON_PRICE = 20;
    static constexpr int MAX_CHARACTER_ARRIVED = 5;
    static constexpr int kStartPoints = 120;
    static constexpr int kBonusPoints = 10;
    static constexpr int kAdClimbers = 2;
    static constexpr int kSacrificeClimbers = 2;
    static constexpr float kOntoSeconds = 0.1f;
    static constexpr float kUpSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kFallSeconds = 1.0f;

    engine::Ref<engine::Text> textCurrency;
    engine::Ref<engine::Text> textAmountCharArrivedCamp;
    engine::Ref<engine::Text> textRate;
    engine::Ref<engine::Text> textStage;
    engine::Ref<engine::Text> textPrice;
    std::vector<engine::Ref<ILvTrampoline>> listTrampoline;
    std::vector<engine::Ref<engine::RectTransform>> listContainerCharStanding;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonAds;
    engine::Ref<engine::Button> buttonSummon;
    engine::Ref<ItemNode> itemNodeReward;
    MinMax minMaxPosX{-0.2f, 0.2f};
    engine::Ref<engine::GameObject> panelInfo;
    engine::Ref<engine::GameObject> panelRule;

    std::vector<engine::Ref<CharacterClimbing>> listClimber;
    int points = kStartPoints;
    int arrivedCount = 0;
    engine::Ref<ILvTrampoline> selectedTrampoline;

    void setData();
    void onClickButtonSummon();
    void onClickButtonAds();
    void onClickTrampoline(int index);
    void onClickButtonJump();
    void showRule();
    void hideRule();
    void onPopupAction(PopupAction action) override;
    void updateUI();
    int placeCount() const { return static_cast<int>(listContainerCharStanding.size()); }

private:
    void setUpWithoutData() override { setData(); }
    void onClosed() override { claimReward(); }
    void spawnClimbers(int count);
    void place(CharacterClimbing& climber, int stage, float shift);
    void jump(CharacterClimbing* climber, ILvTrampoline* trampoline);
    void landed(engine::Ref<CharacterClimbing> climber, TrampolineType type, int target);
    void fell(engine::Ref<CharacterClimbing> climber);
    void removeClimber(CharacterClimbing* climber);
    void claimReward();

    bool rewarded_ = false;
};

}  // namespace game
