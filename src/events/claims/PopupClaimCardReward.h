#pragma once
// Reward cards won in a run: heroes, magic cards or both slide in face down and flip, and one claim adds
// them all, a hero of a held design merging with it, a newcomer to a full party waiting for its farewell in
// the run's popup queue. The claim is taken once; the back key does not close the window.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "src/board/player/RHero.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvHeroCard;
class ILvMagicCard;

class PopupClaimCardReward : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupClaimCardReward";
    static constexpr std::string_view kTemplateName = "PopupClaimCardReward";
    static constexpr int MAX_COUNT_SWAP = 2;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFlipDelay = 1.0f;

    // Set by the template builder.
    engine::RectTransform* layout = nullptr;
    engine::GameObject* buttonClaim = nullptr;

    // Either list may be empty; with both empty the claim shows at once.
    void setData(std::vector<std::shared_ptr<RHero>> listHeroBattleHolder, std::vector<MagicCardBuffEntry> listCardStarHolder,
                 std::function<void()> callback);
    void onClickClaim();

    const std::vector<ILvHeroCard*>& listHeroCard() const { return listHeroCard_; }
    const std::vector<std::shared_ptr<RHero>>& heroes() const { return heroes_; }
    const std::vector<ILvMagicCard*>& listMagicCard() const { return listMagicCard_; }
    bool isClaimed() const { return claimed_; }

    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

private:
    void slideInThenFlip(bool heroes);
    void showClaim();

    std::vector<std::shared_ptr<RHero>> heroes_;
    std::vector<MagicCardBuffEntry> cards_;
    std::vector<ILvHeroCard*> listHeroCard_;
    std::vector<ILvMagicCard*> listMagicCard_;
    std::function<void()> callback_;
    bool claimed_ = false;
};

}  // namespace game
