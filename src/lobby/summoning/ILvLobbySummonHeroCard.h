#pragma once
// One face-down card of the hero summon. A flip turns it over in two halves and grants one card of its hero
// once it shows; the popup hears of the turn first, so it still sees whether the hero was owned.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/audio/SoundBuilder.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupSummonHero;

class ILvLobbySummonHeroCard : public engine::Behaviour {
public:
    static constexpr float flipDuration = 0.2f;

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Transform> heroPreviewContainer;
    engine::Ref<engine::GameObject> groupNew;
    engine::Ref<ItemNode> nodeCardStatus;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> ribbon;
    engine::Ref<engine::Image> iconElemental;
    engine::Ref<engine::Image> iconProfession;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textPower;
    SoundBuilder soundOpenNormalCard;
    engine::Ref<PopupSummonHero> popupSummonHero;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    bool isFaceUp() const { return nodeCardStatus && !nodeCardStatus->isPositive(); }
    // Paid for and not yet granted.
    bool isPending() const { return pending_; }
    void markPaid() { pending_ = true; }

    void setData(PopupSummonHero* popup, const HeroAsset& hero);
    void flip(std::function<void()> onComplete);
    void scaleTo(float value, std::function<void()> onComplete, float duration);
    void onClick();
    // Grants the card a flip has not reached yet (the window went away mid-deal).
    void grantIfPending();

private:
    void showFace();
    void grant();

    const HeroAsset* heroAsset_ = nullptr;
    bool pending_ = false;
};

}  // namespace game
