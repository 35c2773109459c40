#pragma once
// One reward cell of the battle pass: not claimable, ready (with the claim button) or claimed. A closed
// track's unlock button opens the memberships.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class ItemBattlePass : public engine::Behaviour, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr const char* kRewardDescription = "battlePass.rewardDescription";

    engine::Ref<engine::Transform> itemResourceContainer;
    engine::Ref<ItemNode3> nodeClaim;
    BattlePassTrack battlePassType = BattlePassTrack::Free;
    int levelRequired = 0;
    PackageItem packageItem;
    bool isClaimed = false;
    bool isClaimable = false;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent) override { updateUi(); }

    void setData(BattlePassTrack track, int level, const PackageItem& item);
    void updateUi();
    void onClickClaimReward();
    void onClickUnlockMembership();
};

}  // namespace game
