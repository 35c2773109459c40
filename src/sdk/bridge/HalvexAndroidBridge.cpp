#include "src/sdk/bridge/HalvexAndroidBridge.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/platform/Debug.h"
#include "engine/platform/native/NativeClass.h"

namespace game {
namespace {

using engine::native::NativeArgs;
using engine::native::NativeValue;

NativeValue text(const std::optional<std::string>& value) { return NativeValue::text(value); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool eat(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // the invariant culture's currency sign

}  // namespace

// ---------------------------------------------------------------- the three call routines

void HalvexAndroidBridge::callStatic(const char* method, const NativeArgs& args) const {
    engine::native::NativeClass(className).callStatic(method, args);
}

bool HalvexAndroidBridge::callStaticBool(const char* method, const NativeArgs& args) const {
    return engine::native::NativeClass(className).callStaticBool(method, args);
}

std::optional<std::string> HalvexAndroidBridge::callStaticString(const char* method, const NativeArgs& args) const {
    return engine::native::NativeClass(className).callStaticString(method, args);
}

// ---------------------------------------------------------------- answer readers

int HalvexAndroidBridge::readLaunchAnswer(const OptText& answer) {
    if (!answer) return -1;
    std::string_view s = trim(*answer);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = trim(s.substr(1, s.size() - 2));
    }
    if (eat(s, kCurrencySign)) s = trim(s);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = negative != (s.front() == '-');
        s.remove_prefix(1);
    } else if (!s.empty() && (s.back() == '-' || s.back() == '+')) {
        negative = negative != (s.back() == '-');
        s.remove_suffix(1);
    }
    if (s.size() >= kCurrencySign.size() && s.substr(s.size() - kCurrencySign.size()) == kCurrencySign)
        s = trim(s.substr(0, s.size() - kCurrencySign.size()));
    std::string digits;
    std::size_t i = 0;
    bool sawDigit = false;
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == ',' && sawDigit)); ++i)
        if (s[i] != ',') digits += s[i], sawDigit = true;
    if (!sawDigit) return -1;
    long long exponent = 0;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) digits += s[i], --exponent;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNegative = s[i++] == '-';
        long long e = 0;
        std::size_t start = i;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) e = std::min(e * 10 + (s[i] - '0'), 100000LL);
        if (i == start) return -1;
        exponent += expNegative ? -e : e;
    }
    if (i != s.size()) return -1;
    // The value must be whole: the digits dropped by a negative exponent must be zeros.
    while (exponent < 0) {
        if (digits.empty()) break;
        if (digits.back() != '0') return -1;
        digits.pop_back();
        ++exponent;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return 0;
    if (exponent > 10 || digits.size() + static_cast<std::size_t>(exponent) > 10) return -1;
    digits.append(static_cast<std::size_t>(exponent), '0');
    long long value = std::stoll(digits);
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(value);
}

std::int64_t HalvexAndroidBridge::readAccountId(const OptText& answer) {
    if (!answer) throw SdkFormatError("getGameAccountId: no answer");
    std::string_view s = trim(*answer);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw SdkFormatError("getGameAccountId: not a 64-bit decimal integer: \"" + *answer + "\"");
    return value;
}

engine::Json HalvexAndroidBridge::textMapJson(const TextMap& map) {
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

std::string HalvexAndroidBridge::logWrapper(const OptText& eventName, const std::optional<TextMap>& paramMap) {
    engine::Json wrapper = engine::Json::object();
    wrapper[kLogEventKey] = eventName ? engine::Json(*eventName) : engine::Json(nullptr);
    wrapper[kLogParamsKey] = paramMap ? textMapJson(*paramMap) : engine::Json(nullptr);
    return engine::dumpJson(wrapper);
}

// ---------------------------------------------------------------- the operations, in slot order

void HalvexAndroidBridge::initWithConfig(const OptText& fileContent) {
    {
        engine::native::NativeClass player(kActivityClass);
        engine::native::NativeObject activity = player.getStaticObject(kActivityField);
        callStatic("setHostActivity", {activity.value()});
    }
    callStatic("initWithConfig", {text(fileContent)});
}

int HalvexAndroidBridge::tryLaunchOrOpenAppStore(const OptText& packageName, const OptText& targetClass,
                                                 const std::optional<engine::Json>& dataDict) {
    const std::string dict = engine::dumpJson(dataDict ? *dataDict : engine::Json(nullptr));
    return readLaunchAnswer(callStaticString("tryLaunchOrOpenAppStore", {text(packageName), text(targetClass), text(dict)}));
}

void HalvexAndroidBridge::enableSimpleMode() { callStatic("enableSimpleMode"); }
void HalvexAndroidBridge::setUmpWithIp(bool enable) { callStatic("setUmpWithIp", {NativeValue::boxedBool(enable)}); }
void HalvexAndroidBridge::onResume() { callStatic("onResume"); }
void HalvexAndroidBridge::onPause() { callStatic("onPause"); }

void HalvexAndroidBridge::Log(const OptText& eventName, const std::optional<TextMap>& paramMap) {
    callStatic("Log", {text(logWrapper(eventName, paramMap))});
}

void HalvexAndroidBridge::logThirdLevel(int level) { callStatic("logThirdLevel", {NativeValue::boxedInt(level)}); }

void HalvexAndroidBridge::logThirdEvent(const OptText& eventname, const std::optional<TextMap>& paramMap) {
    callStatic("logThirdEvent", {text(logWrapper(eventname, paramMap))});
}

void HalvexAndroidBridge::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
    if (!customEvent) return;
    callStatic("logThirdEventWithCustomEvent", {text(customEvent->ToJson())});
}

StaticInfo HalvexAndroidBridge::GetStaticInfo() {
    OptText answer = callStaticString("GetStaticInfo");
    std::string error;
    std::optional<StaticInfo> info = answer ? engine::fromJson<StaticInfo>(*answer, &error) : std::nullopt;
    if (!info) throw SdkTypeError("GetStaticInfo: " + (answer ? error : std::string("no answer")));
    return *info;
}

IHalvexSDKPlatform::OptText HalvexAndroidBridge::GetUMPParameters() { return callStaticString("GetUMPParameters"); }
bool HalvexAndroidBridge::IsPrivacyOptionsRequired() { return callStaticBool("IsPrivacyOptionsRequired"); }
void HalvexAndroidBridge::ShowPrivacyOptionsForm() { callStatic("ShowPrivacyOptionsForm"); }
void HalvexAndroidBridge::SetDebugGeography(int index) { callStatic("SetDebugGeography", {NativeValue::boxedInt(index)}); }
void HalvexAndroidBridge::SetWebAdListener() { callStatic("SetWebAdListener"); }
bool HalvexAndroidBridge::IsWebAdReady() { return callStaticBool("IsWebAdReady"); }
void HalvexAndroidBridge::ShowUrl() { callStatic("ShowUrl"); }
void HalvexAndroidBridge::ShowAppOpenWithTimeout(float timeout) {
    callStatic("ShowAppOpenWithTimeout", {NativeValue::boxedFloat(timeout)});
}
bool HalvexAndroidBridge::HasInterstitial(const OptText& adEntry) { return callStaticBool("HasInterstitial", {text(adEntry)}); }
void HalvexAndroidBridge::ShowInterstitial(const OptText& adEntry) { callStatic("ShowInterstitial", {text(adEntry)}); }
bool HalvexAndroidBridge::HasReward(const OptText& adEntry) { return callStaticBool("HasReward", {text(adEntry)}); }
void HalvexAndroidBridge::ShowReward(const OptText& adEntry) { callStatic("ShowReward", {text(adEntry)}); }
void HalvexAndroidBridge::ShowOrReShowBanner(BannerPosition pos) {
    callStatic("ShowOrReShowBanner", {NativeValue::boxedInt(static_cast<int>(pos))});
}
void HalvexAndroidBridge::HideBanner() { callStatic("HideBanner"); }
void HalvexAndroidBridge::RemoveBanner() { callStatic("RemoveBanner"); }
void HalvexAndroidBridge::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    callStatic("SetBannerBackgroundColor", {NativeValue::boxedFloat(red), NativeValue::boxedFloat(green),
                                            NativeValue::boxedFloat(blue), NativeValue::boxedFloat(alpha)});
}

TextMap HalvexAndroidBridge::GetLoadingStatusSummary() {
    OptText answer = callStaticString("GetLoadingStatusSummary");
    std::optional<engine::Json> parsed = answer ? engine::tryParseJson(*answer) : std::nullopt;
    if (!parsed || !parsed->is_object()) throw SdkTypeError("GetLoadingStatusSummary: the answer is not a JSON object");
    TextMap map;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (!it.value().is_string())
            throw SdkTypeError("GetLoadingStatusSummary: " + it.key() + " is " + engine::jsonTypeName(it.value()) + ", not text");
        map.emplace_back(it.key(), it.value().get<std::string>());
    }
    return map;
}

bool HalvexAndroidBridge::isLogin() { return callStaticBool("isLogin"); }
std::int64_t HalvexAndroidBridge::getGameAccountId() { return readAccountId(callStaticString("getGameAccountId")); }
IHalvexSDKPlatform::OptText HalvexAndroidBridge::getSessionToken() { return callStaticString("getSessionToken"); }
void HalvexAndroidBridge::Logout() { callStatic("Logout"); }
void HalvexAndroidBridge::SignOut() { callStatic("SignOut"); }
void HalvexAndroidBridge::UploadRoleLogin(const OptText& serverId, const OptText& serverName, const OptText& roleId,
                                          const OptText& roleName) {
    callStatic("UploadRoleLogin", {text(serverId), text(serverName), text(roleId), text(roleName)});
}
void HalvexAndroidBridge::autoLoginAsync(bool platformLogin) { callStatic("autoLoginAsync", {NativeValue::boxedBool(platformLogin)}); }
void HalvexAndroidBridge::checkLoginAsync() { callStatic("checkLoginAsync"); }
void HalvexAndroidBridge::loginWithTypeAsync(LoginType loginType) {
    callStatic("loginWithTypeAsync", {NativeValue::text(loginTypeName(loginType))});
}
void HalvexAndroidBridge::bindWithTypeAsync(LoginType loginType) {
    callStatic("bindWithTypeAsync", {NativeValue::text(loginTypeName(loginType))});
}
void HalvexAndroidBridge::unbindWithTypeAsync(LoginType loginType) {
    callStatic("unbindWithTypeAsync", {NativeValue::text(loginTypeName(loginType))});
}
void HalvexAndroidBridge::getUserInfoAsync() { callStatic("getUserInfoAsync"); }
void HalvexAndroidBridge::getBindTransferCode() { callStatic("getBindTransferCode"); }
void HalvexAndroidBridge::generateTransferCode() { callStatic("generateTransferCode"); }
void HalvexAndroidBridge::bindTransferCode(const OptText& transferCode) { callStatic("bindTransferCode", {text(transferCode)}); }
void HalvexAndroidBridge::bindTransferCodeAndReLogin(const OptText& transferCode) {
    callStatic("bindTransferCodeAndReLogin", {text(transferCode)});
}

std::optional<ShopItemResult> HalvexAndroidBridge::getShopItems() {
    OptText answer = callStaticString("getShopItems");
    if (!answer || answer->empty()) return std::nullopt;
    std::string error;
    std::optional<ShopItemResult> result = engine::fromJson<ShopItemResult>(*answer, &error);
    if (!result) throw SdkTypeError("getShopItems: " + error);
    return result;
}

void HalvexAndroidBridge::getShopItemsAsync() { callStatic("getShopItemsAsync"); }
void HalvexAndroidBridge::startPayment(const OptText& itemId, const OptText& cpOrderId) {
    callStatic("startPayment", {text(itemId), text(cpOrderId)});
}
void HalvexAndroidBridge::startPayment(const OptText& itemId, const OptText& cpOrderId, const std::optional<TextMap>& extraInfo) {
    const std::string extra = engine::dumpJson(textMapJson(extraInfo ? *extraInfo : TextMap{}));
    callStatic("startPayment", {text(itemId), text(cpOrderId), text(extra)});
}
void HalvexAndroidBridge::oneStepPay(const OptText& itemId, const OptText& cpOrderId) {
    callStatic("oneStepPay", {text(itemId), text(cpOrderId)});
}
void HalvexAndroidBridge::consumeItem(std::int64_t gameOrderId) {
    callStatic("consumeItem", {NativeValue::text(std::to_string(gameOrderId))});
}
void HalvexAndroidBridge::querySubscriptionAsync() { callStatic("querySubscriptionAsync"); }
void HalvexAndroidBridge::queryOneTimeItemAsync() { callStatic("queryOneTimeItemAsync"); }
void HalvexAndroidBridge::restorePurchases() { engine::Debug::log("HalvexSDK: restoring purchases needs no call on this platform"); }
void HalvexAndroidBridge::restorePurchasesWithCallback() {
    engine::Debug::log("HalvexSDK: restoring purchases needs no call on this platform");
}
void HalvexAndroidBridge::shareFacebookAsync(const OptText& url, const std::vector<std::uint8_t>& image) {
    callStatic("shareFacebookAsync", {text(url), NativeValue::bytes(image)});
}

}  // namespace game
