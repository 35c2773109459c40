/*
 * Fills the relic window and carries out its upgrade. setData() first draws what doesn't change
 * with the level and records ownership, then updateUpgrade() reads level, costs and holdings and
 * decides whether the button works. A successful upgrade raises its events and runs
 * updateUpgrade() again, so the numbers shown and the cached fields move together. The relic is
 * held by pointer and must outlive its use here.
 */
#include "src/lobby/progression/PopupInfoRelic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"

namespace game {
namespace {

std::string lookup(std::string_view key) { return engine::Texts::get(key); }

// Held against the price, the held part coloured by whether it falls short.
std::string priceText(std::int64_t held, int price) {
    // Holding exactly the price counts as enough: 5 held against 5 gets the normal colour, 4
    // against 5 the shortage colour. The prefix and suffix go around the held amount, leaving the
    // price outside the highlight.
    const auto [prefix, suffix] = display::NumberFormat::getHighlightedPrefixSuffix(
        held < price ? PopupInfoRelic::kShortageColour : PopupInfoRelic::kNormalColour, 1);
    return CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.relic.price"), prefix,
                                     display::NumberFormat::shortenAmountLong(held, display::NumberFormat::kEmptyAffix, 10000),
                                     suffix, display::NumberFormat::formatNumber(price));
}

}  // namespace

PopupInfoRelic* PopupInfoRelic::show(const RelicAsset& relic) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupInfoRelic* popup = canvas ? canvas->showPopup<PopupInfoRelic>() : nullptr;
    if (popup) popup->setData(relic);
    return popup;
}

std::string PopupInfoRelic::effectAtLevel(const RelicAsset& relic, int level) {
    // The helper is given the number of upgrades, not the level: level 5 passes 4 and level 1
    // passes 0. The lower bound makes level 0 read like level 1 instead of passing -1.
    return RelicHelper::getStringRelicEffect(relic, std::max(level - 1, 0), lookup);
}

void PopupInfoRelic::setData(const RelicAsset& relic) {
    relicAsset_ = &relic;
    // Has to run before updateUpgrade(), which uses the isOwned set here for the level text and
    // the button.
    updateRelicStatic();
    updateUpgrade();
}

void PopupInfoRelic::updateRelicStatic() {
    const RelicAsset& relic = *relicAsset_;
    // Ownership is read here and not in updateUpgrade(), so a change of ownership shows up after
    // the next setData().
    isOwned = RelicHelper::relicLevels().isOwned(relic.id);
    if (nodeOwned) nodeOwned->setPositive(isOwned);
    if (icon) {
        icon->setSprite(LobbySprites::load(relic.icon));
        icon->setGrey(!isOwned);
    }
    if (framePedestal) framePedestal->setSprite(LobbySprites::load(LobbySprites::pedestalGrade(relic.grade)));
    if (frameBgGrade) frameBgGrade->setSprite(LobbySprites::load(LobbySprites::heroCardGrade(relic.grade)));
    if (iconPriceCard) iconPriceCard->setSprite(LobbySprites::load(relic.icon));
    if (textName) textName->setText(engine::Texts::get(relic.displayName));
    if (textGrade) textGrade->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.relic.grade"), enumName(relic.grade)));
    if (textElementalExclusive) textElementalExclusive->setText(RelicHelper::getStringRelicExclusive(relic, lookup));
}

void PopupInfoRelic::updateUpgrade() {
    if (!relicAsset_) return;
    const RelicAsset& relic = *relicAsset_;
    relicLevel = RelicHelper::relicLevels().getLevel(relic.id, 0);
    // kNotOwnedLevel goes to the text alone; relicLevel keeps the stored level, which the effect
    // text and the cap check below rely on.
    if (textLevel) textLevel->setText(display::NumberFormat::formatLevel(isOwned ? relicLevel : kNotOwnedLevel, engine::Texts::get("lobbyHeroes.levelPrefix")));
    if (textDescription) textDescription->setText(effectAtLevel(relic, relicLevel));
    upgradeCardCost = RelicHelper::getUpgradeCardCost(relic);
    const int spare = RelicHelper::relicReservedCards().getReservedCards(relic.id);
    if (sliderReservedCard) sliderReservedCard->setData(upgradeCardCost, spare);
    if (textPriceCard) textPriceCard->setText(priceText(spare, upgradeCardCost));
    goldPrice = RelicHelper::getLevelUpgradeGoldPrice(relic);
    if (textPriceGold) textPriceGold->setText(priceText(GoldResource::value(), goldPrice));
    // All four conditions must hold, and exact amounts suffice: with a cost of 10 cards and 500
    // gold, 10 cards and 500 gold pass, while 10 cards and 499 gold don't.
    const bool can = spare >= upgradeCardCost && GoldResource::value() >= goldPrice && relicLevel < RelicHelper::kMaxLevel && isOwned;
    if (buttonUpgrade) buttonUpgrade->setInteractable(can);
    if (markerUpgrade) markerUpgrade->setActive(can);
}

bool PopupInfoRelic::onClickButtonUpgrade() {
    if (!relicAsset_) return false;
    // Compares the level cached by the last updateUpgrade(); at kMaxLevel the player gets a toast
    // and no upgrade is tried.
    if (relicLevel > RelicHelper::kMaxLevel - 1) {
        Toast::raise(engine::Texts::get("lobbyHeroes.toast.maxLevel"), kToastSeconds);
        return false;
    }
    // A refused upgrade ends here with no event, no redraw and no toast.
    if (!RelicHelper::upgradeLevel(*relicAsset_)) return false;
    // Raised after the upgrade has gone through, so that listeners don't react to a level change
    // that was refused.
    EventManager::TriggerEvent(OnRelicDataChanged{relicAsset_});
    CheckNotificationEvent::trigger();
    updateUpgrade();
    Toast::raise(engine::Texts::get("lobbyHeroes.toast.relicUpgraded"), kToastSeconds);
    return true;
}

PopupInfoRelic* CanvasGlobal::showPopupInfoRelic(const RelicAsset& relicAsset) { return PopupInfoRelic::show(relicAsset); }

}  // namespace game
