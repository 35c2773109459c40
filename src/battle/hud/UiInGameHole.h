#pragma once
// The run's bonus-card bar: it takes the cards that purchases and rewards announce, one per hole, and tells
// the shops and tiles which cards the player carries. With every hole taken a new card goes to the
// organizing window, which lets the player choose what to drop.
#include <vector>

#include "src/battle/hud/IlvHoleItem.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/InstanceStack.h"
#include "src/data/design/CardEnums.h"

namespace game {

class UiInGameHole : public InstanceStack<UiInGameHole>, public IEventListener<OnPurchaseBonusCard> {
public:
    std::vector<IlvHoleItem*> listHoleItem;  // set by the template builder, in search order

    // True also for a bar without holes.
    bool hasFullItem() const;
    // The first empty hole; with none empty a random one; null only without holes.
    IlvHoleItem* getEmptyHole() const;
    void spawnBonusCard(const BonusCardAsset* asset);
    // Clears the first hole holding that very asset.
    IlvHoleItem* removeILv(const BonusCardAsset* asset);
    bool hasBonusCard(BonusCardId bonusCardId) const;
    // False when there is no bar.
    static bool runHasBonusCard(BonusCardId bonusCardId) {
        UiInGameHole* bar = instance();
        return bar && bar->hasBonusCard(bonusCardId);
    }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnPurchaseBonusCard e) override;
};

}  // namespace game
