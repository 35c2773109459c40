#include "src/battle/hud/UiInGameHole.h"

#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

bool UiInGameHole::hasFullItem() const {
    for (const IlvHoleItem* hole : listHoleItem)
        if (hole->isEmpty()) return false;
    return true;
}

IlvHoleItem* UiInGameHole::getEmptyHole() const {
    for (IlvHoleItem* hole : listHoleItem)
        if (hole->isEmpty()) return hole;
    return ListUtils::sampleOne(listHoleItem);
}

void UiInGameHole::spawnBonusCard(const BonusCardAsset* asset) {
    if (IlvHoleItem* hole = getEmptyHole()) hole->setData(asset);
}

IlvHoleItem* UiInGameHole::removeILv(const BonusCardAsset* asset) {
    for (IlvHoleItem* hole : listHoleItem)
        if (hole->bonusCardAsset() == asset) {
            hole->setData(nullptr);
            return hole;
        }
    return nullptr;
}

bool UiInGameHole::hasBonusCard(BonusCardId bonusCardId) const {
    for (const IlvHoleItem* hole : listHoleItem)
        if (hole->bonusCardAsset() && hole->bonusCardAsset()->cardId == bonusCardId) return true;
    return false;
}

void UiInGameHole::onEnable() {
    InstanceStack<UiInGameHole>::onEnable();
    EventManager::AddListener<OnPurchaseBonusCard>(this);
}

void UiInGameHole::onDisable() {
    InstanceStack<UiInGameHole>::onDisable();
    EventManager::RemoveListener<OnPurchaseBonusCard>(this);
}

void UiInGameHole::OnEvent(OnPurchaseBonusCard e) {
    if (!e.asset) return;
    if (hasFullItem()) {
        // The organizing window comes with its own screen; until then a card for a full bar is dropped.
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!(canvas && canvas->showPopupNamed("PopupOrganizeItems")) && e.onComplete) e.onComplete();
        return;
    }
    IlvHoleItem* target = getEmptyHole();
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    if (!e.checkVfx || !vfx) {
        spawnBonusCard(e.asset);
        if (e.onComplete) e.onComplete();
        return;
    }
    engine::Transform* local = CanvasLocal::instanceTransform();
    const engine::Vector3 from = local ? local->position() : engine::Vector3{};
    const engine::Vector3 to = target ? target->gameObject()->transform()->position() : engine::Vector3{};
    engine::Ref<UiInGameHole> self(this);
    vfx->showReward(VfxRewardType::BonusCard, e.asset->id, from, to, [self, asset = e.asset, done = e.onComplete] {
        if (UiInGameHole* bar = self.get()) bar->spawnBonusCard(asset);
        if (done) done();
    });
}

}  // namespace game
