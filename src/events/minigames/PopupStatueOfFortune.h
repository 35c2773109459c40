#pragma once
// The statue offers the three kinds Coin, Crock and Treasure1 in a random order; one claim is taken.
// The claim buttons lock at the first claim, so one reward is all a window gives.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/events/minigames/ILvItemStateOfFortune.h"
#include "src/events/minigames/MiniGamePopup.h"

namespace game {

class PopupStatueOfFortune : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupStatueOfFortune";
    static constexpr std::string_view kTemplateName = "PopupStatueOfFortune";
    static PopupStatueOfFortune* show(std::function<void()> action);
    static constexpr int kCoinReward = 170;

    std::vector<engine::Ref<engine::Button>> listButtonClaim;
    std::vector<engine::Ref<ILvItemStateOfFortune>> listIlvItemStateOfFortune;

    void setData(std::function<void()> action);
    void onClickClaim(int index);
    // The statue closes through the base behaviour of the back key, without a reward.
    bool onBackPress() override { return Popup::onBackPress(); }
    bool hasClaimed() const { return claimed_; }

private:
    void setUpWithoutData() override { setData({}); }

    bool claimed_ = false;
};

}  // namespace game
