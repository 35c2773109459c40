#pragma once
// The free-ad-ticket window: the player's tickets, three claims a day (after three watched ads, after
// half an hour online, and one that no flow opens yet) and three packs for diamonds. The rows are set up
// once, when the window is made; a kept window shown again shows them as they were, changed only by its
// own handlers. Each claim tests its own condition too, so a press that reaches a closed claim grants
// nothing.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/timed/TimedRewardId.h"
#include "src/shop/freeadticket/ILvFreeAdTicket.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupFreeAdTicket : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupFreeAdTicket";
    static constexpr std::string_view kTemplateName = "PopupFreeAdTicket";
    static constexpr int kWatchAdTickets = 2;
    static constexpr int k30MinsTickets = 2;
    static constexpr int kBuyGemTickets = 3;
    static constexpr int kAdsForClaim = 3;
    static constexpr int kOnlineMinutesForClaim = 30;
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::Text> textAmount, textRewardAmountAd, textRewardAmount30Mins, textRewardAmountBuyGem;
    engine::Ref<ILvFreeAdTicket> itemAd, item30Mins, itemBuyGem;
    std::vector<engine::Ref<ILvFreeAdTicket>> listItemPack;

    // Run by the window's layout once its fields are set.
    void setUp();
    void refreshTextAmount();
    void onClickButtonClaimAd();
    void onClickButtonClaim30Mins();
    void onClickButtonClaimBuyGem();
    void onClickButtonBuyWithDiamond(int index);

    static bool canClaimAd();
    static bool canClaim30Mins();
    static bool canClaimBuyGem();

private:
    void claim(TimedRewardId counter, int tickets, ILvFreeAdTicket* row, bool allowed);
    static void showClaimReward(int tickets);
};

}  // namespace game
