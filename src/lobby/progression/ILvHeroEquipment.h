#pragma once
// One equipment row of the hero information: the piece of one stat with its level against the cap, the bonus
// it gives, the stones its next level costs, and buttons for one level or as many as the stones reach.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class ILvHeroEquipment : public engine::Behaviour {
public:
    static constexpr float kToastSeconds = 1.5f;

    StatType statBuff = StatType::Atk;
    engine::Text* textLevel = nullptr;
    engine::Text* textValueBuff = nullptr;
    engine::Text* textPrice = nullptr;
    engine::Text* textLevelRequireToLevelUp = nullptr;
    engine::Image* iconCurrency = nullptr;
    // State 1 locked (not owned), 2 can go up, 3 at the cap.
    ItemNode3* nodeUpgrade = nullptr;
    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    bool isAdvancement = false;
    int equipmentLevel = 0;
    int maxLevelCanUpgrade = 0;
    int price = 0;
    float buffValue = 0;

    void setData(const HeroAsset& hero);
    void computeState();
    void updateUi();
    bool canLevelUp() const;
    // The number of levels raised: 0 or 1.
    int onClickLevelUp();
    // Raises level after level while the stones last and the cap allows; each level is priced anew.
    int onClickBatchLevelUp();

    void onEnable() override;

private:
    int heldStones() const;
    void refuse();
};

}  // namespace game
