#pragma once
// The farewell of a full card hand: a seventh card of a new design has come, and the player gives up one
// held card for it, or the newcomer. What is given up is refunded in run diamonds by its grade when the
// window has closed. The choice is made once; the back key does nothing.
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/data/design/UnitEnums.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvMagicCard;
class Player;

class PopupFairwellMagicCard : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupFairwellMagicCard";
    static constexpr std::string_view kTemplateName = "PopupFairwellMagicCard";
    static constexpr float kHeldCardScale = 0.9f;
    static constexpr float kNewcomerCardScale = 0.7f;

    // Set by the template builder.
    engine::Transform* layoutSpawnListCurrentMagicCard = nullptr;
    engine::Transform* layoutSpawnPurchasingMagicCard = nullptr;
    std::vector<engine::Button*> listButton;  // under each held card, built with the cards
    engine::Button* buttonReleasePurchasing = nullptr;

    void setData(MagicCardBuffEntry newCardStarHolder);
    void onClickButtonRelease(int index);
    void onClickButtonReleasePurchasingHero();
    ILvMagicCard* spawnMagicCard(Grade grade, engine::Transform* layout, MagicCardBuffEntry card, float scale);

    int refund() const;
    const std::optional<MagicCardBuffEntry>& cardReleased() const { return cardReleased_; }

    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

private:
    bool choose();

    Player* player_ = nullptr;
    std::optional<MagicCardBuffEntry> cardPurchasing_;
    std::optional<MagicCardBuffEntry> cardReleased_;
};

}  // namespace game
