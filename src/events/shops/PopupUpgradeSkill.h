#pragma once
// The talent pick: talent offers drawn from a weighted pool, one per item. The opener's weighted list is
// kept but, as designed, nothing fills the pool from it, so the window closes as soon as it opens.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvUpgradeSkill;
struct HeroTalentAsset;

class PopupUpgradeSkill : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupUpgradeSkill";
    static constexpr std::string_view kTemplateName = "PopupUpgradeSkill";

    std::vector<engine::Ref<ILvUpgradeSkill>> listItem;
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
    // The items' handler: a pick changes nothing more.
    void onItemClaimed(ILvUpgradeSkill&) {}

private:
    void showOffers();
};

}  // namespace game
