#pragma once
// The skill tab of the hero information: the hero's first skill, its talent rows, and a second level-up
// button priced in gold and spare hero cards, stopped like the first at the level store's top.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/popups/IlvHeroTalent.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class PanelTalents : public engine::Behaviour {
public:
    static constexpr float kToastSeconds = 1.5f;

    engine::GameObject* panelRoot = nullptr;
    engine::GameObject* alarm = nullptr;
    std::vector<IlvHeroTalent*> listItemTalent;
    engine::Text* textSkillName = nullptr;
    engine::Text* textSkillCooldown = nullptr;
    engine::Text* textSkillDescription = nullptr;
    engine::Text* textPriceGold = nullptr;
    engine::Text* textPriceFragment = nullptr;
    engine::Button* buttonUpgrade = nullptr;
    engine::Image* iconHeroFragment = nullptr;
    engine::GameObject* fxUpgrade = nullptr;
    SoundBuilder soundUpgrade;
    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    int goldPrice = 0;
    int upgradeCardCost = 0;

    void init(const HeroAsset& hero);
    // True when the hero went up a level.
    bool onClickUpgrade();
    bool isAffordable() const;

private:
    void refreshPrices();
};

}  // namespace game
