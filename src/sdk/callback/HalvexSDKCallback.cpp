/*
 * Turns each native message, a name and a text, into one call on the account, SDK or ad targets. A
 * message comes in through receiveNativeMessage or through its own named operation; both end in
 * handle, which finds the name in the table of routes() and either runs the entry at once or posts
 * it to the main-thread queue. The entries are closures, most of them made by the small "to"
 * helpers, and they look up their target only when they run. A new message needs an operation in
 * the header and a row in the table, as handle relies on the row being there.
 */
#include "src/sdk/callback/HalvexSDKCallback.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/sdk/bridge/AttributionInfoHolder.h"
#include "src/sdk/bridge/HalvexAccount.h"
#include "src/sdk/bridge/HalvexAds.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/sdk/bridge/MaskedJson.h"

namespace game {
namespace {

using Run = std::function<void(const std::string&)>;
using Mode = HalvexSDKCallback::Mode;
// One table row: when the message runs and what is done with its text. A queued message copies run
// into the queue, so the closure must own what it uses or point at something that outlives it.
struct Route {
    Mode mode;
    Run run;
};

// The log gets what MaskedJson::writeText makes of the text, not the text itself. New log lines
// for payloads belong on the same path.
void logPayload(std::string_view message, const std::string& payload) {
    engine::Debug::log("HalvexSDKCallback." + std::string(message) + ": " + MaskedJson::writeText(payload));
}

// Empty text: an absent record. Text that does not read as R: one error line, and false (dropped).
template <class R>
bool readRecord(std::string_view message, const std::string& payload, std::optional<R>& out) {
    // True with out still empty, so callers must test the record as well as the result. For "" an
    // account entry goes on and calls its target without a record, while toAds drops the message.
    if (payload.empty()) return true;
    std::string error;
    out = engine::fromJson<R>(payload, &error);
    if (out) return true;
    engine::Debug::logError("HalvexSDKCallback." + std::string(message) + ": dropped, the payload does not read (" + error + ")");
    return false;
}

// ---- targets of the account and store facade, looked up when the entry runs

template <class R, class Pick>
Run toAccount(const char* name, Pick pick) {
    // name is captured as a bare pointer and used on every run, so it has to be a string literal
    // or live as long as the table.
    return [name, pick](const std::string& payload) {
        std::optional<R> record;
        if (!readRecord<R>(name, payload, record)) return;
        // The slot is picked on each run, not when the table is built, so a callback set or
        // replaced in between is the one called. It is bound by reference because pick returns the
        // slot itself.
        auto& target = pick(HalvexAccount::instance());
        // The optional is passed on as it is, so a target must cope with an absent record.
        if (target) target(record);
    };
}

// Several messages share the one purchaseItemsListener, and call chooses which of its methods gets
// the record. As in toAccount, the text is read before the listener is looked up, so an unreadable
// text logs its error even when no listener is set.
template <class R, class Call>
Run toPurchaseListener(const char* name, Call call) {
    return [name, call](const std::string& payload) {
        std::optional<R> record;
        if (!readRecord<R>(name, payload, record)) return;
        if (const auto& listener = HalvexAccount::instance().purchaseItemsListener) call(*listener, record);
    };
}

// logs decides whether the text is written to the log before it is read: shareFacebookAsyncFail
// passes false, the other users pass true. With true, a text that is then dropped still leaves its
// payload line in the log.
template <class R, class Call>
Run toSdk(const char* name, bool logs, Call call) {
    return [name, logs, call](const std::string& payload) {
        if (logs) logPayload(name, payload);
        std::optional<R> record;
        if (!readRecord<R>(name, payload, record)) return;
        // The facade can be absent by the time the entry runs, and the message then ends here
        // without an error.
        if (HalvexSDK* sdk = HalvexSDK::instance()) call(*sdk, record);
    };
}

// ---- ad events: logged, read, and given to the kind's listener; an absent record is dropped

template <class R, class Call>
Run toAds(const char* name, Call call) {
    return [name, call](const std::string& payload) {
        // Logged before reading, so the log shows the event even when one of the checks below
        // drops it.
        logPayload(name, payload);
        std::optional<R> record;
        if (!readRecord<R>(name, payload, record)) return;
        // readRecord gives true for an empty text, so this second check is what keeps the
        // dereference below valid. Listeners therefore get a real record, never an optional.
        if (!record) {
            engine::Debug::logError("HalvexSDKCallback." + std::string(name) + ": dropped, the payload is empty");
            return;
        }
        call(HalvexAdsHolder::instance(), *record);
    };
}

// Web ad texts are not read as records: the listener gets the raw payload or, for events such as
// onWebAdClose, nothing. An empty text is therefore delivered here, where toAds would drop it.
template <class Call>
Run toWebAds(const char* name, Call call) {
    return [name, call](const std::string& payload) {
        logPayload(name, payload);
        if (const auto& listener = HalvexAdsHolder::instance().getHalvexSDKWebAdListener()) call(*listener, payload);
    };
}

// Listeners take plain strings, so a missing field reaches them as "". They cannot tell a missing
// unitId from an empty one.
std::string text(const std::optional<std::string>& value) { return value.value_or(""); }

// A macro keeps the rows one line each: the field name and the member of the account facade's slot pair.
#define ACCOUNT(message, R, slot, side) \
    {#message, {Mode::Queued, toAccount<R>(#message, [](HalvexAccount& a) -> auto& { return a.slot.side; })}}
// The last argument is a call written in terms of r, the record, and is pasted behind the listener
// pointer l. The onReward row thus becomes l->onReward(text(r.unitId), r.callbackInfo). With no
// listener set, the event ends after it was logged and read.
#define REWARDED(message, R, ...)                                                             \
    {#message, {Mode::Immediate, toAds<R>(#message, [](HalvexAds& ads, const R& r) {              \
                    if (const auto& l = ads.GetHalvexSDKRewardedVideoListener()) l->__VA_ARGS__; })}}
// Same shape for interstitials. The record type R decides which fields the pasted call may use:
// SimpleAdCallbackInfo rows use callbackInfo, HalvexAdFailedInfo rows use errorCode and errorMsg.
#define INTERSTITIAL(message, R, ...)                                                         \
    {#message, {Mode::Immediate, toAds<R>(#message, [](HalvexAds& ads, const R& r) {              \
                    if (const auto& l = ads.GetHalvexSDKInterstitialAdListener()) l->__VA_ARGS__; })}}
// Banner messages carry no kind in their names: plain onAdLoaded or onAdClick is a banner event
// and goes to the banner listener.
#define BANNER(message, R, ...)                                                               \
    {#message, {Mode::Immediate, toAds<R>(#message, [](HalvexAds& ads, const R& r) {              \
                    if (const auto& l = ads.GetHalvexSDKBannerAdListener()) l->__VA_ARGS__; })}}
// Same shape for app-open ads. The pasted call need not use every field: onAppOpenAdTimeout hands
// on the unit id alone.
#define APP_OPEN(message, R, ...)                                                             \
    {#message, {Mode::Immediate, toAds<R>(#message, [](HalvexAds& ads, const R& r) {              \
                    if (const auto& l = ads.GetHalvexSDKAppOpenAdListener()) l->__VA_ARGS__; })}}

// True for "" as well, because all_of holds on an empty range. " \n" is blank, " {" is not.
bool isBlank(const std::string& s) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// The 76 messages, each with its handling. Read-only once made.
const std::map<std::string, Route, std::less<>>& routes() {
    // Built on the first call; C++ makes that initialisation happen once even if several threads
    // arrive together, and afterwards the map is only read, so lookups need no lock. std::less<>
    // lets find take a string_view without building a string.
    static const std::map<std::string, Route, std::less<>> table{
        // SDK-level
        {"sdkInitSuccess", {Mode::Queued, toSdk<InitSuccessResult>("sdkInitSuccess", true, [](HalvexSDK& s, const auto& r) { s.initSuccess(r); })}},
        {"onlineConfigComplete", {Mode::Immediate, toSdk<OnlineConfigResult>("onlineConfigComplete", true, [](HalvexSDK& s, const auto& r) { s.fetchComplete(r); })}},
        {"setAttributionInfo", {Mode::Queued, [](const std::string& payload) {
             logPayload("setAttributionInfo", payload);
             // A blank text leaves the value stored under kPrefsKey as it was.
             if (!isBlank(payload)) {
                 // The raw text is stored before it is read as a record, so the stored value does
                 // not depend on the reading below. save() follows at once rather than waiting for
                 // another caller.
                 engine::PlayerPrefs::setString(AttributionInfoHolder::kPrefsKey, payload);
                 engine::PlayerPrefs::save();
             }
             std::optional<AttributionInfo> record;
             if (!readRecord<AttributionInfo>("setAttributionInfo", payload, record)) return;
             // An empty text arrives here as an absent record and is still passed to the holder.
             AttributionInfoHolder::GetInstance().SetAttributionInfo(record);
         }}},
        {"onAppJumpCallback", {Mode::Queued, [](const std::string& payload) {
             logPayload("onAppJumpCallback", payload);
             // Parsed as free JSON instead of a fixed record, so a text that does not parse gives
             // an absent map and no dropped message.
             std::optional<engine::Json> map = engine::tryParseJson(payload);
             // Only an object counts as a map: {"a":1} is passed on, while [1] or 5 becomes
             // absent. The delegate is invoked in either case.
             if (map && !map->is_object()) map.reset();
             if (HalvexSDK* sdk = HalvexSDK::instance()) sdk->invokeAppJumpDelegate(map);
         }}},
        {"onShowPrivacyOptionsForm", {Mode::Queued, toSdk<State>("onShowPrivacyOptionsForm", true, [](HalvexSDK& s, const auto& r) { s.invokeShowPrivacyOptionsFormDelegate(r); })}},
        {"shareFacebookAsyncSuccess", {Mode::Queued, [](const std::string&) {
             // Success carries no data, so the text is neither logged nor read.
             if (HalvexSDK* sdk = HalvexSDK::instance()) sdk->shareFacebookAsyncSuccess();
         }}},
        {"shareFacebookAsyncFail", {Mode::Queued, toSdk<State>("shareFacebookAsyncFail", false, [](HalvexSDK& s, const auto& r) { s.shareFacebookAsyncFail(r); })}},
        // account
        ACCOUNT(onSignOutSuccess, SignOutResult, signOut, success),
        ACCOUNT(onSignOutFailed, State, signOut, fail),
        ACCOUNT(autoLoginSuccess, AutoLoginResult, autoLogin, success),
        ACCOUNT(autoLoginFail, State, autoLogin, fail),
        ACCOUNT(checkLoginSuccess, CheckLoginResult, checkLogin, success),
        ACCOUNT(checkLoginFail, State, checkLogin, fail),
        ACCOUNT(loginWithTypeAsyncSuccess, LoginResult, loginWithType, success),
        ACCOUNT(loginWithTypeAsyncFail, State, loginWithType, fail),
        ACCOUNT(bindWithTypeAsyncSuccess, UserInfoResult, bindWithType, success),
        ACCOUNT(bindWithTypeAsyncFail, State, bindWithType, fail),
        ACCOUNT(unbindWithTypeAsyncSuccess, UserInfoResult, unbindWithType, success),
        ACCOUNT(unbindWithTypeAsyncFail, State, unbindWithType, fail),
        ACCOUNT(getUserInfoAsyncSuccess, UserInfoResult, getUserInfo, success),
        ACCOUNT(getUserInfoAsyncFail, State, getUserInfo, fail),
        ACCOUNT(getBindTransferCodeSuccess, GetBindTransferCodeResult, getBindTransferCode, success),
        ACCOUNT(getBindTransferCodeFail, State, getBindTransferCode, fail),
        ACCOUNT(generateTransferCodeSuccess, GenerateTransferCodeResult, generateTransferCode, success),
        ACCOUNT(generateTransferCodeFail, State, generateTransferCode, fail),
        ACCOUNT(bindTransferCodeSuccess, BindTransferCodeResult, bindTransferCode, success),
        ACCOUNT(bindTransferCodeFail, State, bindTransferCode, fail),
        ACCOUNT(bindTransferCodeAndReLoginSuccess, LoginResult, bindTransferCodeAndReLogin, success),
        ACCOUNT(bindTransferCodeAndReLoginFail, State, bindTransferCodeAndReLogin, fail),
        // payment and store
        ACCOUNT(getShopItemsAsyncSuccess, ShopItemResult, getShopItemsAsyncPair, success),
        ACCOUNT(getShopItemsAsyncFail, State, getShopItemsAsyncPair, fail),
        ACCOUNT(startPaymentSuccess, StartPaymentResult, payment, success),
        ACCOUNT(startPaymentFail, State, payment, fail),
        ACCOUNT(oneStepPaySuccess, StartPaymentResult, oneStepPayment, success),
        ACCOUNT(oneStepPayFail, State, oneStepPayment, fail),
        {"onTransactionStatus", {Mode::Queued, toAccount<State>("onTransactionStatus", [](HalvexAccount& a) -> auto& { return a.transactionStatusListener; })}},
        {"getPurchaseItems", {Mode::Queued, toPurchaseListener<PurchaseItems>("getPurchaseItems", [](IPurchaseItemsListener& l, const auto& r) { l.getPurchaseItems(r); })}},
        {"getSubscriptionItems", {Mode::Queued, toPurchaseListener<SubscriptionData>("getSubscriptionItems", [](IPurchaseItemsListener& l, const auto& r) { l.getSubscriptionItems(r); })}},
        {"getOneTimeItems", {Mode::Queued, toPurchaseListener<OneTimeItemList>("getOneTimeItems", [](IPurchaseItemsListener& l, const auto& r) { l.getOneTimeItems(r); })}},
        {"onRestoreApplePurchasesSuccess", {Mode::Queued, [](const std::string& payload) {
             // The restore pair takes the raw text, with no record in between; an empty or
             // unreadable text is delivered as it came. The failure entry below works the same
             // way.
             if (auto& success = HalvexAccount::instance().restore.success) success(payload);
         }}},
        {"onRestoreApplePurchasesFail", {Mode::Queued, [](const std::string& payload) {
             if (auto& fail = HalvexAccount::instance().restore.fail) fail(payload);
         }}},
        ACCOUNT(querySubscriptionAsyncSuccess, SubscriptionData, querySubscription, success),
        ACCOUNT(querySubscriptionAsyncFail, State, querySubscription, fail),
        ACCOUNT(queryOneTimeItemAsyncSuccess, OneTimeItemList, queryOneTimeItem, success),
        ACCOUNT(queryOneTimeItemAsyncFail, State, queryOneTimeItem, fail),
        // banner
        BANNER(onAdLoaded, SimpleAdCallbackInfo, onAdLoaded(text(r.unitId), r.callbackInfo)),
        BANNER(onAdLoadFailed, HalvexAdFailedInfo, onAdLoadFailed(text(r.unitId), r.errorCode, text(r.errorMsg))),
        BANNER(onAdImpress, SimpleAdCallbackInfo, onAdImpress(text(r.unitId), r.callbackInfo)),
        BANNER(onAdClick, SimpleAdCallbackInfo, onAdClick(text(r.unitId), r.callbackInfo)),
        // interstitial
        INTERSTITIAL(onInterstitialAdLoaded, SimpleAdCallbackInfo, onInterstitialAdLoaded(text(r.unitId), r.callbackInfo)),
        INTERSTITIAL(onInterstitialAdLoadFailed, HalvexAdFailedInfo, onInterstitialAdLoadFailed(text(r.unitId), r.errorCode, text(r.errorMsg))),
        INTERSTITIAL(onInterstitialAdShow, SimpleAdCallbackInfo, onInterstitialAdShow(text(r.unitId), r.callbackInfo)),
        INTERSTITIAL(onInterstitialAdClick, SimpleAdCallbackInfo, onInterstitialAdClick(text(r.unitId), r.callbackInfo)),
        INTERSTITIAL(onInterstitialAdClose, SimpleAdCallbackInfo, onInterstitialAdClose(text(r.unitId), r.callbackInfo)),
        INTERSTITIAL(onInterstitialAdPlayFail, HalvexAdFailedInfo, onInterstitialAdPlayFail(text(r.unitId), r.errorCode, text(r.errorMsg))),
        // rewarded video
        REWARDED(onRewardedVideoAdLoaded, SimpleAdCallbackInfo, onRewardedVideoAdLoaded(text(r.unitId), r.callbackInfo)),
        REWARDED(onRewardedVideoAdLoadFailed, HalvexAdFailedInfo, onRewardedVideoAdLoadFailed(text(r.unitId), r.errorCode, text(r.errorMsg))),
        REWARDED(onRewardedVideoAdPlayStart, SimpleAdCallbackInfo, onRewardedVideoAdPlayStart(text(r.unitId), r.callbackInfo)),
        REWARDED(onRewardedVideoAdPlayFail, SimpleAdCallbackFailInfo, onRewardedVideoAdPlayFail(text(r.unitId), text(r.code), text(r.message))),
        REWARDED(onRewardedVideoAdPlayClosed, SimpleAdCallbackInfo, onRewardedVideoAdPlayClosed(text(r.unitId), r.callbackInfo)),
        REWARDED(onRewardedVideoAdPlayClicked, SimpleAdCallbackInfo, onRewardedVideoAdPlayClicked(text(r.unitId), r.callbackInfo)),
        REWARDED(onReward, SimpleAdCallbackInfo, onReward(text(r.unitId), r.callbackInfo)),
        // app-open
        APP_OPEN(onAppOpenAdLoaded, SimpleAdCallbackInfo, onAppOpenAdLoaded(text(r.unitId), r.callbackInfo)),
        APP_OPEN(onAppOpenAdLoadFailed, HalvexAdFailedInfo, onAppOpenAdLoadFailed(text(r.unitId), r.errorCode, text(r.errorMsg))),
        APP_OPEN(onAppOpenAdShow, SimpleAdCallbackInfo, onAppOpenAdShow(text(r.unitId), r.callbackInfo)),
        APP_OPEN(onAppOpenAdClick, SimpleAdCallbackInfo, onAppOpenAdClick(text(r.unitId), r.callbackInfo)),
        APP_OPEN(onAppOpenAdClose, SimpleAdCallbackInfo, onAppOpenAdClose(text(r.unitId), r.callbackInfo)),
        APP_OPEN(onAppOpenAdTimeout, SimpleAdCallbackInfo, onAppOpenAdTimeout(text(r.unitId))),
        {"onAppOpenAdPlayFail", {Mode::Immediate, [](const std::string& payload) { logPayload("onAppOpenAdPlayFail", payload); }}},
        // web ads and the advertising-active action
        {"onWebAdLoaded", {Mode::Immediate, toWebAds("onWebAdLoaded", [](HalvexSDKWebAdListener& l, const std::string&) { l.onWebAdLoaded(); })}},
        {"onWebAdLoadFailed", {Mode::Immediate, toWebAds("onWebAdLoadFailed", [](HalvexSDKWebAdListener& l, const std::string& p) { l.onWebAdLoadFailed(p); })}},
        {"onWebAdPlayStart", {Mode::Immediate, toWebAds("onWebAdPlayStart", [](HalvexSDKWebAdListener& l, const std::string&) { l.onWebAdPlayStart(); })}},
        {"onWebAdPlayFailed", {Mode::Immediate, toWebAds("onWebAdPlayFailed", [](HalvexSDKWebAdListener& l, const std::string& p) { l.onWebAdPlayFailed(p); })}},
        {"onWebAdClose", {Mode::Immediate, toWebAds("onWebAdClose", [](HalvexSDKWebAdListener& l, const std::string&) { l.onWebAdClose(); })}},
        {"onWebAdReward", {Mode::Immediate, toWebAds("onWebAdReward", [](HalvexSDKWebAdListener& l, const std::string& p) { l.onWebAdReward(p); })}},
        {"onAdActive", {Mode::Immediate, [](const std::string& payload) {
             // This line is logged whether or not an action is set, and the action then receives
             // the unmasked payload.
             engine::Debug::log("HalvexSDKCallback.onAdActive: advertising active {" + MaskedJson::writeText(payload) + "}");
             if (const auto& action = HalvexAdsHolder::instance().GetAdvertisingActiveListener()) action(payload);
         }}},
    };
    return table;
}

#undef ACCOUNT
#undef REWARDED
#undef INTERSTITIAL
#undef BANNER
#undef APP_OPEN

}  // namespace

// Can be null, so callers test the result, as the queued entries do before they run.
HalvexSDKCallback* HalvexSDKCallback::instance() { return SingletonSlot<HalvexSDKCallback>::instance(); }

// The slot is claimed before the base class wakes, so the receiver is already registered while the
// base awake runs.
void HalvexSDKCallback::awake() {
    SingletonSlot<HalvexSDKCallback>::claim(this, SingletonRule::LastWins);
    NativeMessageReceiver::awake();
}

// Answers from the same table that handle uses, so the two cannot disagree: "onReward" gives
// Immediate, "autoLoginFail" gives Queued, an unlisted name gives nothing.
std::optional<HalvexSDKCallback::Mode> HalvexSDKCallback::modeOf(std::string_view method) {
    auto it = routes().find(method);
    if (it == routes().end()) return std::nullopt;
    return it->second.mode;
}

// The result says whether the name is known, not whether a target was reached. False is kept for
// names without a row; a message dropped for its size or content still gives true.
bool HalvexSDKCallback::receiveNativeMessage(std::string_view method, const std::string& text) {
    if (routes().find(method) == routes().end()) return false;
    // The limit itself is allowed: 1048576 bytes pass, 1048577 are dropped. The check stands
    // before handle so that an oversized text is never copied into the queue or parsed.
    if (text.size() > kMaxMessageBytes) {
        engine::Debug::logError("HalvexSDKCallback." + std::string(method) + ": dropped, the text holds " + std::to_string(text.size()) +
                                " bytes, more than the " + std::to_string(kMaxMessageBytes) + " allowed");
        return true;
    }
    handle(method, text);
    return true;
}

void HalvexSDKCallback::handle(std::string_view method, const std::string& payload) {
    // The iterator is used without a test, so method must have a row. receiveNativeMessage checks
    // that first, and the named operations rely on their names matching the table. The reference
    // stays valid because the table is static and never changed.
    const Route& route = routes().find(method)->second;
    if (route.mode == Mode::Immediate) {
        // The module boundary: an error in a listener is logged, never passed back to the native side.
        engine::Debug::guarded([&] { route.run(payload); });
        return;
    }
    // Any thread: only the queue is touched here. The queue is process-wide and exists before main(),
    // so a queued message is always kept; it runs only in the world that received it.
    const std::uint64_t world = worldId();
    // The entry owns copies of run and payload, since the caller's text may be gone by the time it
    // runs. The world id is taken now, on arrival, for the comparison below.
    engine::MainThreadDispatcher::post([run = route.run, payload, world] {
        // The order counts: exists() guards current(), and the world is compared before instance()
        // is asked. If a message arrives in world 3 and world 4 is running when its turn comes, it
        // is discarded without a log line.
        if (!engine::Engine::exists() || engine::Engine::current().worldId() != world || !instance()) return;
        // Guarded here as well, because the guard in the immediate branch does not cover work that
        // runs later from the queue.
        engine::Debug::guarded([&] { run(payload); });
    });
}

// Makes one operation per listed name and passes that same name as the table key, so a name in the
// header's list must match its row letter for letter.
#define HALVEX_DEFINE_MESSAGE(name) \
    void HalvexSDKCallback::name(const std::string& payload) { handle(#name, payload); }
HALVEX_SDK_CALLBACK_MESSAGES(HALVEX_DEFINE_MESSAGE)
#undef HALVEX_DEFINE_MESSAGE

void HalvexSDKCallback::onWebAdLoaded() { handle("onWebAdLoaded", ""); }
// These events carry no data, so the operation takes no argument and hands on an empty text, which
// toWebAds accepts.
void HalvexSDKCallback::onWebAdPlayStart() { handle("onWebAdPlayStart", ""); }
void HalvexSDKCallback::onWebAdClose() { handle("onWebAdClose", ""); }

}  // namespace game
