#pragma once
// The lobby black market: 6 fragment offers at random prices, open for 4 hours of every 6 counted from
// the cycle's start, with 3 ad refreshes a cycle. Everything is in the preference store, so the same offers,
// purchases and time left come back after a restart.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/UnitEnums.h"
#include "src/shop/rows/BlackMarketRecords.h"

namespace game {

class BlackMarketHelper {
public:
    static constexpr double SHOW_UP_INTERVAL = 21600.0;
    static constexpr double SHOW_UP_DURATION = 14400.0;
    static constexpr int MAX_REFRESH_COUNT = 3;
    static constexpr int PACKAGE_COUNT = 6;

    static constexpr std::string_view kLastShowUpTimeKey = "BlackMarketHelper_LastShowUpTime";
    static constexpr std::string_view kRefreshCountKey = "BlackMarketHelper_RefreshCount";
    static constexpr std::string_view kCacheKey = "BlackMarketHelper_Cache";
    static constexpr std::string_view kPurchasedIndexKey = "BlackMarketHelper_PurchasedIndex";

    BlackMarketHelper() = delete;

    static const WeightedRandomizer<Grade>& gradeRate();

    // The first call ever starts the first cycle now. A stored time that does not read is the earliest
    // date-time, so the next check starts a new cycle.
    static engine::DateTime getLastShowUpTime();
    // A new cycle at date: new offers, no purchases, 3 refreshes.
    static void setLastShowUpTime(engine::DateTime date);
    static int getRefreshCountLeft();
    static void resetRefreshCountLeft();
    static void decreaseRefreshCountLeft();
    // New offers and no purchases; the cycle and its time left stay.
    static void refreshListPackage();
    // Empty, with a logged error, when the stored text is not an offer list.
    static std::vector<BlackMarketPackageItem> getListPackageFromCache();
    static std::vector<int> getListPurchasedIndex();
    static void setPurchasedIndex(int index);
    static bool isIndexPurchased(int index);

    // Whole seconds since the cycle began.
    static std::int64_t getSecondsElapsed();
    static bool isOpen() { return getSecondsElapsed() < static_cast<std::int64_t>(SHOW_UP_DURATION); }
    // Seconds the market stays open; 0 once it has closed.
    static std::int64_t getSecondsLeftOpen();
    // The lobby entry's check: a cycle that is due starts now. True when the market is open after it.
    static bool checkShowUp();

    // Charges offer index and marks it bought; the offer to grant, or none when it is already bought, out of
    // range, the market is closed, the currency is short (whose toast is shown) or is neither diamonds nor gold.
    static std::optional<PackageItem> tryToBuy(int index);

private:
    static std::vector<BlackMarketPackageItem> buildListPackage();
    static void saveListPackageToCache(const std::vector<BlackMarketPackageItem>& list);
    static void clearListPurchasedIndex();
    static int getPriceDiamond(Grade grade);
    static int getPriceGold(Grade grade);
};

}  // namespace game
