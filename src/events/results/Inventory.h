#pragma once
// The run's inventory bar: one hero preview per roster hero and the scene's card slots, kept in step with
// the run player through its purchase and removal events. It also gives the run player the preview or
// slot a flying reward lands on. A preview binds the roster's own record of a hero (the purchase event may
// carry an offer that the roster did not keep), so it never shows a record that is gone.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class ILvHeroPreview;
class ILvMagicCardInventory;
class RHero;

class Inventory : public SingletonBehaviour<Inventory>,
                  public IEventListener<OnPurchaseHeroEvent>,
                  public IEventListener<OnPurchaseMagicCardEvent>,
                  public IEventListener<OnRemoveHero>,
                  public IEventListener<OnRemoveMagicCard> {
public:
    ComponentTemplate<ILvHeroPreview> prefabILvHeroPreview;
    engine::Ref<engine::Transform> layoutContainerHeroesPreview;
    std::vector<engine::Ref<ILvMagicCardInventory>> listMagicCardInventory;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnPurchaseHeroEvent e) override;
    void OnEvent(OnPurchaseMagicCardEvent e) override;
    void OnEvent(OnRemoveHero e) override;
    void OnEvent(OnRemoveMagicCard e) override;

    ILvHeroPreview* onPurchaseHero(RHero* hero);
    ILvHeroPreview* spawnILvHeroPreivew(RHero* hero);
    ILvHeroPreview* getILvHeroPreview(const RHero& hero) const;
    // The slot holding that card, else the first empty one, bound with its newest star fading in; null
    // when every slot holds another card (the card is then held without a slot).
    ILvMagicCardInventory* updateUIMagicCardInventory(const MagicCardBuffEntry& cardStarHolder);
    // The slot holding that card's design, or null.
    ILvMagicCardInventory* getSlot(const MagicCardAsset* asset) const;
    const std::vector<engine::Ref<ILvHeroPreview>>& listHeroPreview() const { return listHeroPreview_; }
    void updateUiListHeroInventory() {}
    // Spends the first held Discount card, but only for a grant that was paid for: a hero or card won or
    // given away free leaves the discount for the next purchase.
    void removeDiscount();

private:
    // The roster's record of the hero's id, or the hero itself when the roster does not hold it.
    static RHero* rosterRecord(RHero* hero);
    void layoutHeroes();

    std::vector<engine::Ref<ILvHeroPreview>> listHeroPreview_;
};

}  // namespace game
