/*
 * Turns checkout, resource and ad events and user properties into static calls on a native
 * analytics class. The event methods build JSON parameters, the logEvent overloads funnel into the
 * one taking a whole object, and that one masks identifying texts before handing the result to
 * send. setUserProperty goes to send directly and does its own masking. No state is kept between
 * calls, and a standard exception raised during the native call ends as a logged warning.
 */
#include "src/sdk/analytics/AnalyticsHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Debug.h"
#include "engine/platform/native/NativeClass.h"
#include "src/sdk/bridge/MaskedJson.h"

namespace game {
namespace {

using engine::Json;
using engine::native::NativeValue;

// An absent text becomes a JSON null, so the parameter's key stays in the event.
Json text(const AnalyticsHelper::OptText& value) { return value ? Json(*value) : Json(nullptr); }

// Keeps the length and drops the content: "alice" becomes "<5 chars>". The count is in bytes, not
// letters.
std::string masked(const std::string& value) { return "<" + std::to_string(value.size()) + " chars>"; }

// Looks at top-level members: a value is replaced when its key is identifying and it is a string.
// Numbers, nulls and nested values are copied as they are.
Json withoutIdentity(const Json& parameters) {
    Json out = Json::object();
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        out[it.key()] = AnalyticsHelper::isIdentifyingKey(it.key()) && it.value().is_string() ? Json(masked(it.value().get<std::string>()))
                                                                                               : it.value();
    return out;
}

void send(const char* method, engine::native::NativeArgs args) {
    // The class handle is built inside the try as well, so a std::exception from either step costs
    // this one call and does not reach gameplay. The warning gives the method and the reason, not
    // the arguments.
    try {
        engine::native::NativeClass library(AnalyticsHelper::kLibraryClass);
        library.callStatic(method, args);
    } catch (const std::exception& e) {
        engine::Debug::logWarning(std::string("AnalyticsHelper: ") + method + " not sent: " + e.what());
    }
}

}  // namespace

bool AnalyticsHelper::isIdentifyingKey(std::string_view key) {
    std::string lower(key);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "User_ID" and "userId" both end as "userid" here, so the words below must be lower case and
    // free of underscores to match. A match anywhere in the key counts.
    std::erase(lower, '_');
    for (const char* word : {"userid", "accountid", "uid", "deviceid", "session", "email", "idfa", "androidid"})
        if (lower.find(word) != std::string::npos) return true;
    return MaskedJson::isSecretKey(key);
}

void AnalyticsHelper::setUserProperty(const OptText& name, const OptText& property) {
    const std::string key = name.value_or("");
    const std::string value = property.value_or("");
    // The name decides whether the value is masked; an absent property under an identifying name
    // goes out as "<0 chars>".
    send("setUserProperty", {NativeValue::text(key), NativeValue::text(isIdentifyingKey(key) ? masked(value) : value)});
}

void AnalyticsHelper::logEventBeginCheckout(const OptText& pid) { logEvent(kBeginCheckoutEvent, "pid", text(pid)); }

void AnalyticsHelper::logEventResourceFlowTypeSource(const OptText& currency, int amount, const OptText& itemType, const OptText& itemId) {
    // The amount keeps the sign it was given; source and sink events differ in the event name
    // alone.
    logEvent(kResourceSourceEvent, Json{{"currency", text(currency)}, {"amount", amount}, {"itemType", text(itemType)}, {"itemId", text(itemId)}});
}

void AnalyticsHelper::logEventResourceFlowTypeSink(const OptText& currency, int amount, const OptText& itemType, const OptText& itemId) {
    logEvent(kResourceSinkEvent, Json{{"currency", text(currency)}, {"amount", amount}, {"itemType", text(itemType)}, {"itemId", text(itemId)}});
}

void AnalyticsHelper::logEventShowAd(const OptText& service, const OptText& format) {
    logEvent(kShowAdEvent, "service", text(service), "format", text(format));
}

void AnalyticsHelper::logEventLoadAdFailed(const OptText& service, const OptText& format, const OptText& error) {
    logEvent(kLoadAdFailedEvent, "service", text(service), "format", text(format), "error", text(error));
}

void AnalyticsHelper::logEventRequestWatchRewardedAd(const OptText& itemId) { logEvent(kRequestRewardedAdEvent, kItemKey, text(itemId)); }

void AnalyticsHelper::logEventWatchRewardedAdSuccess(const OptText& itemId) { logEvent(kRewardedAdSuccessEvent, kItemKey, text(itemId)); }

void AnalyticsHelper::logEvent(const char* eventName, const char* key, const Json& value) { logEvent(eventName, Json{{key, value}}); }

void AnalyticsHelper::logEvent(const char* eventName, const char* key1, const Json& value1, const char* key2, const Json& value2) {
    logEvent(eventName, Json{{key1, value1}, {key2, value2}});
}

void AnalyticsHelper::logEvent(const char* eventName, const char* key1, const Json& value1, const char* key2, const Json& value2,
                               const char* key3, const Json& value3) {
    logEvent(eventName, Json{{key1, value1}, {key2, value2}, {key3, value3}});
}

void AnalyticsHelper::logEvent(const char* eventName, const char* key, int value) { logEvent(eventName, Json{{key, value}}); }

void AnalyticsHelper::logEvent(const char* eventName, const Json& parameters) {
    send("logEvent", {NativeValue::text(eventName), NativeValue::text(engine::dumpJson(withoutIdentity(parameters)))});
}

}  // namespace game
