#pragma once
// One in-run reward on show: its picture and amount. This window does not credit the amount (its currency
// form does, when it closes). Coins and diamonds would fly to the run's counters, which the run display
// does not have yet, so the reward's action runs at once.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

struct RewardInGameAsset;

class PopupClaim : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupClaim";
    static constexpr std::string_view kTemplateName = "PopupClaim";

    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::RectTransform> layoutText;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Image> imageReward;

    const RewardInGameAsset* rewardInGame() const { return rewardInGame_; }
    int amount() const { return amount_; }

    virtual void actionReward() {}
    virtual void setData(const RewardInGameAsset* rewardInGame);
    void giveReward(std::function<void()> action);

private:
    const RewardInGameAsset* rewardInGame_ = nullptr;
    int amount_ = 0;
};

}  // namespace game
