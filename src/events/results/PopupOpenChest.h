#pragma once
// The chest opening: 2 s of the chest, a burst, then the window closes and hands the contents (and any
// rewards handed to it) to the reward list popup, which grants and shows them. The back key waits.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/RewardRecords.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/UnitEnums.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class PopupOpenChest : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupOpenChest";
    static constexpr std::string_view kTemplateName = "PopupOpenChest";
    static constexpr double kOpeningSeconds = 2.0;
    static constexpr double kBurstSeconds = 0.2;

    // Positive the hero chests, negative the relic chests; State1 the normal chest, State2 the special one.
    engine::Ref<ItemNode> nodeChestModel;
    engine::Ref<ItemNode3> nodeTreasureChestModel;
    engine::Ref<ItemNode3> nodeRelicChestModel;
    engine::Ref<engine::GameObject> fxExplosion;
    engine::Ref<engine::GameObject> chest;
    PackageType packageType = PackageType::None;
    int count = 0;
    std::vector<PackageItem> listAdditionalItem;
    // Whether this chest was granted and waits in the owed list (OwedChestHelper); the handed-over chests
    // always come from a grant.
    bool owed = false;
    // The grade table of the cards a chest adds; none for a type that is not a chest.
    const WeightedRandomizer<Grade>* heroGradeRate = nullptr;
    const WeightedRandomizer<Grade>* relicGradeRate = nullptr;

    static PopupOpenChest* show(PackageType packageType, int count);

    void setData(PackageType type, int chestCount);
    void setAdditionalItem(std::vector<PackageItem> items) { listAdditionalItem = std::move(items); }
    bool onBackPress() override { return false; }
    // The contents: the package count times over without chests, one card a chest drawn by the chest's grade
    // table, then the handed-over rewards.
    std::vector<PackageItem> buildContents() const;

private:
    void showModel();
    static engine::Routine coroutineChestReward(PopupOpenChest* self);
};

}  // namespace game
