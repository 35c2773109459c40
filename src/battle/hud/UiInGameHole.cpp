/*
 * Routes each purchased card to a hole, to the organize window or to a waiting list. A shown bar
 * handles the purchase in receive, which places the card at once or flies it and finishes in land;
 * a hidden bar stores it in pending_, and onEnable replays the list in order. The purchase's
 * callback travels along with the card through each of these routes.
 */
#include "src/battle/hud/UiInGameHole.h"

#include "engine/core/GameObject.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

// Heard from creation on, so purchases made while the board is hidden (a battle) are kept for later.
void UiInGameHole::awake() { EventManager::AddListener<OnPurchaseBonusCard>(this); }

void UiInGameHole::onDestroy() { EventManager::RemoveListener<OnPurchaseBonusCard>(this); }

void UiInGameHole::onEnable() {
    InstanceStack<UiInGameHole>::onEnable();
    std::vector<OnPurchaseBonusCard> waiting;
    // The list is emptied into a local one first, because receiving a card can hide the bar and so
    // put entries back into pending_ during the loop. If the first of three cards hides it, the
    // other two return to the list for the next showing.
    waiting.swap(pending_);
    for (OnPurchaseBonusCard& e : waiting) {
        if (!isActiveAndEnabled()) {
            pending_.push_back(std::move(e));
            continue;
        }
        receive(std::move(e));
    }
}

void UiInGameHole::onDisable() { InstanceStack<UiInGameHole>::onDisable(); }

bool UiInGameHole::hasFullItem() const {
    for (const auto& hole : listHoleItem)
        if (hole && hole->isEmpty()) return false;
    return true;
}

IlvHoleItem* UiInGameHole::getEmptyHole() const {
    for (const auto& hole : listHoleItem)
        if (hole && hole->isEmpty()) return hole.get();
    // With every hole taken this picks an occupied one, and filling it would replace its card.
    // Callers that must keep held cards ask hasFullItem first, as receive does.
    return ListUtils::sampleOne(listHoleItem).get();
}

void UiInGameHole::spawnBonusCard(const BonusCardAsset* bonusCardAsset) {
    if (IlvHoleItem* hole = getEmptyHole()) hole->setData(bonusCardAsset);
}

IlvHoleItem* UiInGameHole::removeILv(const BonusCardAsset* bonusCardAsset) {
    for (const auto& hole : listHoleItem)
        if (hole && !hole->isEmpty() && hole->bonusCardAsset() == bonusCardAsset) {
            hole->setData(nullptr);
            return hole.get();
        }
    return nullptr;
}

const BonusCardAsset* UiInGameHole::getBonusCard(BonusCardId bonusCardId) const {
    for (const auto& hole : listHoleItem)
        if (hole && !hole->isEmpty() && hole->bonusCardAsset()->cardId == bonusCardId) return hole->bonusCardAsset();
    return nullptr;
}

bool UiInGameHole::hasBonusCard(BonusCardId bonusCardId) const { return getBonusCard(bonusCardId) != nullptr; }

const BonusCardAsset* UiInGameHole::drawCardNotHeld() {
    std::vector<const BonusCardAsset*> cards;
    // The pointers lead into the design data's own list, so the drawn card stays valid after this
    // local vector is gone.
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCard) cards.push_back(&card);
    return ListUtils::getRandomItemWithFilter(cards, [](const BonusCardAsset* card) { return !runHasBonusCard(card->cardId); });
}

void UiInGameHole::OnEvent(OnPurchaseBonusCard e) {
    if (isActiveAndEnabled()) {
        receive(std::move(e));
        return;
    }
    // A shown bar takes it; only without one does a hidden bar keep it.
    if (UiInGameHole* shown = instance(); shown && shown != this) return;
    pending_.push_back(std::move(e));
}

void UiInGameHole::land(const BonusCardAsset* asset, std::function<void()> onComplete) {
    // Holes are checked again because they may fill during the flight. With one hole free, two
    // quick purchases both fly to it; the first takes it and the second goes to the organize
    // window. A bar without holes also counts as full, hence the extra test.
    if (hasFullItem() && !listHoleItem.empty()) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) {
            canvas->showPopupOrganizeItems(asset, std::move(onComplete));
            return;
        }
    }
    spawnBonusCard(asset);
    if (onComplete) onComplete();
}

void UiInGameHole::receive(OnPurchaseBonusCard e) {
    if (hasFullItem()) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupOrganizeItems(e.asset, e.onComplete);
        return;
    }
    IlvHoleItem* target = getEmptyHole();
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    // A hidden effect would never land, and its card with it.
    if (!e.checkVfx || !vfx || !vfx->isActiveAndEnabled() || !target) {
        spawnBonusCard(e.asset);
        if (e.onComplete) e.onComplete();
        return;
    }
    engine::Transform* canvas = CanvasLocal::instanceTransform();
    // The flight may outlast the bar, so the landing step holds a Ref; if the bar is gone, the
    // callback still runs and its caller is not left waiting.
    engine::Ref<UiInGameHole> self(this);
    vfx->showReward(TypeReward::BonusCard, e.asset ? e.asset->id : 0, canvas ? canvas->position() : engine::Vector3{},
                    target->transform()->position(), [self, asset = e.asset, onComplete = e.onComplete] {
                        if (UiInGameHole* bar = self.get()) bar->land(asset, onComplete);
                        else if (onComplete) onComplete();
                    });
}

}  // namespace game
