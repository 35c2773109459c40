#pragma once
// One card of the hero collection: picture, grade frame and ribbon, profession and element, level, spare-card
// bar, a level-up icon and a badge. A tap opens the hero information.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/BalanceWatch.h"
#include "src/lobby/collections/UiSliderReservedCard.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvLobbyHeroCard : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
public:
    engine::Image* heroPreview = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* ribbon = nullptr;
    engine::Image* iconProfession = nullptr;
    engine::Image* iconElemental = nullptr;
    engine::Image* iconLevelUp = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textLevel = nullptr;
    UiSliderReservedCard* sliderReservedCard = nullptr;
    ItemNode* nodeOwned = nullptr;
    engine::GameObject* markerAlarm = nullptr;
    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    int heroLevel = 0;

    // Spare cards and gold cover the next level (ownership and the level cap aside).
    static bool isLevelUpAffordable(const HeroAsset& hero);
    // Owned, below the top level and affordable: a level-up would go through now.
    static bool canLevelUpNow(const HeroAsset& hero);
    // The badge: a level-up now, or else a piece of equipment that can take a step.
    static bool hasBadge(const HeroAsset& hero);

    void setData(const HeroAsset* hero);
    void updateState();
    void onClick();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroDataChanged) override { updateState(); }

private:
    void updateStatic();
    BalanceWatch balances_{[this] { updateState(); }};
};

}  // namespace game
