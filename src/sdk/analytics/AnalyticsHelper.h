#pragma once
// The one entry through which gameplay and commerce report analytics events: a user property, the start
// of a store checkout, resource sources and sinks, and ad events. Each event goes to the native side's
// analytics library as a name and a parameter object. It never fails and never throws: an absent text
// becomes a null parameter, and a library that cannot be reached costs one warning line.
//
// Nothing that identifies the player goes out in the clear: a value under a key that names an id of the
// player, a session, a token or another secret is sent as its length only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace game {

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;
    using OptText = std::optional<std::string>;

    static constexpr const char* kLibraryClass = "com.halvex.analytics.EventLog";
    static constexpr const char* kBeginCheckoutEvent = "begin_checkout";
    static constexpr const char* kResourceSourceEvent = "resource_source";
    static constexpr const char* kResourceSinkEvent = "resource_sink";
    static constexpr const char* kShowAdEvent = "show_ad";
    static constexpr const char* kLoadAdFailedEvent = "load_ad_failed";
    static constexpr const char* kRequestRewardedAdEvent = "request_watch_rewarded_ad";
    static constexpr const char* kRewardedAdSuccessEvent = "watch_rewarded_ad_success";
    static constexpr const char* kItemKey = "item_id";

    static void setUserProperty(const OptText& name, const OptText& property);
    static void logEventBeginCheckout(const OptText& pid);
    static void logEventResourceFlowTypeSource(const OptText& currency, int amount, const OptText& itemType, const OptText& itemId);
    static void logEventResourceFlowTypeSink(const OptText& currency, int amount, const OptText& itemType, const OptText& itemId);
    static void logEventShowAd(const OptText& service, const OptText& format);
    static void logEventLoadAdFailed(const OptText& service, const OptText& format, const OptText& error);
    static void logEventRequestWatchRewardedAd(const OptText& itemId);
    static void logEventWatchRewardedAdSuccess(const OptText& itemId);

    static bool isIdentifyingKey(std::string_view key);

private:
    static void logEvent(const char* eventName, const char* key, const engine::Json& value);
    static void logEvent(const char* eventName, const char* key1, const engine::Json& value1, const char* key2, const engine::Json& value2);
    static void logEvent(const char* eventName, const char* key1, const engine::Json& value1, const char* key2, const engine::Json& value2,
                         const char* key3, const engine::Json& value3);
    static void logEvent(const char* eventName, const char* key, int value);
    static void logEvent(const char* eventName, const engine::Json& parameters);
};

}  // namespace game
