#pragma once
// One day of a keyed day pass: the free and the paid reward, each with its state, claimed from its
// ready marker.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "src/data/design/RewardRecords.h"
#include "src/shop/offers/PassRewardHelper.h"
#include "src/shop/offers/UiRewardTriStatus.h"

namespace game {

class ILvPassReward : public engine::Behaviour {
public:
    static constexpr std::string_view kAmountPrefix = "x";
    static constexpr const char* kRewardDescription = "passReward.claimed";

    std::map<PassRewardType, UiRewardTriStatus> mapUiReward;
    std::string key;
    PairPackageItemAsset reward;
    int day = 1;

    ILvPassReward* setKey(std::string passKey);
    void setData(int passDay, const PairPackageItemAsset& dayReward);
    void updateStatus(PassRewardType rewardType);
    void onClickToClaimFree() { claim(PassRewardType::Free); }
    void onClickToClaimIap() { claim(PassRewardType::Iap); }

private:
    bool isTrackOpen(PassRewardType rewardType) const;
    void claim(PassRewardType rewardType);
};

}  // namespace game
