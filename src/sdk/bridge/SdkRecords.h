#pragma once
// The records the native SDK answers with and the game sends it. Their JSON keys are the field names,
// in declaration order; absent keys keep the defaults below; texts are absent unless given.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Json.h"
#include "src/sdk/callback/CallbackInfo.h"

namespace game {

// The fixed default text: the first value of the device and attribution texts, and the default ad entry.
inline constexpr const char* kSdkDefaultText = "DefaultValue";

// A map of texts in the order its entries were given (the SDK's logging parameters and summaries).
using TextMap = std::vector<std::pair<std::string, std::string>>;

enum class LoginType { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3 };
enum class BannerPosition { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };
const char* loginTypeName(LoginType type);

// ---- notices and failures
struct State {
    int code = 0;
    std::optional<std::string> msg;
    State() = default;
    State(int c, std::string m) : code(c), msg(std::move(m)) {}
};
ENGINE_JSON_RECORD(State, code, msg)

struct InitSuccessResult {
    bool isSuccess = false;
    std::optional<std::string> msg;
    static std::optional<InitSuccessResult> FromJson(std::string_view text) { return engine::fromJson<InitSuccessResult>(text); }
    std::string ToJson() const;
};
ENGINE_JSON_RECORD(InitSuccessResult, isSuccess, msg)

struct SignOutResult {
    int code = 0;
    std::optional<std::string> msg;
    SignOutResult() = default;
    SignOutResult(int c, std::string m) : code(c), msg(std::move(m)) {}
};
ENGINE_JSON_RECORD(SignOutResult, code, msg)

// ---- account
struct AutoLoginResult {
    std::optional<std::string> gameId;
    std::int64_t gameAccountId = 0;
    std::optional<std::string> saveGameId;
    std::int64_t saveId = 0;
    std::optional<std::string> loginType;
    bool isNew = false;
    AutoLoginResult() = default;
    AutoLoginResult(std::string g, std::int64_t a, std::string sg, std::int64_t s, std::string l, bool n)
        : gameId(std::move(g)), gameAccountId(a), saveGameId(std::move(sg)), saveId(s), loginType(std::move(l)), isNew(n) {}
};
ENGINE_JSON_RECORD(AutoLoginResult, gameId, gameAccountId, saveGameId, saveId, loginType, isNew)

struct CheckLoginResult {
    std::optional<std::string> gameId;
    std::int64_t gameAccountId = 0;
    std::optional<std::string> saveGameId;
    std::int64_t saveId = 0;
    std::optional<std::string> loginType;
    CheckLoginResult() = default;
    CheckLoginResult(std::string g, std::int64_t a, std::string sg, std::int64_t s, std::string l)
        : gameId(std::move(g)), gameAccountId(a), saveGameId(std::move(sg)), saveId(s), loginType(std::move(l)) {}
};
ENGINE_JSON_RECORD(CheckLoginResult, gameId, gameAccountId, saveGameId, saveId, loginType)

struct LoginResult {
    std::int64_t gameAccountId = 0;
    std::optional<std::string> saveGameId;
    std::int64_t saveId = 0;
    std::optional<std::string> loginType;
    std::optional<std::string> sessionToken;
    bool isNew = false;
};
ENGINE_JSON_RECORD(LoginResult, gameAccountId, saveGameId, saveId, loginType, sessionToken, isNew)

struct PlatformAccountInfo {
    std::optional<std::string> platform;
    bool hasLinked = false;
    std::optional<std::string> uniqeId;
    std::optional<std::string> iconUrl;
    std::optional<std::string> nickName;
};
ENGINE_JSON_RECORD(PlatformAccountInfo, platform, hasLinked, uniqeId, iconUrl, nickName)

struct UserInfoResult {
    std::optional<std::string> gameId;
    std::int64_t gameAccountId = 0;
    std::optional<std::string> saveGameId;
    std::int64_t saveId = 0;
    std::vector<PlatformAccountInfo> loginInfo;
};
ENGINE_JSON_RECORD(UserInfoResult, gameId, gameAccountId, saveGameId, saveId, loginInfo)

struct GetBindTransferCodeResult {
    std::optional<std::string> gameId;
    std::int64_t gameAccountId = 0;
    GetBindTransferCodeResult() = default;
    GetBindTransferCodeResult(std::string g, std::int64_t a) : gameId(std::move(g)), gameAccountId(a) {}
};
ENGINE_JSON_RECORD(GetBindTransferCodeResult, gameId, gameAccountId)

struct BindTransferCodeResult {
    std::optional<std::string> gameId;
    std::int64_t gameAccountId = 0;
    BindTransferCodeResult() = default;
    BindTransferCodeResult(std::string g, std::int64_t a) : gameId(std::move(g)), gameAccountId(a) {}
};
ENGINE_JSON_RECORD(BindTransferCodeResult, gameId, gameAccountId)

struct GenerateTransferCodeResult {
    std::optional<std::string> transferCode;
    GenerateTransferCodeResult() = default;
    explicit GenerateTransferCodeResult(std::string code) : transferCode(std::move(code)) {}
};
ENGINE_JSON_RECORD(GenerateTransferCodeResult, transferCode)

// ---- store
struct ShopItem {
    std::optional<std::string> itemId, itemType, price, currency, formattedPrice;
};
ENGINE_JSON_RECORD(ShopItem, itemId, itemType, price, currency, formattedPrice)

struct ShopItemResult {
    std::vector<ShopItem> items;
};
ENGINE_JSON_RECORD(ShopItemResult, items)

struct StartPaymentResult {
    std::int64_t gameOrderId = 0;
    std::optional<std::string> transactionId;
    std::optional<std::string> payload;
};
ENGINE_JSON_RECORD(StartPaymentResult, gameOrderId, transactionId, payload)

struct UnconsumeItem {
    std::int64_t gameOrderId = 0;
    std::optional<std::string> itemId;
    std::int64_t createTime = 0;
    std::int64_t purchaseTime = 0;
    int status = 0;
};
ENGINE_JSON_RECORD(UnconsumeItem, gameOrderId, itemId, createTime, purchaseTime, status)

struct PurchaseItems {
    std::vector<UnconsumeItem> unconsumeItems;
};
ENGINE_JSON_RECORD(PurchaseItems, unconsumeItems)

struct SubscriptionItem {
    std::optional<std::string> originalTransactionId;
    std::optional<std::string> itemId;
    std::optional<std::string> productId;
    bool isSubscribed = false;
    std::int64_t purchaseTime = 0;
    std::int64_t expiredTime = 0;
    std::int64_t leftTime = 0;
    bool isInFree = false;
    bool isInIntroductory = false;
    bool isCancel = false;
};
ENGINE_JSON_RECORD(SubscriptionItem, originalTransactionId, itemId, productId, isSubscribed, purchaseTime, expiredTime,
                   leftTime, isInFree, isInIntroductory, isCancel)

struct SubscriptionData {
    std::vector<SubscriptionItem> subscriptionItems;
};
ENGINE_JSON_RECORD(SubscriptionData, subscriptionItems)

struct OneTimeItem {
    std::optional<std::string> itemId;
    std::optional<std::string> productId;
    std::int64_t purchaseTime = 0;
};
ENGINE_JSON_RECORD(OneTimeItem, itemId, productId, purchaseTime)

struct OneTimeItemList {
    std::vector<OneTimeItem> oneTimeItems;
};
ENGINE_JSON_RECORD(OneTimeItemList, oneTimeItems)

// ---- ads
struct SimpleAdCallbackInfo {
    std::optional<std::string> unitId;
    CallbackInfo callbackInfo;
};
ENGINE_JSON_RECORD(SimpleAdCallbackInfo, unitId, callbackInfo)

struct SimpleAdCallbackFailInfo {
    std::optional<std::string> unitId;
    std::optional<std::string> code;
    std::optional<std::string> message;
};
ENGINE_JSON_RECORD(SimpleAdCallbackFailInfo, unitId, code, message)

struct HalvexAdFailedInfo {
    std::optional<std::string> unitId;
    int errorCode = 0;
    std::optional<std::string> errorMsg;
};
ENGINE_JSON_RECORD(HalvexAdFailedInfo, unitId, errorCode, errorMsg)

// ---- device, attribution and configuration
struct StaticInfo {
    std::string gameName = kSdkDefaultText, pn = kSdkDefaultText, appVersion = kSdkDefaultText, deviceid = kSdkDefaultText,
                platform = kSdkDefaultText, idfa = kSdkDefaultText, uid = kSdkDefaultText, sessionId = kSdkDefaultText,
                idfv = kSdkDefaultText, android_id = kSdkDefaultText, band = kSdkDefaultText, model = kSdkDefaultText,
                deviceName = kSdkDefaultText, systemVersion = kSdkDefaultText, network = kSdkDefaultText;
    int isVpn = -1;
    int isProxy = -1;
    static std::optional<StaticInfo> fromJson(std::string_view text) { return engine::fromJson<StaticInfo>(text); }
    std::string toJson() const;
};
ENGINE_JSON_RECORD(StaticInfo, gameName, pn, appVersion, deviceid, platform, idfa, uid, sessionId, idfv, android_id, band,
                   model, deviceName, systemVersion, network, isVpn, isProxy)

struct AttributionInfo {
    std::string attrid = kSdkDefaultText, network = kSdkDefaultText, campaign = kSdkDefaultText, adgroup = kSdkDefaultText,
                creative = kSdkDefaultText;
    static std::optional<AttributionInfo> FromJson(std::string_view text) { return engine::fromJson<AttributionInfo>(text); }
    std::string ToJson() const;
};
ENGINE_JSON_RECORD(AttributionInfo, attrid, network, campaign, adgroup, creative)

struct OnlineParamPair {
    std::optional<std::string> key;
    std::optional<std::string> value;
};
ENGINE_JSON_RECORD(OnlineParamPair, key, value)

struct OnlineConfigResult {
    bool isSuccess = false;
    std::vector<OnlineParamPair> data;
};
ENGINE_JSON_RECORD(OnlineConfigResult, isSuccess, data)

// ---- a custom analytics event, written only
struct CustomEvent {
    // Keys of its map; the event key is also the event key of the SDK's logging wrapper.
    static constexpr const char* kEventNameKey = "eventName";
    static constexpr const char* kPriceKey = "price";
    // The tags whose logs carry a price read as a number.
    static constexpr const char* kPriceTags[4] = {"purchase", "subscription", "first_purchase", "ad_revenue"};

    std::optional<std::string> eventName = std::string(kSdkDefaultText);
    std::optional<std::string> eventTag = std::string(kSdkDefaultText);
    std::optional<engine::Json> partnerParameter, callbackParameter, revenue;  // objects
    std::optional<std::string> callbackId, orderId, productId, purchaseToken;
    std::optional<engine::Json> logs;  // an object

    engine::Json ToDictionary() const;
    std::string ToJson() const { return engine::dumpJson(ToDictionary()); }
};

// Reads a decimal number in the invariant form ("12.5", never "12,5"), the whole text or nothing.
std::optional<double> parseInvariantNumber(std::string_view text);

}  // namespace game
