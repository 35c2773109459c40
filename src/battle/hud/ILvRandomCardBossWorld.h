#pragma once
// One face-down card of the boss-world reward: a tap while picks remain spends one, turns the card, flashes
// it and reveals its hero or magic card. The pick count belongs to the boss-world event; the popup that
// lays the cards out hands each card the event's count and its update. A card already opened takes no
// more taps, so a pick is never spent twice on one card.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/core/events/MagicCardBuffEntry.h"

namespace game {

class RHero;

class ILvRandomCardBossWorld : public engine::Behaviour {
public:
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kFlashSeconds = 0.15f;

    engine::Ref<engine::Image> frame_fade;
    engine::Ref<engine::Image> faceDownCard;
    engine::Ref<engine::Transform> cardContainer;
    // The event's cards that may still be turned over, and its update (-1 per turned card).
    std::function<int()> countCardCanPick;
    std::function<void(int)> updateCountCardRewarCanPick;

    void setData(std::shared_ptr<RHero> rHero, std::optional<MagicCardBuffEntry> cardStarHolder);
    void setStatusCard(bool isEmpty) { isEmptyCard_ = isEmpty; }
    void onClick();
    void open();
    void revealCard();
    void spawnRevealedCard();

    bool isEmptyCard() const { return isEmptyCard_; }
    bool isOpened() const { return isOpened_; }
    const std::shared_ptr<RHero>& getRHero() const { return rHero_; }
    const std::optional<MagicCardBuffEntry>& getCardStarHolder() const { return cardStarHolder_; }
    engine::GameObject* revealed() const { return revealed_.get(); }

private:
    std::shared_ptr<RHero> rHero_;
    std::optional<MagicCardBuffEntry> cardStarHolder_;
    bool isEmptyCard_ = false;
    bool isOpened_ = false;
    engine::Ref<engine::GameObject> revealed_;
};

}  // namespace game
