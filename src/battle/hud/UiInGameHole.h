#pragma once
// The run's bonus-card bar: its holes hold the cards the player carries. It takes a card when a bonus-card
// purchase is announced (flying it in, or handing over to the organize window when every hole is taken),
// and gives one up when it is used, discarded or spent. A purchase announced while the bar is hidden waits
// for it to show again, so a paid card is never lost.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "src/battle/hud/IlvHoleItem.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/InstanceStack.h"
#include "src/data/design/CardEnums.h"

namespace game {

class UiInGameHole : public InstanceStack<UiInGameHole>, public IEventListener<OnPurchaseBonusCard> {
public:
    std::vector<engine::Ref<IlvHoleItem>> listHoleItem;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void OnEvent(OnPurchaseBonusCard e) override;

    // True also for a bar without holes.
    bool hasFullItem() const;
    // The first empty hole, else one picked at random; null only without holes.
    IlvHoleItem* getEmptyHole() const;
    void spawnBonusCard(const BonusCardAsset* bonusCardAsset);
    // Clears the first hole holding that very asset; null when none does.
    IlvHoleItem* removeILv(const BonusCardAsset* bonusCardAsset);
    bool hasBonusCard(BonusCardId bonusCardId) const;
    // False when there is no bar.
    static bool runHasBonusCard(BonusCardId bonusCardId) {
        UiInGameHole* bar = instance();
        return bar && bar->hasBonusCard(bonusCardId);
    }
    // One of the design's bonus cards that the run's bar does not hold, drawn uniformly; null when it
    // holds them all. Without a bar every card may come.
    static const BonusCardAsset* drawCardNotHeld();
    // The asset of the first hole holding a card of that id, or null.
    const BonusCardAsset* getBonusCard(BonusCardId bonusCardId) const;

    std::size_t pendingCount() const { return pending_.size(); }

private:
    void receive(OnPurchaseBonusCard e);
    // A flown card that finds every hole taken goes to the organize window rather than over a held card.
    void land(const BonusCardAsset* asset, std::function<void()> onComplete);

    std::vector<OnPurchaseBonusCard> pending_;
};

}  // namespace game
