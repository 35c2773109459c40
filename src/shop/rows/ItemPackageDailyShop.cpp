/*
 * Runs one daily offer from design data to granted reward. The panel calls setData, which finds
 * the offer, rolls a new hero or profession and full stock if asked, reads the saved state back
 * and redraws the row. A click pays through ProductPackageHelper, and its callback counts the
 * stock down, saves and shows the reward. The rolled key ties the parts together: it sets the
 * first item's id, the name, the frame and a hero offer's price.
 */
#include "src/shop/rows/ItemPackageDailyShop.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ListUtils.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/lobby/collections/LobbySprites.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/shop/rewards/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {
namespace {

bool isStoneOffer(PackageType type) {
    return type == PackageType::EquipmentEnhancementStone20 || type == PackageType::EquipmentEnhancementStone50;
}
bool isHeroOffer(PackageType type) { return type == PackageType::HeroFragment1 || type == PackageType::HeroFragment2; }

}  // namespace

std::string ItemPackageDailyShop::saveKey() const {
    // The package type comes from dailyShopAsset, not from the row's own field, so loadData has to
    // run before the key is used.
    return CommonUtils::FormatString(kKeyFormat, index, enumName(dailyShopAsset.productPackageAsset.packageType));
}

void ItemPackageDailyShop::loadData() {
    // The first design entry of this type wins. Without one, the asset is reset but keeps the
    // type, so that saveKey still names this row's package.
    hasOffer_ = false;
    for (const DailyShopAsset& asset : PersistenceAsset::instance().listDailyShop) {
        if (asset.productPackageAsset.packageType != packageType) continue;
        dailyShopAsset = asset;
        hasOffer_ = true;
        return;
    }
    dailyShopAsset = DailyShopAsset{};
    dailyShopAsset.productPackageAsset.packageType = packageType;
}

// The order matters: loadData supplies the stock limit and the save key, and the key must be known
// before the icons and the price are made. A redraw saves its roll and then reads it back, so both
// paths go on from the stored state.
void ItemPackageDailyShop::setData(PanelDailyShop* panel, int rowIndex, bool isReloadData) {
    panelDailyShop = engine::Ref<PanelDailyShop>(panel);
    index = rowIndex;
    loadData();
    if (isReloadData) {
        reloadEntityAffectedKey();
        remainingCount = dailyShopAsset.stepLimit;
        saveState();
    }
    loadState();
    rebuildIcons();
    // Starts from the design price on each call, so the grade multiplier does not build up over
    // repeated calls.
    finalPrice = dailyShopAsset.productPackageAsset.packagePricing.price;
    if (isHeroOffer(packageType)) {
        const HeroAsset* hero = HeroHelper::getHeroAsset(entityAffectedKey_);
        const float multiplier = PanelDailyShop::getMultiplierPriceByGrade(hero ? hero->grade : Grade::None);
        // The cast drops the fraction: a price of 75 at a multiplier of 1.5 is 112.5 and becomes
        // 112.
        finalPrice = static_cast<int>(static_cast<float>(finalPrice) * multiplier);
    }
    updateUi();
}

void ItemPackageDailyShop::reloadEntityAffectedKey() {
    // Offers that are neither stones nor hero fragments keep key 0, and so does any offer without
    // a panel.
    entityAffectedKey_ = 0;
    PanelDailyShop* panel = panelDailyShop.get();
    if (!panel) return;
    if (isStoneOffer(packageType)) {
        const std::vector<int>& excluded = panel->getListAffectedKeyExclusive(packageType);
        const std::vector<int> taken = excluded;
        entityAffectedKey_ = static_cast<int>(panel->getRandomProfessionWithFilter([&taken](Profession p) {
            const int value = static_cast<int>(p);
            // Values below 1 are left out, as is each profession the panel reports as taken for
            // this package type.
            return value >= 1 && std::find(taken.begin(), taken.end(), value) == taken.end();
        }));
    } else if (isHeroOffer(packageType)) {
        const std::vector<int> taken = panel->getListAffectedKeyExclusive(packageType);
        std::vector<int> candidates;
        // Candidates come from the whole hero list of the design data, less the heroes reported as
        // taken.
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
            if (std::find(taken.begin(), taken.end(), hero.id) == taken.end()) candidates.push_back(hero.id);
        entityAffectedKey_ = ListUtils::sampleOne(candidates);
    }
}

void ItemPackageDailyShop::saveState() const {
    // Key 12 with 3 left is stored as 1231; loadState gets 12 from 1231 / 100 and 3 from 31 / 10.
    // The count has a single digit, so it must stay within 0 to 9: 10 would carry into the key.
    // The final 1 keeps the value above 0 even for key 0 with nothing left.
    engine::PlayerPrefs::setInt(saveKey(), entityAffectedKey_ * 100 + remainingCount * 10 + 1);
    PrefsArrayStore::Save();
}

void ItemPackageDailyShop::loadState() {
    const std::string key = saveKey();
    // Nothing is written here, so the entry stays absent until a redraw or a purchase saves it.
    if (!engine::PlayerPrefs::hasKey(key)) {
        entityAffectedKey_ = 0;
        remainingCount = dailyShopAsset.stepLimit;
        return;
    }
    const int value = engine::PlayerPrefs::getInt(key, 0);
    // A negative or garbled value reads as a sold-out offer about nothing rather than a free one.
    entityAffectedKey_ = value > 0 ? value / 100 : 0;
    remainingCount = value > 0 ? (value % 100) / 10 : 0;
}

std::vector<PackageItem> ItemPackageDailyShop::contents() const {
    std::vector<PackageItem> items = dailyShopAsset.productPackageAsset.listPackage;
    // The list is a copy, so the design data keeps its own id. Only the first item takes the
    // rolled key; further items stay as designed.
    if (!items.empty() && (isStoneOffer(packageType) || isHeroOffer(packageType))) items.front().itemId = entityAffectedKey_;
    return items;
}

void ItemPackageDailyShop::rebuildIcons() {
    engine::Transform* container = iconContainer.get();
    if (!container) return;
    // Goes from the last child to the first, so a removal cannot shift the indexes still to be
    // visited. Every child is destroyed, so the container must hold nothing but these icons.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::destroy(container->getChild(i)->gameObject());
    for (const PackageItem& item : contents()) {
        if (ItemResource* icon = ResourcePaths::getTemplateItemResource(item.rewardType).instantiate(container)) {
            icon->alwaysAlignCenter = true;
            icon->setData(item);
        }
    }
}

std::string ItemPackageDailyShop::displayName() const {
    const std::vector<PackageItem>& items = dailyShopAsset.productPackageAsset.listPackage;
    // The kind is named after the first item alone; an empty package gives an empty kind.
    const std::string kind = items.empty() ? std::string() : ProductPackageHelper::getStringPackageRewardType(items.front().rewardType);
    if (isStoneOffer(packageType))
        return CommonUtils::FormatString(engine::Texts::get("dailyShop.name"), HeroHelper::getStringProfession(static_cast<Profession>(entityAffectedKey_)),
                                         kind);
    if (isHeroOffer(packageType)) {
        const HeroAsset* hero = HeroHelper::getHeroAsset(entityAffectedKey_);
        // A key that matches no hero leaves the hero's part of the name empty.
        return CommonUtils::FormatString(engine::Texts::get("dailyShop.name"), hero ? engine::Texts::get(hero->displayName) : std::string(),
                                         kind);
    }
    if (packageType == PackageType::NormalRelicChestKey) return engine::Texts::get("dailyShop.normalKey");
    if (packageType == PackageType::SpecialRelicChestKey) return engine::Texts::get("dailyShop.specialKey");
    return kind;
}

void ItemPackageDailyShop::updateUi() {
    const CurrencyType currency = dailyShopAsset.productPackageAsset.packagePricing.priceCurrency;
    if (nodePrice) {
        // Free offers use the first state, ad offers the second and every other currency the
        // third.
        nodePrice->setState(currency == CurrencyType::Free ? TriState::State1 : currency == CurrencyType::Ad ? TriState::State2 : TriState::State3);
    }
    if (nodeCurrency) nodeCurrency->setPositive(currency == CurrencyType::Diamond);
    if (textPrice) textPrice->setText(display::NumberFormat::formatNumber(finalPrice));
    const std::string name = displayName();
    for (const engine::Ref<engine::Text>& label : listTextName)
        if (engine::Text* text = label.get()) text->setText(name);
    if (frameItemPack) {
        // Only a hero's offer has a grade to frame.
        const HeroAsset* hero = isHeroOffer(packageType) ? HeroHelper::getHeroAsset(entityAffectedKey_) : nullptr;
        if (hero) frameItemPack->setSprite(LobbySprites::load(LobbySprites::heroCardGrade(hero->grade)));
        frameItemPack->gameObject()->setActive(hero != nullptr);
    }
    if (frameSoldOut) frameSoldOut->setActive(remainingCount < 1);
    // Checked apart from the stock, because a type without a design entry must not be sold
    // whatever its count says.
    if (buttonBuy) buttonBuy->setInteractable(hasOffer_ && remainingCount > 0);
}

void ItemPackageDailyShop::onClick() {
    if (!hasOffer_ || remainingCount < 1) return;
    PackagePricing pricing = dailyShopAsset.productPackageAsset.packagePricing;
    // Charges the price shown on the label, with the hero's grade included, instead of the design
    // price.
    pricing.price = finalPrice;
    engine::Ref<ItemPackageDailyShop> self(this);
    // Taken at the click, so a redraw of the row while an ad runs does not change what is granted.
    const std::vector<PackageItem> items = contents();
    ProductPackageHelper::checkToBuyWithPricingNonIap(pricing, [self, items] {
        ItemPackageDailyShop* row = self.get();
        // An ad that ends after the shop has gone grants nothing it can no longer count down.
        if (!row || row->remainingCount < 1) return;
        // The count is lowered and saved before the reward popup opens, so the purchase is already
        // recorded when the reward is shown.
        --row->remainingCount;
        row->saveState();
        row->updateUi();
        PopupListPackageReward::show(items, engine::Texts::get("reward.claimed"), true);
    });
}

}  // namespace game
