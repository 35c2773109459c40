/*
 * Plays the opening of a chest and then hands its contents to the reward list window. show opens
 * the window and passes the chest to setData, which resets the visuals and starts the routine. The
 * contents are built only after both waits, so the caller has that time to fill listAdditionalItem
 * on the returned popup. Once the window is closed, the routine works from its local copy of the
 * contents.
 */
#include "src/lobby/rewards/PopupOpenChest.h"

#include "engine/resources/TextTable.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/shop/rewards/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupOpenChest* PopupOpenChest::show(PackageType type, int chestCount) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupOpenChest* popup = global ? global->showPopup<PopupOpenChest>() : nullptr;
    if (popup) popup->setData(type, chestCount);
    // Null when there is no canvas or the window could not be shown, so callers must check before
    // adding items.
    return popup;
}

void PopupOpenChest::setData(PackageType type, int chestCount) {
    packageType = type;
    count = chestCount;
    // Extra items from an earlier opening are dropped here, so new ones have to be added after
    // this call.
    listAdditionalItem.clear();
    if (chest) chest->setActive(true);
    if (fxExplosion) fxExplosion->setActive(false);
    startRoutine(coroutineChestReward(this));
}

// Joins three parts in a fixed order: the package's own items without chests, the cards drawn from
// the grade table, and the additional items. Each call builds the list anew, so the routine calls
// it once and keeps the result.
std::vector<PackageItem> PopupOpenChest::buildContents() const {
    std::vector<PackageItem> contents;
    // A chest inside a chest would open for ever (the shop's chest packages hold the chest itself).
    for (const PackageItem& item : ProductPackageHelper::buildListPackageItem(packageType, count))
        if (!PopupListPackageReward::isChestReward(item.rewardType)) contents.push_back(item);
    std::vector<PackageItem> cards;
    // The chest type selects the grade table and the function that turns a draw into a hero or a
    // relic item. Other package types get no cards and yield just the other two parts.
    switch (packageType) {
        case PackageType::NormalChest:
            cards = ProductPackageHelper::buildListPackageItem(HeroHelper::normalChestGradeTable(), count, ProductPackageHelper::getPackageItemHero);
            break;
        case PackageType::SpecialChest:
            cards = ProductPackageHelper::buildListPackageItem(HeroHelper::specialChestGradeTable(), count, ProductPackageHelper::getPackageItemHero);
            break;
        case PackageType::NormalRelicChest:
            cards = ProductPackageHelper::buildListPackageItem(RelicHelper::normalRelicChestGradeTable(), count, ProductPackageHelper::getPackageItemRelic);
            break;
        case PackageType::SpecialRelicChest:
            cards = ProductPackageHelper::buildListPackageItem(RelicHelper::specialRelicChestGradeTable(), count, ProductPackageHelper::getPackageItemRelic);
            break;
        default: break;
    }
    contents.insert(contents.end(), cards.begin(), cards.end());
    contents.insert(contents.end(), listAdditionalItem.begin(), listAdditionalItem.end());
    return contents;
}

engine::Routine PopupOpenChest::coroutineChestReward(PopupOpenChest* self) {
    // The first wait shows the closed chest alone. The explosion then covers the second wait, at
    // whose end the chest is hidden.
    co_await engine::seconds(kOpeningSeconds);
    if (self->fxExplosion) self->fxExplosion->setActive(true);
    co_await engine::seconds(kBurstSeconds);
    if (self->chest) self->chest->setActive(false);
    // Drawn before the window goes, so that closing cannot lose them.
    const std::vector<PackageItem> contents = self->buildContents();
    self->Close();
    AchievementHelper::increasingValue(AchievementType::OpenChest, 1);
    // Shown after Close, so the reward list does not open on top of the chest window.
    PopupListPackageReward::show(contents, engine::Texts::get("reward.chestOpened"), true);
}

}  // namespace game
