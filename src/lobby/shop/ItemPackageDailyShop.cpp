/*
 * Turns one daily offer from the design data into a row whose rolled key and purchases left are
 * kept in the player prefs. setData drives it: it finds the design entry, rolls and stores a new
 * state or reads the saved one, then derives rewards, price and display from that state. A tap
 * passes the purchase check and reaches claimRow, which shows the rewards and has onRewarded lower
 * the count, store it and redraw. Rolling relies on the panel for the keys its rows already hold.
 */
#include "src/lobby/shop/ItemPackageDailyShop.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {
namespace {
// Stone rows keep a profession as their key and hero rows a hero id; rows of other types roll key
// 0.
bool isStoneRow(PackageType t) { return t == PackageType::EquipmentEnhancementStone20 || t == PackageType::EquipmentEnhancementStone50; }
bool isHeroRow(PackageType t) { return t == PackageType::HeroFragment1 || t == PackageType::HeroFragment2; }
}  // namespace

// Takes the first entry of the row's packageType and keeps pointers into the design list, so that
// list must not be rebuilt while the row uses it. Without an entry both pointers are null and
// pricing keeps its value unless overridden.
void ItemPackageDailyShop::loadData() {
    dailyShopAsset = nullptr;
    for (const DailyShopAsset& asset : PersistenceAsset::instance().listDailyShop)
        if (asset.productPackageAsset.packageType == packageType) {
            dailyShopAsset = &asset;
            break;
        }
    packageAsset = dailyShopAsset ? &dailyShopAsset->productPackageAsset : nullptr;
    if (overridePricing) pricing = newPricing;
    else if (packageAsset) pricing = packageAsset->packagePricing;
}

int ItemPackageDailyShop::stepLimit() const {
    const int limit = dailyShopAsset ? dailyShopAsset->stepLimit : 0;
    // A limit of 10 with key 12 would pack to 1301 and read back as key 13 with nothing left.
    if (limit > kMaxStepLimit) {
        engine::Debug::logError("ItemPackageDailyShop: a step limit of " + std::to_string(limit) + " does not fit the stored state");
        return kMaxStepLimit;
    }
    return std::max(0, limit);
}

// The index keeps two rows of one type apart, so moving a row within the panel's list makes it
// read another entry. Call this only after index is set and loadData has run.
std::string ItemPackageDailyShop::storeKey() const {
    return CommonUtils::FormatString(kKeyFormat, index, enumName(packageAsset ? packageAsset->packageType : packageType));
}

void ItemPackageDailyShop::storeState() const {
    engine::PlayerPrefs::setInt(storeKey(), packState(entityAffectedKey_, remainingCount));
    PrefsArrayStore::Save();
}

// Undoes packState: 1231 gives key 12 (1231 / 100) and 3 left (31 / 10). A missing entry reads as
// -1, which integer division turns into key 0 and nothing left.
void ItemPackageDailyShop::loadState() {
    const int value = engine::PlayerPrefs::getInt(storeKey(), -1);
    entityAffectedKey_ = value / 100;
    remainingCount = value % 100 / 10;
}

// The order matters: the state needs the design entry, and the rewards and a hero's price need the
// key. Without an entry packageAsset stays null, which makes onClick and hasNotification do
// nothing.
void ItemPackageDailyShop::setData(PanelDailyShop* panel, int rowIndex, bool isReloadData) {
    panelDailyShop = panel;
    index = rowIndex;
    loadData();
    if (!packageAsset) {
        engine::Debug::logError("ItemPackageDailyShop: no daily shop entry of type " + enumName(packageType));
        return;
    }
    // A row never stored (added after today's roll) rolls now rather than showing sold out all day.
    if (isReloadData || !engine::PlayerPrefs::hasKey(storeKey())) {
        reloadEntityAffectedKey();
        remainingCount = stepLimit();
        storeState();
    }
    // A fresh roll is read back as well, so new and saved rows go on from the same stored values.
    loadState();
    listReward_ = packageAsset->listPackage;
    // Only the first item takes the key; later items of the package keep their design ids.
    if (!listReward_.empty()) listReward_.front().itemId = entityAffectedKey_;
    rebuildContents();
    finalPrice = pricing.price;
    // The cast drops the fraction: a price of 25 for a Rare hero is 25 x 1.5 = 37.5 and becomes
    // 37. An id that matches no hero keeps the base price.
    if (isHeroRow(packageType))
        if (const HeroAsset* hero = HeroHelper::getHeroAsset(entityAffectedKey_))
            finalPrice = static_cast<int>(static_cast<float>(pricing.price) * PanelDailyShop::getMultiplierPriceByGrade(hero->grade));
    updateUi();
}

void ItemPackageDailyShop::reloadEntityAffectedKey() {
    // Cleared first because the panel's exclusion list includes this row too; otherwise its own
    // old key could not be drawn again.
    entityAffectedKey_ = 0;
    if (!panelDailyShop) return;
    if (isStoneRow(packageType)) {
        const std::vector<int> excluded = panelDailyShop->getListAffectedKeyExclusive(packageType);
        Profession p = panelDailyShop->getRandomProfessionWithFilter([&](Profession candidate) {
            // The floor of 1 also means that a 0 in the exclusion list, from a row without a key,
            // bars no profession.
            return static_cast<int>(candidate) >= 1 && std::find(excluded.begin(), excluded.end(), static_cast<int>(candidate)) == excluded.end();
        });
        // More stone rows than professions: repeat one rather than offer none.
        if (p == Profession::None) p = panelDailyShop->getRandomProfessionWithFilter([](Profession c) { return static_cast<int>(c) >= 1; });
        entityAffectedKey_ = static_cast<int>(p);
    } else if (isHeroRow(packageType)) {
        const std::vector<int> excluded = panelDailyShop->getListAffectedKeyExclusive(packageType);
        const auto& heroes = PersistenceAsset::instance().listHero;
        std::vector<int> candidates;
        for (const HeroAsset& hero : heroes)
            if (std::find(excluded.begin(), excluded.end(), hero.id) == excluded.end()) candidates.push_back(hero.id);
        // More hero rows than heroes: any hero, so the row still sells something real.
        if (candidates.empty())
            for (const HeroAsset& hero : heroes) candidates.push_back(hero.id);
        // With no heroes in the design data the key stays 0.
        if (!candidates.empty())
            entityAffectedKey_ = candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    }
}

void ItemPackageDailyShop::rebuildContents() { buildContents(listReward_); }

void ItemPackageDailyShop::updatePrice() {
    showCurrency(pricing.priceCurrency);
    // Free and ad rows return early, leaving the price text and the currency node as they were.
    if (pricing.priceCurrency == CurrencyType::Free) {
        if (ItemNode3* node = nodePrice.get()) node->setState(TriState::State1);
        return;
    }
    if (pricing.priceCurrency == CurrencyType::Ad) {
        if (ItemNode3* node = nodePrice.get()) node->setState(TriState::State2);
        return;
    }
    if (ItemNode3* node = nodePrice.get()) node->setState(TriState::State3);
    if (ItemNode* node = nodeCurrency.get()) node->setPositive(pricing.priceCurrency == CurrencyType::Diamond);
    if (textPrice) textPrice->setText(display::NumberFormat::formatNumber(finalPrice));
}

void ItemPackageDailyShop::updateUi() {
    updatePrice();
    std::string name;
    if (!listReward_.empty()) {
        const std::string type = ProductPackageHelper::getStringPackageRewardType(listReward_.front().rewardType);
        // The bare reward type remains the name of a row that rolls nothing, or of a hero row
        // whose id is not found.
        name = type;
        if (isStoneRow(packageType))
            name = CommonUtils::FormatString(engine::Texts::get(nameFormat),
                                             HeroHelper::getStringProfession(static_cast<Profession>(entityAffectedKey_)), type);
        else if (isHeroRow(packageType))
            if (const HeroAsset* hero = HeroHelper::getHeroAsset(entityAffectedKey_))
                name = CommonUtils::FormatString(engine::Texts::get(nameFormat), hero->displayName, type);
    }
    for (const auto& label : listTextName)
        if (label) label->setText(name);
    if (frameSoldOut) frameSoldOut->setActive(remainingCount < 1);
}

void ItemPackageDailyShop::onClick() {
    if (remainingCount <= 0 || !packageAsset) return;
    // Success may come only after an ad, when the row could be gone, so the callback holds a Ref
    // and checks it rather than capturing this.
    engine::Ref<ItemPackageDailyShop> self(this);
    checkToBuyProduct([self] {
        if (ItemPackageDailyShop* row = self.get()) row->claimRow();
    });
}

void ItemPackageDailyShop::claimRow() {
    // Sold out meanwhile (another tap while an ad played): nothing more.
    if (remainingCount <= 0) return;
    std::vector<PackageItem> list;
    // Repeats the whole list per stack: two items with a stackCount of 3 give six entries, and a
    // stackCount of 0 still gives one set.
    for (int i = 0; i < std::max(1, stackCount); ++i) list.insert(list.end(), listReward_.begin(), listReward_.end());
    PopupListPackageReward::show(ProductPackageHelper::validateListPackageItem(list, 1.0f), engine::Texts::get(kRewardDescription), true);
    onRewarded();
}

// The base method takes no price argument, so finalPrice stands in pricing during its call: a base
// price of 100 for an Epic hero becomes 200. A callback run later finds the base price again, but
// the row draws finalPrice and looks the same either way.
void ItemPackageDailyShop::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    PackagePricing charged = pricing;
    charged.price = finalPrice;
    const PackagePricing kept = pricing;
    pricing = charged;
    ItemPackageNonIap::checkToBuyProduct(std::move(onSuccessCallback));
    pricing = kept;
}

void ItemPackageDailyShop::onRewarded() {
    // Listeners run before the count drops, so one that reads this row still sees the old number.
    EventManager::TriggerEvent(OnProductPackageRewarded{});
    remainingCount = std::max(0, remainingCount - 1);
    storeState();
    updateUi();
}

bool ItemPackageDailyShop::hasNotification() const {
    return packageAsset && (pricing.priceCurrency == CurrencyType::Free || pricing.priceCurrency == CurrencyType::Ad) && remainingCount > 0;
}

}  // namespace game
