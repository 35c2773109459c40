/*
 * Fills the shop window with randomly drawn offer rows. The setData call marks the window as set
 * up, stores the close callback, spawns the rows and only then decides on the empty text, since
 * spawnItem is what sets hasItems. Both show functions end in openWith, which calls setData.
 */
#include "src/events/minigames/PopupBlackMarketRacingDice.h"

#include "engine/platform/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ListUtils.h"
#include "src/events/minigames/BlackMarketRacingDiceHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupBlackMarketRacingDice::setData(std::function<void()> callbackClose, int spawnAmount) {
    markSetUp();
    setCallBack(std::move(callbackClose));
    spawnItem(spawnAmount);
    if (textHasNoItem) textHasNoItem->setActive(!hasItems);
}

void PopupBlackMarketRacingDice::spawnItem(int amount) {
    if (amount < 1) return;
    hasItems = true;
    std::shared_ptr<engine::Template> source = engine::Resources::load<engine::Template>(kRowTemplate);
    if (!source) {
        engine::Debug::logError("black market: no offer row template");
        return;
    }
    const std::vector<PackageItem>& offers = BlackMarketRacingDiceHelper::listPackageItem();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* go = engine::Object::instantiate(*source, itemContainer ? itemContainer->transform() : transform());
        auto* row = go ? go->getComponent<ILvBlackMarketRacingDice>() : nullptr;
        // A row that cannot be made is skipped, so rows may hold fewer entries than the amount
        // asked for.
        if (!row) continue;
        // Rows are 260 apart from the top down: three of them sit at 260, 0 and -260.
        go->rectTransform()->setAnchoredPosition({0, 260 - static_cast<float>(i) * 260});
        const RewardType type = BlackMarketRacingDiceHelper::typeRate().getRandomObject();
        // The type is drawn by weight first, then one offer among those of that type, so each type
        // in the weights needs at least one offer in the list. Rows are drawn independently and
        // may repeat an offer.
        row->setData(ListUtils::sampleOne(ListUtils::filter(offers, [type](const PackageItem& p) { return p.rewardType == type; })));
        rows.emplace_back(row);
    }
}

PopupBlackMarketRacingDice* PopupBlackMarketRacingDice::show(std::function<void()> onComplete, int spawnAmount) {
    return openWith<PopupBlackMarketRacingDice>(std::move(onComplete), spawnAmount);
}

PopupBlackMarketRacingDice* CanvasGlobal::showPopupBlackMarketRacingDice(std::function<void()> onComplete, int spawnAmount) {
    return PopupBlackMarketRacingDice::show(std::move(onComplete), spawnAmount);
}

}  // namespace game
