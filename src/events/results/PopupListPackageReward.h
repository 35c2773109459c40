#pragma once
// The common end of every grant: the rewards are granted first (when asked; the window hands them to
// ProductPackageHelper::grantRewards, one commit), then shown one row every 0.09 s. Chests go last and are
// opened through the chest popup, which opens this popup again with their contents and the chests still
// waiting. A chest the player did not wait for is opened when the popup closes, so none is lost. The popup
// keeps its own copy of the list.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupListPackageReward : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupListPackageReward";
    static constexpr std::string_view kTemplateName = "PopupListPackageReward";
    static constexpr double kFirstDelaySeconds = 0.3;
    static constexpr double kRowDelaySeconds = 0.09;

    ComponentTemplate<ILvPackageReward> itemPrefab;
    engine::Ref<engine::Transform> gridLayout;
    engine::Ref<engine::Text> textDescription;
    std::vector<PackageItem> listReward;
    std::vector<PackageItem> listChestReward;
    std::vector<engine::Ref<ILvPackageReward>> listItemReward;

    // Opens the popup (the one already open, during a chest chain) and fills it.
    static PopupListPackageReward* show(const std::vector<PackageItem>& listReward, const std::string& description,
                                        bool alsoSaveReward);
    static PopupListPackageReward* show(const PackageItem& reward, const std::string& description, bool alsoSaveReward) {
        return show(std::vector<PackageItem>{reward}, description, alsoSaveReward);
    }
    static PopupListPackageReward* show(RewardType rewardType, int amount, const std::string& description, bool alsoSaveReward) {
        return show(PackageItem(rewardType, amount, 0), description, alsoSaveReward);
    }

    static bool isChestReward(RewardType type);
    static PackageType chestPackageType(RewardType type);

    void setData(std::vector<PackageItem> rewards, const std::string& description, bool alsoSaveReward);
    void onPopupAction(PopupAction action) override;
    // Chests moved to the end in place, the others keeping their order.
    static void moveChestsToEnd(std::vector<PackageItem>& list);

private:
    static engine::Routine listRoutine(PopupListPackageReward* self);
    static engine::Routine showReward(PopupListPackageReward* self, PackageItem reward);
    void showRow(const PackageItem& reward);
    void openChest(const PackageItem& chest);

    bool chestClosed_ = false;
};

}  // namespace game
