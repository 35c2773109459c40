#pragma once
// The patrol: rewards pile up with the time since the last free claim, up to 12 hours' worth. The free
// claim hands out what has piled up, 10 minutes after the previous one; a quick patrol (an ad or 300
// diamonds, 2 a calendar day between them) hands out a full 12 hours. Either claim starts a new patrol.
// The claims test their own interval and allowance, and an ad that pays after the window has closed still
// grants its quick patrol.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/RewardRecords.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/shop/popups/PanelBonusReward.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupPatrolReward : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupPatrolReward";
    static constexpr std::string_view kTemplateName = "PopupPatrolReward";
    static constexpr std::string_view kAdPlacement = "PatrolQuickReward";
    static constexpr int kQuickPatrolPrice = 300;
    static constexpr float kToastSeconds = 1.5f;

    ComponentTemplate<ILvPackageReward> iconPrefab;
    engine::Ref<engine::Text> textCollectedTime;
    engine::Ref<engine::Text> textCountdownClaimFreeTime;
    engine::Ref<engine::Text> textDiamon;
    engine::Ref<ItemNode> nodeClaimedFree;
    engine::Ref<ItemNode> nodeClaimedAd;
    engine::Ref<engine::Transform> layout;
    engine::Ref<ItemNode> nodeButtonAds;
    std::vector<engine::Ref<ILvPackageReward>> listRewardRow;
    engine::Ref<PanelBonusReward> panelBonusReward;
    PackagePricing buyPricing{CurrencyType::Diamond, kQuickPatrolPrice, ""};

    static int getQuickPatrolsLeft();

    // The set-up, at every opening: each opening shows its own window's state.
    void Open() override;
    void OnClickButtonClaim();
    void OnClickButtonClaimAds();
    void onClickBuyPatrolReward();
    void OnClickButtonBonusReward();
    void onWatchAdSuccess() { onQuickPatrol(); }
    void onBuySuccess() { onQuickPatrol(); }

    // The claims without the window; false, with nothing changed, when not allowed now.
    static bool grantFreeClaim();
    static bool grantQuickPatrol();

private:
    void onQuickPatrol();
    void afterClaim();
    void refreshCollectedTime();
    void restartCountdownClaimFreeTime();
    void refreshAdAndBuyNodes();
    void buildRewardPreview();
    void clearRewardPreview();
    static void grantAndRestart(const std::vector<PackageItem>& list);
    static engine::Routine collectedTimeTask(PopupPatrolReward* self, std::int64_t collectedSeconds);
    static engine::Routine countdownTask(PopupPatrolReward* self);

    engine::RoutineHandle collectedTask_;
    engine::RoutineHandle countdownTask_;
};

}  // namespace game
