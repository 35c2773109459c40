#pragma once
// The talent pick: talent offers drawn from a weighted pool, one per item. The opener's weighted list is
// kept but, as designed, nothing fills the pool from it, so the window closes as soon as it opens. One
// rewarded ad deals the offers again (from what the pool holds then), another closes the window.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ButtonText;
class ILvUpgradeSkill;
struct HeroTalentAsset;

class PopupUpgradeSkill : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupUpgradeSkill";
    static constexpr std::string_view kTemplateName = "PopupUpgradeSkill";
    static constexpr std::string_view kAdItemIdRefresh = "talent_pick_refresh";
    static constexpr std::string_view kAdItemIdClaimAll = "talent_pick_claim_all";
    static constexpr double kRefreshDelay = 0.3;

    engine::Ref<engine::CanvasGroup> canvasGroup;

    std::vector<engine::Ref<ILvUpgradeSkill>> listItem;
    engine::Ref<ButtonText> buttonRefreshAd;
    engine::Ref<engine::GameObject> buttonClose;
    WeightedRandomizer<const HeroTalentAsset*> talentPool;
    std::vector<float> listItemPositionX;
    bool isRefreshed = false;
    WeightedRandomizer<const HeroTalentAsset*> listRatedAsset;
    bool canHaveStuffs = false;

    static PopupUpgradeSkill* show(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy,
                                   bool canHaveStuffs);
    void setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy, bool canHaveStuffs_);
    bool onBackPress() override { return false; }
    void onClickButtonRefreshAd();
    void onClickButtonWatchAdClaimAll();
    // The items' handler: a pick changes nothing more.
    void onItemClaimed(ILvUpgradeSkill&) {}

private:
    void showOffers();
    // An ad's answer counts only while the window is up and not leaving.
    bool isStillOpen() const;
    void refreshOffers();
    static engine::Routine showOffersLater(PopupUpgradeSkill* self);
};

}  // namespace game
