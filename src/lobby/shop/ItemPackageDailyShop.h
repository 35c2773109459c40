#pragma once
// A daily shop row: a package sold a number of times a day; hero-fragment and enhancement-stone rows roll
// once a day which hero or profession they offer. The state is stored packed: key x 100 + left x 10 + 1.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/data/design/RewardRecords.h"
#include "src/shop/rows/ItemPackageNonIap.h"
#include "src/ui/widgets/ItemNode.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class PanelDailyShop;

class ItemPackageDailyShop : public ItemPackageNonIap {
public:
    static constexpr std::string_view kKeyFormat = "DailyShop_{0}_{1}";
    static constexpr const char* kNameFormat = "dailyShop.nameFormat";
    // One decimal digit holds the purchases left.
    static constexpr int kMaxStepLimit = 9;

    std::vector<engine::Ref<engine::Text>> listTextName;
    // The text key of the name of a stone or hero row (arguments: the profession or hero, the reward type):
    // a narrow cell takes the two on two lines.
    std::string nameFormat = kNameFormat;
    // What the price button shows: free, an ad, or the price in its currency.
    engine::Ref<ItemNode3> nodePrice;
    // The diamond beside a price in diamonds; nothing for other currencies.
    engine::Ref<ItemNode> nodeCurrency;
    engine::Ref<engine::GameObject> frameSoldOut;
    const DailyShopAsset* dailyShopAsset = nullptr;
    PanelDailyShop* panelDailyShop = nullptr;
    int index = 0;
    int remainingCount = 0;
    int finalPrice = 0;

    int entityAffectedKey() const { return entityAffectedKey_; }
    // The package's items with the rolled key in place; the design data stays untouched.
    const std::vector<PackageItem>& listReward() const { return listReward_; }

    void start() override {}
    void setData(PanelDailyShop* panel, int rowIndex, bool isReloadData);
    void loadData() override;
    void updatePrice() override;
    void updateUi() override;
    void onClick() override;
    void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
    void onRewarded() override;
    bool hasNotification() const;

    static int packState(int key, int remaining) { return key * 100 + remaining * 10 + 1; }

private:
    std::string storeKey() const;
    int stepLimit() const;
    void reloadEntityAffectedKey();
    void storeState() const;
    void loadState();
    void rebuildContents();
    void claimRow();

    int entityAffectedKey_ = 0;
    std::vector<PackageItem> listReward_;
};

}  // namespace game
