/*
 * Keeps the black market in player prefs: the time it last showed up, its offers, the indexes
 * already bought and the refreshes left. Setting a new show-up time replaces all of these
 * together, while a refresh of the list replaces just the offers and the bought indexes. Opening
 * times are worked out from the stored time against the clock. A purchase reads the stored offers
 * again, charges the price, marks the index and returns the item to the caller, who has to grant
 * it.
 */
#include "src/shop/rows/BlackMarketHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

using engine::PlayerPrefs;

namespace {
std::string key(std::string_view name) { return std::string(name); }
}  // namespace

// The weights add up to 10, so Rare comes up in 60 percent of draws, Epic in 32 and Legendary in
// 8. The table is built at the first call and shared afterwards.
const WeightedRandomizer<Grade>& BlackMarketHelper::gradeRate() {
    static const WeightedRandomizer<Grade> rate(
        std::vector<WeightedObject<Grade>>{{Grade::Rare, 6.0f}, {Grade::Epic, 3.2f}, {Grade::Legendary, 0.8f}});
    return rate;
}

// Reading can also write: with no time stored yet, the first call starts a show-up now, with fresh
// offers and a full refresh count. The functions that measure elapsed time come through here and
// can set this off too.
engine::DateTime BlackMarketHelper::getLastShowUpTime() {
    if (!PlayerPrefs::hasKey(key(kLastShowUpTimeKey))) {
        setLastShowUpTime(engine::Clock::now());
        return engine::Clock::now();
    }
    return DateTimeHelper::getSavedDateTime(key(kLastShowUpTimeKey), engine::DateTime::minValue());
}

void BlackMarketHelper::setLastShowUpTime(engine::DateTime date) {
    DateTimeHelper::saveDateTime(key(kLastShowUpTimeKey), date);
    refreshListPackage();
    resetRefreshCountLeft();
}

int BlackMarketHelper::getRefreshCountLeft() { return PlayerPrefs::getInt(key(kRefreshCountKey), 0); }

void BlackMarketHelper::resetRefreshCountLeft() {
    PlayerPrefs::setInt(key(kRefreshCountKey), MAX_REFRESH_COUNT);
    PrefsArrayStore::Save();
}

void BlackMarketHelper::decreaseRefreshCountLeft() {
    PlayerPrefs::setInt(key(kRefreshCountKey), getRefreshCountLeft() - 1);
    PrefsArrayStore::Save();
}

// Purchases are remembered by position in the list, so they must be cleared with it. Otherwise a
// new offer at index 2 would count as sold because the old one was.
void BlackMarketHelper::refreshListPackage() {
    saveListPackageToCache(buildListPackage());
    clearListPurchasedIndex();
}

std::vector<BlackMarketPackageItem> BlackMarketHelper::buildListPackage() {
    std::vector<BlackMarketPackageItem> list;
    for (int i = 0; i < PACKAGE_COUNT; ++i) {
        // Two separate draws: this one picks hero or relic, the later one diamonds or gold, each
        // at even odds. The grade is drawn once and sets both the item and its price range.
        const float v = engine::Random::value();
        const Grade grade = gradeRate().getRandomObject();
        BlackMarketPackageItem offer = BlackMarketPackageItem::fromPackageItem(
            v < 0.5f ? ProductPackageHelper::getPackageItemHero(grade) : ProductPackageHelper::getPackageItemRelic(grade));
        const float w = engine::Random::value();
        if (w < 0.5f) {
            offer.priceCurrency = static_cast<int>(CurrencyType::Diamond);
            offer.price = getPriceDiamond(grade);
        } else {
            offer.priceCurrency = static_cast<int>(CurrencyType::Gold);
            offer.price = getPriceGold(grade);
        }
        list.push_back(offer);
    }
    return list;
}

// Draws tens, so prices are multiples of 10: an Epic draw of 45 costs 450 diamonds. Rare takes the
// default branch.
int BlackMarketHelper::getPriceDiamond(Grade grade) {
    switch (grade) {
        case Grade::Epic: return 10 * engine::Random::range(40, 80);
        case Grade::Legendary: return 10 * engine::Random::range(140, 210);
        default: return 10 * engine::Random::range(10, 20);
    }
}

// Draws hundreds: an Epic draw of 200 costs 20000 gold. Rare takes the default branch here as
// well.
int BlackMarketHelper::getPriceGold(Grade grade) {
    switch (grade) {
        case Grade::Epic: return 100 * engine::Random::range(160, 250);
        case Grade::Legendary: return 100 * engine::Random::range(400, 800);
        default: return 100 * engine::Random::range(80, 120);
    }
}

void BlackMarketHelper::saveListPackageToCache(const std::vector<BlackMarketPackageItem>& list) {
    BlackMarketPackageCache cache;
    cache.listPackage = list;
    PlayerPrefs::setString(key(kCacheKey), cache.toJson());
    PrefsArrayStore::Save();
}

// Nothing stored gives an empty list silently, while text that cannot be read gives an empty list
// and an error telling whether it was too long or malformed. With an empty list a purchase is
// refused at any index.
std::vector<BlackMarketPackageItem> BlackMarketHelper::getListPackageFromCache() {
    const std::string text = PlayerPrefs::getString(key(kCacheKey), "");
    if (text.empty()) return {};
    if (auto cache = BlackMarketPackageCache::fromJson(text)) return cache->listPackage;
    if (text.size() > BlackMarketPackageCache::kMaxTextBytes)
        engine::Debug::logError("BlackMarketHelper: the stored offers hold " + std::to_string(text.size()) + " bytes, more than the " +
                                std::to_string(BlackMarketPackageCache::kMaxTextBytes) + " allowed; none are shown");
    else
        engine::Debug::logError("BlackMarketHelper: the stored offers do not read as a list; none are shown");
    return {};
}

void BlackMarketHelper::clearListPurchasedIndex() {
    PrefsArrayStore::SetIntArray(key(kPurchasedIndexKey), {});
    PrefsArrayStore::Save();
}

std::vector<int> BlackMarketHelper::getListPurchasedIndex() { return PrefsArrayStore::GetIntArray(key(kPurchasedIndexKey)); }

// Marking the same index twice stores it once.
void BlackMarketHelper::setPurchasedIndex(int index) {
    std::vector<int> list = getListPurchasedIndex();
    if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
    PrefsArrayStore::SetIntArray(key(kPurchasedIndexKey), list);
    PrefsArrayStore::Save();
}

bool BlackMarketHelper::isIndexPurchased(int index) {
    const std::vector<int> list = getListPurchasedIndex();
    return std::find(list.begin(), list.end(), index) != list.end();
}

std::int64_t BlackMarketHelper::getSecondsElapsed() {
    return static_cast<std::int64_t>(std::floor((engine::Clock::now() - getLastShowUpTime()).totalSeconds()));
}

// Never below zero: once the show-up has lasted its full duration, the result stays at 0.
std::int64_t BlackMarketHelper::getSecondsLeftOpen() {
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(SHOW_UP_DURATION) - getSecondsElapsed());
}

// Renews first and answers afterwards, so the answer already reflects a show-up started by this
// call. The interval must be exceeded: at exactly that many seconds the old show-up still stands.
bool BlackMarketHelper::checkShowUp() {
    if (getSecondsElapsed() > static_cast<std::int64_t>(SHOW_UP_INTERVAL)) setLastShowUpTime(engine::Clock::now());
    return isOpen();
}

std::optional<PackageItem> BlackMarketHelper::tryToBuy(int index) {
    const std::vector<BlackMarketPackageItem> offers = getListPackageFromCache();
    // The index is checked before it is used on the list, and all refusals come before any
    // currency is touched.
    if (index < 0 || index >= static_cast<int>(offers.size()) || isIndexPurchased(index) || !isOpen()) return std::nullopt;
    const BlackMarketPackageItem& offer = offers[static_cast<std::size_t>(index)];
    bool paid = true;
    switch (static_cast<CurrencyType>(offer.priceCurrency)) {
        case CurrencyType::Diamond: paid = DiamondResource::tryToConsume(offer.price); break;
        case CurrencyType::Gold: paid = GoldResource::tryToConsume(offer.price); break;
        default:
            // A stored offer in any other currency was not drawn by us: refused rather than given away.
            engine::Debug::logError("BlackMarketHelper: offer " + std::to_string(index) + " has no price currency it can charge");
            paid = false;
            break;
    }
    if (!paid) return std::nullopt;
    // Marked after the payment has gone through, so an offer the player could not afford stays
    // available.
    setPurchasedIndex(index);
    return offer.toPackageItem();
}

}  // namespace game
