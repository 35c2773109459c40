#pragma once
// The beaten boss world's reward: six face-down cards, three hero and three magic-card offers laid out at
// random, three picks and one more for an ad. What was turned is merged and claimed when the window closes.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/battle/hud/ILvRandomCardBossWorld.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class RHero;

class PopupRewardBattleBossWorld : public Popup, public IEventListener<OnClickCardRewardBossWorld> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRewardBattleBossWorld";
    static constexpr std::string_view kTemplateName = "PopupRewardBattleBossWorld";
    static constexpr int REWARD_CARD_LIMIT = 3;
    static constexpr const char* kAdItemId = "boss_world_extra_card";

    engine::Ref<engine::Text> textCountCardCanPick;
    engine::Ref<ButtonText> buttonYellow;
    std::vector<engine::Ref<ILvRandomCardBossWorld>> listRandomCard;
    std::vector<std::shared_ptr<RHero>> heroesToClaim;
    std::vector<MagicCardBuffEntry> cardsToClaim;

    void start() override;
    void setData(std::function<void()> callbackClose_);
    void onClick();
    void onPopupAction(PopupAction action) override;
    bool onBackPress() override { return false; }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnClickCardRewardBossWorld e) override;

    // The turned cards merged: a second copy of a hero raises its star, of a card its level.
    void getRewardToClaim();
    void claimReward();

private:
    void updateCountText();
    ILvRandomCardBossWorld* getEmptyCard() const;
    void place(bool heroes);
    std::function<void()> callbackClose;
    bool laidOut_ = false;
};

}  // namespace game
