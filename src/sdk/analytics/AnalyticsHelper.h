#pragma once
// The one entry through which gameplay and commerce report analytics events: a user property, the start
// of a store checkout, resource sources and sinks, and ad events. The callers call it wherever such an
// event happens, so it marks those points; this game records and sends nothing. The two rewarded-ad
// events assemble their parameters and go no further; every other operation does nothing. No operation
// fails, whatever its arguments (an absent text included).
#include <map>
#include <optional>
#include <string>

namespace game {

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;
    using OptText = std::optional<std::string>;
    using Parameters = std::map<std::string, OptText>;

    static constexpr const char* kRequestRewardedAdEvent = "request_watch_rewarded_ad";
    static constexpr const char* kRewardedAdSuccessEvent = "watch_rewarded_ad_success";
    static constexpr const char* kItemKey = "item_id";

    static void setUserProperty(const OptText&, const OptText&) {}
    static void logEventBeginCheckout(const OptText&) {}
    static void logEventResourceFlowTypeSource(const OptText&, int, const OptText&, const OptText&) {}
    static void logEventResourceFlowTypeSink(const OptText&, int, const OptText&, const OptText&) {}
    static void logEventShowAd(const OptText&, const OptText&) {}
    static void logEventLoadAdFailed(const OptText&, const OptText&, const OptText&) {}
    static void logEventRequestWatchRewardedAd(const OptText& itemId) { logEvent(kRequestRewardedAdEvent, kItemKey, itemId); }
    static void logEventWatchRewardedAdSuccess(const OptText& itemId) { logEvent(kRewardedAdSuccessEvent, kItemKey, itemId); }

private:
    // Where an event would leave the game: its parameters are made, and nothing takes them.
    static void logEvent(const char*, const char* key, const OptText& value) { [[maybe_unused]] const Parameters parameters{{key, value}}; }
};

}  // namespace game
