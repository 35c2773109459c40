#pragma once
// One talent row of a hero: the level it unlocks at, its text, and a lock while the hero is below that level.
// Rows refresh on every hero data change, so a level-up from any button moves the locks at once.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

class IlvHeroTalent : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
public:
    engine::Text* textLevel = nullptr;
    engine::Text* TextInforTalent = nullptr;
    engine::GameObject* makerLocked = nullptr;
    const HeroAsset* heroAsset = nullptr;
    int itemIndex = 0;
    // Null when the hero's design data has no text for this row.
    const StringFormation* talentText = nullptr;
    int levelToUnlock = 0;

    void setData(const HeroAsset& hero, int index);
    void updateUi();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroDataChanged) override { updateUi(); }
};

}  // namespace game
