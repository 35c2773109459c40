/*
 * Keeps the bar's hero previews and card slots matched to purchase and removal events, and lands
 * flying rewards on them. Purchases look for an existing preview or slot first and take a new one
 * only when none matches, heroes by id and cards by asset. The flights use the same lookups: they
 * prepare the target hidden, grant the hero or card when the flight ends and then reveal the
 * target. Without a reward display the grant happens at once.
 */
#include "src/events/results/Inventory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/Player.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/events/results/ILvHeroPreview.h"

namespace game {

// Each listener added here has its counterpart in onDisable; a new event type has to go into both,
// or a disabled bar would go on receiving it.
void Inventory::onEnable() {
    EventManager::AddListener<OnPurchaseHeroEvent>(this);
    EventManager::AddListener<OnPurchaseMagicCardEvent>(this);
    EventManager::AddListener<OnRemoveHero>(this);
    EventManager::AddListener<OnRemoveMagicCard>(this);
}

void Inventory::onDisable() {
    EventManager::RemoveListener<OnPurchaseHeroEvent>(this);
    EventManager::RemoveListener<OnPurchaseMagicCardEvent>(this);
    EventManager::RemoveListener<OnRemoveHero>(this);
    EventManager::RemoveListener<OnRemoveMagicCard>(this);
}

RHero* Inventory::rosterRecord(RHero* hero) {
    if (!hero) return nullptr;
    Player* player = PlayerMain::instance();
    if (!player)
        if (GcQuorl* run = partner<GcQuorl>("Inventory")) player = run->player();
    // Looked up by id, because the hero passed in may be a different object from the one the
    // roster keeps.
    RHero* held = player ? player->getHero(hero->id()) : nullptr;
    return held ? held : hero;
}

void Inventory::OnEvent(OnPurchaseHeroEvent e) {
    onPurchaseHero(e.newHeroPurchased);
    removeDiscount();
}

void Inventory::OnEvent(OnPurchaseMagicCardEvent e) {
    updateUIMagicCardInventory(e.newCardStarHolderPurchased);
    removeDiscount();
}

void Inventory::removeDiscount() {
    Player* player = PlayerMain::instance();
    if (!player)
        if (GcQuorl* run = partner<GcQuorl>("Inventory")) player = run->player();
    // The spending check runs before the bar is looked up, so it is made even when no Discount
    // card is held.
    if (!player || !player->takeSpentSinceLastGrant()) return;
    UiInGameHole* bar = UiInGameHole::instance();
    if (const BonusCardAsset* discount = bar ? bar->getBonusCard(BonusCardId::Discount) : nullptr) bar->removeILv(discount);
}

void Inventory::OnEvent(OnRemoveHero e) {
    if (!e.hero) return;
    auto it = std::find_if(listHeroPreview_.begin(), listHeroPreview_.end(), [&](const engine::Ref<ILvHeroPreview>& p) {
        return p && p->rHero() && p->rHero()->id() == e.hero->id();
    });
    if (it == listHeroPreview_.end()) return;
    ILvHeroPreview* preview = it->get();
    // Leaves the list before its object is destroyed, so later lookups cannot meet it. The raw
    // pointer was taken first because erase invalidates the iterator.
    listHeroPreview_.erase(it);
    engine::Object::destroy(preview->gameObject());
}

void Inventory::OnEvent(OnRemoveMagicCard e) {
    // A card that was held without a slot finds none here, and its removal leaves the bar as it
    // is.
    if (ILvMagicCardInventory* slot = getSlot(e.cardStarHolder.magicCardAsset)) slot->setCardStarHolder();
}

ILvHeroPreview* Inventory::onPurchaseHero(RHero* hero) {
    if (!hero) return nullptr;
    if (ILvHeroPreview* preview = getILvHeroPreview(*hero)) {
        // A hero already on the bar is bound again in place, so one id does not get a second
        // preview.
        preview->setData(rosterRecord(hero)).fadeStar();
        return preview;
    }
    return spawnILvHeroPreivew(hero);
}

ILvHeroPreview* Inventory::spawnILvHeroPreivew(RHero* hero) {
    ILvHeroPreview* preview = prefabILvHeroPreview.instantiate(layoutContainerHeroesPreview.get());
    if (!preview) return nullptr;
    preview->setData(rosterRecord(hero)).fadeStar();
    listHeroPreview_.emplace_back(preview);
    // The row is laid out at once because flyHeroIn reads the new preview's position right after
    // this call, as the end point of the flight.
    layoutHeroes();
    return preview;
}

void Inventory::layoutHeroes() {
    if (engine::Transform* row = layoutContainerHeroesPreview.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(row)) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

ILvHeroPreview* Inventory::getILvHeroPreview(const RHero& hero) const {
    for (const auto& preview : listHeroPreview_)
        if (preview && preview->rHero() && preview->rHero()->id() == hero.id()) return preview.get();
    return nullptr;
}

ILvMagicCardInventory* Inventory::getSlot(const MagicCardAsset* asset) const {
    for (const auto& slot : listMagicCardInventory)
        if (slot && slot->holds(asset)) return slot.get();
    return nullptr;
}

ILvMagicCardInventory* Inventory::updateUIMagicCardInventory(const MagicCardBuffEntry& cardStarHolder) {
    // The card's own slot goes before any empty one: a card held in the third slot is updated
    // there even if the first is free.
    ILvMagicCardInventory* slot = getSlot(cardStarHolder.magicCardAsset);
    if (!slot)
        for (const auto& candidate : listMagicCardInventory)
            if (candidate && candidate->isEmpty()) {
                slot = candidate.get();
                break;
            }
    if (slot) slot->setData(cardStarHolder, true);
    return slot;
}

// The run player's flights to the bar, defined here because the bar stands above the player.
void Player::flyHeroIn(std::shared_ptr<RHero> hero) {
    Inventory* inventory = Inventory::instance();
    ILvHeroPreview* preview = inventory ? inventory->getILvHeroPreview(*hero) : nullptr;
    if (inventory && !preview) {
        preview = inventory->spawnILvHeroPreivew(hero.get());
        // The preview takes its place in the row but stays hidden until the hero lands. A purchase
        // event for the same id in the meantime finds this preview and adds no other.
        if (preview) preview->activateContainer(false);
    }
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    if (!vfx) {
        runPlayer(this)->onPurchasedHero(hero);
        if (preview) preview->activateContainer(true).fadeStar();
        return;
    }
    // The flight outlasts this call, so the player and the preview are held as Refs and checked on
    // landing, while the shared pointer keeps the hero alive. The hero is still granted if only
    // the preview is gone.
    engine::Ref<ILvHeroPreview> target(preview);
    engine::Ref<Player> self(this);
    const engine::Vector3 toPos = preview ? preview->transform()->position() : engine::Vector3{};
    vfx->showReward(TypeReward::HeroCard, hero->id(), flightStart(), toPos, [self, hero, target] {
        if (Player* p = self.get()) runPlayer(p)->onPurchasedHero(hero);
        if (ILvHeroPreview* shown = target.get()) shown->activateContainer(true).fadeStar();
    });
}

void Player::flyCardIn(const MagicCardBuffEntry& cardStarHolder) {
    Inventory* inventory = Inventory::instance();
    ILvMagicCardInventory* slot = inventory ? inventory->getSlot(cardStarHolder.magicCardAsset) : nullptr;
    if (inventory && !slot) {
        // Binds the slot before the flight, so that getSlot can find it for this card while the
        // card is under way. A slot that already held the card is not hidden.
        slot = inventory->updateUIMagicCardInventory(cardStarHolder);
        if (slot) slot->setActiveContainer(false);
    }
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    // Without a slot (every one holds another card) or a display, the card is held at once.
    if (!vfx || !slot) {
        runPlayer(this)->addMagicCard(cardStarHolder);
        // Undoes the hiding above when there is a slot but no display to fly with.
        if (slot) slot->setActiveContainer(true);
        return;
    }
    engine::Ref<ILvMagicCardInventory> target(slot);
    engine::Ref<Player> self(this);
    vfx->showReward(TypeReward::MagicCard, cardStarHolder.magicCardAsset->id, flightStart(), slot->transform()->position(),
                    [self, cardStarHolder, target] {
                        if (Player* p = self.get()) runPlayer(p)->addMagicCard(cardStarHolder);
                        if (ILvMagicCardInventory* shown = target.get()) shown->setActiveContainer(true);
                    });
}

}  // namespace game
