#include "src/events/results/PopupOpenChest.h"

#include <optional>

#include "engine/resources/TextTable.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupOpenChest* PopupOpenChest::show(PackageType type, int chestCount) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupOpenChest* popup = global ? global->showPopup<PopupOpenChest>() : nullptr;
    if (popup) popup->setData(type, chestCount);
    return popup;
}

void PopupOpenChest::setData(PackageType type, int chestCount) {
    packageType = type;
    count = chestCount;
    listAdditionalItem.clear();
    owed = false;
    showModel();
    if (chest) chest->setActive(true);
    if (fxExplosion) fxExplosion->setActive(false);
    startRoutine(coroutineChestReward(this));
}

void PopupOpenChest::showModel() {
    heroGradeRate = nullptr;
    relicGradeRate = nullptr;
    const bool hero = packageType == PackageType::NormalChest || packageType == PackageType::SpecialChest;
    const bool relic = packageType == PackageType::NormalRelicChest || packageType == PackageType::SpecialRelicChest;
    // Any other type leaves the models as they are.
    if (!hero && !relic) return;
    const bool special = packageType == PackageType::SpecialChest || packageType == PackageType::SpecialRelicChest;
    const TriState state = special ? TriState::State2 : TriState::State1;
    if (nodeChestModel) nodeChestModel->setPositive(hero);
    if (hero) {
        if (nodeTreasureChestModel) nodeTreasureChestModel->setState(state);
        heroGradeRate = special ? &HeroHelper::specialChestGradeTable() : &HeroHelper::normalChestGradeTable();
    } else {
        if (nodeRelicChestModel) nodeRelicChestModel->setState(state);
        relicGradeRate = special ? &RelicHelper::specialRelicChestGradeTable() : &RelicHelper::normalRelicChestGradeTable();
    }
}

std::vector<PackageItem> PopupOpenChest::buildContents() const {
    std::vector<PackageItem> contents;
    // A chest inside a chest would open for ever (the shop's chest packages hold the chest itself).
    for (const PackageItem& item : ProductPackageHelper::buildListPackageItem(packageType, count))
        if (!PopupListPackageReward::isChestReward(item.rewardType)) contents.push_back(item);
    // Our chest packages hold only the chest, so each chest adds one card drawn by its grade table.
    std::vector<PackageItem> cards;
    if (heroGradeRate) cards = ProductPackageHelper::buildListPackageItem(*heroGradeRate, count, ProductPackageHelper::getPackageItemHero);
    if (relicGradeRate) cards = ProductPackageHelper::buildListPackageItem(*relicGradeRate, count, ProductPackageHelper::getPackageItemRelic);
    contents.insert(contents.end(), cards.begin(), cards.end());
    contents.insert(contents.end(), listAdditionalItem.begin(), listAdditionalItem.end());
    return contents;
}

engine::Routine PopupOpenChest::coroutineChestReward(PopupOpenChest* self) {
    co_await engine::seconds(kOpeningSeconds);
    if (self->fxExplosion) self->fxExplosion->setActive(true);
    co_await engine::seconds(kBurstSeconds);
    if (self->chest) self->chest->setActive(false);
    // Drawn before the window goes, so that closing cannot lose them.
    const std::vector<PackageItem> contents = self->buildContents();
    const std::optional<RewardType> opened = self->owed ? OwedChestHelper::chestOfPackage(self->packageType) : std::nullopt;
    const int openedCount = self->count;
    const std::vector<PackageItem> handedOver = self->listAdditionalItem;
    self->Close();
    // The chest leaves the owed list in the commit that grants what it held; the chests handed on are owed
    // again by that same grant.
    ProductPackageHelper::grantRewards(contents, [&] {
        if (opened) OwedChestHelper::settle(*opened, openedCount);
        for (const PackageItem& item : handedOver) OwedChestHelper::settle(item.rewardType, item.amount);
        AchievementHelper::increasingValue(AchievementType::OpenChest, 1);
    });
    PopupListPackageReward::show(contents, engine::Texts::get("reward.chestOpened"), false);
}

PopupOpenChest* CanvasGlobal::showPopupOpenChest(PackageType packageType, int count) {
    return PopupOpenChest::show(packageType, count);
}

}  // namespace game
