/*
 * Turns package items into market offers and carries an offer list to and from its stored JSON
 * text. Conversion leaves currency and price at 0, so they have to be set on the offers before
 * toJson writes them. Reading is strict about the shape of the list but lenient about single
 * numbers.
 */
#include "src/shop/rows/BlackMarketRecords.h"

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::ordered_json;

BlackMarketPackageItem BlackMarketPackageItem::fromPackageItem(const PackageItem& packageItem) {
    // A ranged amount is rolled once, here, so the stored offer keeps one fixed amount.
    const int amount = packageItem.randomAmount ? packageItem.rangedAmount.random() : packageItem.amount;
    return BlackMarketPackageItem(packageItem.rewardType, amount, packageItem.itemId);
}

BlackMarketPackageCache BlackMarketPackageCache::fromListPackageItem(const std::vector<PackageItem>& listPackageItem) {
    BlackMarketPackageCache cache;
    for (const PackageItem& item : listPackageItem) cache.listPackage.push_back(BlackMarketPackageItem::fromPackageItem(item));
    return cache;
}

std::string BlackMarketPackageCache::toJson() const {
    Json list = Json::array();
    for (const BlackMarketPackageItem& item : listPackage)
        list.push_back({{"rewardType", item.rewardType},
                        {"amount", item.amount},
                        {"itemId", item.itemId},
                        {"priceCurrency", item.priceCurrency},
                        {"price", item.price}});
    return Json{{"listPackage", list}}.dump();
}

std::optional<BlackMarketPackageCache> BlackMarketPackageCache::fromJson(const std::string& text) {
    if (text.size() > kMaxTextBytes) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which fails the object check
    // below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("listPackage") || !json["listPackage"].is_array()) return std::nullopt;
    BlackMarketPackageCache cache;
    for (const Json& entry : json["listPackage"]) {
        // One bad entry rejects the whole list; skipping it would shift the positions of the later
        // offers.
        if (!entry.is_object()) return std::nullopt;
        const auto field = [&entry](const char* name) {
            const auto it = entry.find(name);
            // A missing or non-integer member reads as 0: an amount stored as "5" or 5.0 becomes 0
            // and the offer stays in the list.
            return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
        };
        BlackMarketPackageItem item;
        item.rewardType = field("rewardType");
        item.amount = field("amount");
        item.itemId = field("itemId");
        item.priceCurrency = field("priceCurrency");
        item.price = field("price");
        cache.listPackage.push_back(item);
    }
    return cache;
}

}  // namespace game
