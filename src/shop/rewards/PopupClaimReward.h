#pragma once
// The small window that tells what one single-currency reward gave. The caller has granted it already; the
// window only shows it, and only its button closes it (not the back key).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

enum class ClaimRewardType : int { IngameGold = 0, Energy = 1, Diamond = 2, FreeAdTicket = 3 };

class PopupClaimReward : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupClaimReward";
    static constexpr std::string_view kTemplateName = "PopupClaimReward";

    engine::Ref<engine::GameObject> iconDiamond;
    engine::Ref<engine::GameObject> iconEnergy;
    engine::Ref<engine::GameObject> iconFreeAdTicket;
    engine::Ref<engine::Text> textAmount;
    ClaimRewardType reward = ClaimRewardType::IngameGold;
    int value = 0;

    static PopupClaimReward* show(ClaimRewardType reward, int amount);

    void setData(ClaimRewardType claimReward, int amount);
    void onClick() { Close(); }
    bool onBackPress() override { return false; }
};

}  // namespace game
