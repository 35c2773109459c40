/*
 * Registers a phone SDK's static methods on the native runtime and replies with messages to one
 * receiver object. Calls enter through define, which may first throw a prepared exception.
 * Asynchronous requests outside the ads then take the next scripted Answer, while ads follow
 * queued outcomes or a presenter's sheet. Replies leave through inject, on the worker thread for
 * queued and on the main thread for immediate. Purchases change in-memory lists that are saved to
 * the library's own file and read back once, at the first successful start. setHostActivity has to
 * come before initWithConfig, or the start reports failure.
 */
#include "engine/platform/native/HalvexNativeSdk.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StreamText.h"
#include "engine/platform/native/HalvexSheetWindow.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"

namespace engine::native {
namespace {

// These unit ids go into the ad messages whatever unit id the game passed in, because showRewarded
// and showInterstitial ignore their argument.
constexpr const char* kRewardedUnit = "rv-unit-1";
constexpr const char* kInterstitialUnit = "iv-unit-1";
constexpr const char* kBannerUnit = "bn-unit-1";
constexpr const char* kAppOpenUnit = "ao-unit-1";
constexpr std::int64_t kEpochTicks = 621355968000000000;  // 1970-01-01 in 100 ns ticks

// Common shape of the failure payloads outside the ads; a few success replies, such as the closed
// privacy form, use it too.
Json state(int code, const std::string& msg) { return Json{{"code", code}, {"msg", msg}}; }

// A missing argument throws, while a null text is read as "". Some callers drop the result and
// call this just for the check that the argument is there.
std::string text(const NativeArgs& args, std::size_t i) {
    if (i >= args.size()) throw NativeException("missing argument " + std::to_string(i));
    return args[i].asText().value_or("");
}

// Being noreturn lets the checks below use a value straight after testing it, with no else branch.
[[noreturn]] void refuseCatalogue(const std::string& where, const std::string& why) { throw CatalogueError(where + ": " + why); }

// "4.99": whole units and at most two decimals, below a million.
bool isPriceText(const std::string& text) {
    // Without a point, substr(0, npos) takes the whole text as units and cents stays empty, so "5"
    // passes. "4." fails because a point needs cents after it, ".99" because units are empty,
    // "1.2.3" because cents become "2.3", and "1234567" because it has seven digits.
    const auto point = text.find('.');
    const std::string units = text.substr(0, point), cents = point == std::string::npos ? "" : text.substr(point + 1);
    // The unsigned char parameter matters: std::isdigit is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes. An empty string counts as all digits, so emptiness
    // is tested separately.
    auto digits = [](const std::string& s) { return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }); };
    return !units.empty() && units.size() <= 6 && digits(units) && digits(cents) && (point == std::string::npos || !cents.empty()) && cents.size() <= 2;
}

// Throws on the first problem found in one store item. The ids set is shared by the calls for one
// file, which is how a repeated itemId is noticed.
void checkCatalogueItem(const Json& item, const std::string& where, std::set<std::string>& ids) {
    if (!item.is_object()) refuseCatalogue(where, "expected an object");
    // Presence and text type are settled for all five fields first, so the get<std::string>()
    // calls further down can't meet a missing or non-text value.
    for (const char* field : {"itemId", "itemType", "price", "currency", "formattedPrice"}) {
        auto it = item.find(field);
        if (it == item.end()) refuseCatalogue(where, "field \"" + std::string(field) + "\" is missing");
        if (!it->is_string() || it->get<std::string>().empty())
            refuseCatalogue(where, "field \"" + std::string(field) + "\": expected a text, found " + it->dump());
    }
    const std::string type = item["itemType"].get<std::string>();
    if (type != HalvexNativeSdk::kConsumable && type != HalvexNativeSdk::kOneTime && type != HalvexNativeSdk::kSubscription)
        refuseCatalogue(where, "field \"itemType\": \"" + type + "\" is none of consumable, non_consumable, subscription");
    if (!isPriceText(item["price"].get<std::string>()))
        refuseCatalogue(where, "field \"price\": \"" + item["price"].get<std::string>() + "\" is not a price like \"4.99\" (below 1000000)");
    // insert reports false when the id is already there, so the later of two equal items is the
    // one refused. catalogueItem can then stop at its first match.
    if (!ids.insert(item["itemId"].get<std::string>()).second)
        refuseCatalogue(where, "field \"itemId\": \"" + item["itemId"].get<std::string>() + "\" is listed twice");
}

}  // namespace

std::filesystem::path HalvexNativeSdk::catalogueFile() { return Resources::assetsRoot() / "native" / "store_catalogue.json"; }

// Reads and checks the whole catalogue, throwing CatalogueError for a broken one. A file that
// can't be opened is no error and gives an empty store, in which startPayment answers "item
// unavailable" unless it is scripted to stay silent.
Json HalvexNativeSdk::readCatalogue(const std::filesystem::path& file) {
    const std::string name = "native/" + file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return Json::array();
    std::string error;
    std::optional<Json> parsed = tryParseJson(readStreamText(in, file), &error);
    if (!parsed) refuseCatalogue(name, "not valid JSON: " + error);
    if (!parsed->is_array()) refuseCatalogue(name, "expected a list of store items");
    std::set<std::string> ids;
    // The position in the message counts from zero: a fault in the first entry reads
    // "native/store_catalogue.json: item 0: ...".
    for (std::size_t i = 0; i < parsed->size(); ++i) checkCatalogueItem((*parsed)[i], name + ": item " + std::to_string(i), ids);
    return std::move(*parsed);
}

HalvexNativeSdk::HalvexNativeSdk(NativeRuntime& runtime) : runtime_(runtime) {
    // The start-up check refuses a broken catalogue before any play; one broken since is logged and left empty.
    try {
        // CatalogueError alone is caught here; an exception of another type leaves the
        // constructor.
        catalogue_ = readCatalogue(catalogueFile());
    } catch (const CatalogueError& e) {
        Debug::logError(std::string("native store: ") + e.what());
        catalogue_ = Json::array();
    }
    defineStartUp();
    defineQueries();
    defineAccount();
    defineStore();
    defineAds();
    defineConsentAndSharing();
}

HalvexNativeSdk::~HalvexNativeSdk() = default;

// ---------------------------------------------------------------- plumbing

void HalvexNativeSdk::define(const std::string& method, Body body) {
    // The registered lambda keeps this, so the object must stay at its address for as long as the
    // runtime can call the method. The name is copied in because throwing_ and queryAnswers_ are
    // looked up at call time, which lets a test set them after registration.
    runtime_.defineStaticMethod(kClassName, method, [this, method, body = std::move(body)](const NativeArgs& args) {
        if (auto t = throwing_.find(method); t != throwing_.end()) {
            // The text is copied before erase destroys the map entry. Erasing it makes the
            // exception a one-time event: the next call to the method runs normally.
            std::string what = t->second;
            throwing_.erase(t);
            throw NativeException(what);
        }
        // The body runs even when a prepared query answer replaces its result, so its side effects
        // and its argument checks still happen. Unlike the exception, the prepared answer is not
        // removed here and serves later calls too.
        NativeValue result = body(args);
        if (auto q = queryAnswers_.find(method); q != queryAnswers_.end()) return q->second;
        return result;
    });
}

// Takes one scripted answer off the request's queue. A request with no script, or with its script
// used up, succeeds, so a test needs to script just the departures from success.
HalvexNativeSdk::Answer HalvexNativeSdk::nextAnswer(const std::string& request) {
    auto it = scripts_.find(request);
    if (it == scripts_.end() || it->second.empty()) return Answer::success();
    Answer next = it->second.front();
    it->second.pop_front();
    return next;
}

// Appends to what is already queued: scripting one failure and later one silent answer gives
// failure, silence, then success again.
void HalvexNativeSdk::script(const std::string& request, std::vector<Answer> answers) {
    auto& queue = scripts_[request];
    for (Answer& a : answers) queue.push_back(std::move(a));
}

// Turns the next scripted answer into messages. successPayload is called for Success and Duplicate
// alone, so state changes placed inside it, such as setting loggedIn_, don't happen on a failed or
// silent request. They happen during the call itself; a.delay holds back just the message.
void HalvexNativeSdk::answer(const std::string& request, const std::string& successMessage, const std::string& failMessage,
                             std::function<std::optional<Json>()> successPayload) {
    Answer a = nextAnswer(request);
    switch (a.kind) {
        case Answer::Kind::Silent: return;
        case Answer::Kind::Failure: queued(failMessage, state(a.code, a.msg), a.delay); return;
        case Answer::Kind::Success:
        case Answer::Kind::Duplicate: {
            std::optional<Json> payload = successPayload();
            // An empty optional lets a payload function drop the reply altogether.
            if (!payload) return;
            queued(successMessage, *payload, a.delay);
            // The payload is built once and sent twice, so both copies are identical, including an
            // order id or transfer code made for it. startPayment doesn't use this path and
            // handles a duplicate differently.
            if (a.kind == Answer::Kind::Duplicate) queued(successMessage, *payload, a.delay);
        }
    }
}

// Registers a request whose whole behaviour is the scripted answer plus a payload. The method name
// doubles as the key of its script.
void HalvexNativeSdk::defineRequest(const std::string& method, const std::string& successMessage, const std::string& failMessage,
                                    std::function<std::optional<Json>(const NativeArgs&)> successPayload) {
    define(method, [this, method, successMessage, failMessage, successPayload](const NativeArgs& args) {
        // args is captured by reference, which works because answer calls the payload function
        // before it returns. If the payload were ever built later, args would have to be copied.
        answer(method, successMessage, failMessage, [&] { return successPayload(args); });
        return NativeValue();
    });
}

void HalvexNativeSdk::queued(const std::string& method, const Json& payload, double delay) {
    queuedText(method, dumpJson(payload), delay);
}

void HalvexNativeSdk::queuedText(const std::string& method, const std::string& payload, double delay) {
    inject(method, payload, NativeRuntime::Thread::Worker, delay);
}

// Differs from queuedText in the thread alone: the message still goes through the runtime's
// schedule and can carry a delay.
void HalvexNativeSdk::immediate(const std::string& method, const std::string& payload, double delay) {
    inject(method, payload, NativeRuntime::Thread::Main, delay);
}

void HalvexNativeSdk::inject(const std::string& method, const std::string& payload, NativeRuntime::Thread thread, double delay) {
    // The scheduled lambda holds the runtime pointer and copies of the strings instead of this, so
    // a waiting message does not reach back into this object.
    NativeRuntime* runtime = &runtime_;
    runtime_.schedule(thread, delay, [runtime, method, payload] { runtime->sendMessage(kReceiverObject, method, payload); });
}

// A windowed host draws the sheets itself unless a presenter is set.
HalvexNativeSdk::Presenter HalvexNativeSdk::activePresenter() const {
    // A set presenter wins even in a windowed host. A null result means that nobody can answer a
    // sheet, and callers then fall back on scripted choices or finish at once. Engine::exists() is
    // tested first because current() is needed for the headless check.
    if (presenter_) return presenter_;
    if (Engine::exists() && !Engine::current().backend().headless()) return HalvexSheetWindow::present;
    return nullptr;
}

// One millisecond is 10000 ticks of 100 ns, and the division drops the remainder: 25000 ticks
// after the epoch gives 2.
std::int64_t HalvexNativeSdk::nowMillis() const { return (Clock::now().ticks() - kEpochTicks) / 10000; }

// ---------------------------------------------------------------- start-up

void HalvexNativeSdk::defineStartUp() {
    // The activity is created once and published in the static field, so the object the game reads
    // there is the one setHostActivity compares against.
    activity_ = runtime_.newObject(kActivityClassName);
    runtime_.defineStaticObjectField(kActivityClassName, kActivityField, activity_);
    define("setHostActivity", [this](const NativeArgs& args) {
        // The size is tested before args[0] is read. An object other than the published activity
        // throws and leaves activitySet_ unchanged.
        if (args.size() != 1 || !(args[0].asObject() == activity_)) throw NativeException("setHostActivity: not the host activity");
        activitySet_ = true;
        return NativeValue();
    });
    define("initWithConfig", [this](const NativeArgs& args) {
        startLibrary(text(args, 0));
        return NativeValue();
    });
    define("onPause", [](const NativeArgs&) { return NativeValue(); });
    define("onResume", [](const NativeArgs&) { return NativeValue(); });
}

// Start-up succeeds when the script doesn't say otherwise, the activity has been set and the
// config parses as JSON. The outcome goes out as sdkInitSuccess in both cases, so the receiver has
// to read isSuccess and not the message name.
void HalvexNativeSdk::startLibrary(const std::string& config) {
    Answer a = nextAnswer("initWithConfig");
    if (a.kind == Answer::Kind::Silent) return;
    const bool ok = a.kind != Answer::Kind::Failure && activitySet_ && tryParseJson(config).has_value();
    // A scripted message is used for a failure if there is one; a start that fails for lack of an
    // activity or for bad JSON normally carries none and says "init failed".
    Json result{{"isSuccess", ok}, {"msg", ok ? "init success" : (a.msg.empty() ? "init failed" : a.msg)}};
    queued("sdkInitSuccess", result, a.delay);
    // A duplicate repeats the result message alone; the loading and the reports below still run
    // once per call.
    if (a.kind == Answer::Kind::Duplicate) queued("sdkInitSuccess", result, a.delay);
    if (!ok) return;
    started_ = true;
    // The saved lists must be in memory before reportOwned looks at them, or purchases from an
    // earlier run would go unreported at start.
    loadState();
    Json remote{{"isSuccess", true}, {"data", Json::array({Json{{"key", "ad_interval"}, {"value", "60"}}})}};
    immediate("onlineConfigComplete", dumpJson(remote), a.delay);
    Json attribution{{"attrid", "organic-1"}, {"network", "Organic"}, {"campaign", ""}, {"adgroup", ""}, {"creative", ""}};
    queued("setAttributionInfo", attribution, a.delay);
    reportOwned(a.delay);
    immediate("onRewardedVideoAdLoaded", dumpJson(adInfo(kRewardedUnit)), a.delay);
    immediate("onInterstitialAdLoaded", dumpJson(adInfo(kInterstitialUnit)), a.delay);
}

// Sends each owned list whole, and stays quiet about an empty one. A game that hears nothing here
// after a start owns nothing of that kind.
void HalvexNativeSdk::reportOwned(double delay) {
    if (!unconsumed_.empty()) queued("getPurchaseItems", Json{{"unconsumeItems", unconsumed_}}, delay);
    if (!oneTime_.empty()) queued("getOneTimeItems", Json{{"oneTimeItems", oneTime_}}, delay);
    if (!subscriptions_.empty()) queued("getSubscriptionItems", Json{{"subscriptionItems", subscriptions_}}, delay);
}

// ---------------------------------------------------------------- queries and one-way calls

void HalvexNativeSdk::defineQueries() {
    // Accepted and ignored, whatever the arguments. They are still registered through define, so
    // an exception or a fixed answer can be set for them as well.
    for (const char* oneWay : {"enableSimpleMode", "setUmpWithIp", "Log", "logThirdLevel", "logThirdEvent",
                               "logThirdEventWithCustomEvent", "UploadRoleLogin", "SetDebugGeography", "HideBanner",
                               "RemoveBanner", "SetBannerBackgroundColor", "Logout"})
        define(oneWay, [](const NativeArgs&) { return NativeValue(); });
    define("tryLaunchOrOpenAppStore", [](const NativeArgs&) { return NativeValue::text("1"); });
    define("GetStaticInfo", [](const NativeArgs&) {
        Json info{{"gameName", "Rollbound"}, {"pn", "app.rollbound"}, {"appVersion", "1.0.0"}, {"deviceid", "desktop-0001"},
                  {"platform", "android"}, {"idfa", ""}, {"uid", "0"}, {"sessionId", "s-1"}, {"idfv", ""},
                  {"android_id", "a0b1c2d3"}, {"band", "Desktop"}, {"model", "Host"}, {"deviceName", "Host"},
                  {"systemVersion", "14"}, {"network", "wifi"}, {"isVpn", 0}, {"isProxy", 0}};
        return NativeValue::text(dumpJson(info));
    });
    define("GetLoadingStatusSummary", [this](const NativeArgs&) {
        // One flag, adsReady_, stands for both rewarded and interstitial ads, so the two can't
        // differ in this summary.
        const char* ready = adsReady_ ? "ready" : "loading";
        return NativeValue::text(dumpJson(Json{{"rewarded", ready}, {"interstitial", ready}, {"banner", "idle"}}));
    });
    define("isLogin", [this](const NativeArgs&) { return NativeValue::boxedBool(loggedIn_); });
    // The id is returned as decimal text here, while the login payloads put accountId_ into the
    // JSON directly.
    define("getGameAccountId", [this](const NativeArgs&) { return NativeValue::text(std::to_string(accountId_)); });
    define("getSessionToken", [this](const NativeArgs&) { return NativeValue::text(sessionToken_); });
}

// ---------------------------------------------------------------- account

Json HalvexNativeSdk::loginResult() const {
    // Builds the payload without touching loggedIn_; the login request sets that flag itself.
    return Json{{"gameAccountId", accountId_}, {"saveGameId", "save-1"}, {"saveId", 1}, {"loginType", "DEVICE"},
                {"sessionToken", sessionToken_}, {"isNew", false}};
}

Json HalvexNativeSdk::userInfo() const {
    Json device{{"platform", "DEVICE"}, {"hasLinked", true}, {"uniqeId", "desktop-0001"}, {"iconUrl", ""}, {"nickName", "Guest"}};
    return Json{{"gameId", "rollbound"}, {"gameAccountId", accountId_}, {"saveGameId", "save-1"}, {"saveId", 1},
                {"loginInfo", Json::array({device})}};
}

void HalvexNativeSdk::defineAccount() {
    // loggedIn_ is cleared inside the payload function, so a sign-out scripted to fail leaves the
    // player logged in.
    defineRequest("SignOut", "onSignOutSuccess", "onSignOutFailed", [this](const NativeArgs&) {
        loggedIn_ = false;
        return std::optional<Json>(Json{{"code", 0}, {"msg", "signed out"}});
    });
    defineRequest("autoLoginAsync", "autoLoginSuccess", "autoLoginFail", [this](const NativeArgs&) {
        loggedIn_ = true;
        return std::optional<Json>(Json{{"gameId", "rollbound"}, {"gameAccountId", accountId_}, {"saveGameId", "save-1"},
                                        {"saveId", 1}, {"loginType", "DEVICE"}, {"isNew", false}});
    });
    defineRequest("checkLoginAsync", "checkLoginSuccess", "checkLoginFail", [this](const NativeArgs&) {
        return std::optional<Json>(Json{{"gameId", "rollbound"}, {"gameAccountId", accountId_}, {"saveGameId", "save-1"},
                                        {"saveId", 1}, {"loginType", "DEVICE"}});
    });
    const std::set<std::string> loginTypes{"DEVICE", "FACEBOOK", "GOOGLE_PLAY", "GAME_CENTER"};
    define("loginWithTypeAsync", [this, loginTypes](const NativeArgs& args) {
        // An unknown type is refused before answer is reached, so it fails with code 400 without
        // using up a scripted answer. The set is captured by value because the local one is gone
        // when the call comes.
        if (!loginTypes.count(text(args, 0))) {
            queued("loginWithTypeAsyncFail", state(400, "unknown login type"));
            return NativeValue();
        }
        answer("loginWithTypeAsync", "loginWithTypeAsyncSuccess", "loginWithTypeAsyncFail", [this] {
            loggedIn_ = true;
            return std::optional<Json>(loginResult());
        });
        return NativeValue();
    });
    defineRequest("bindWithTypeAsync", "bindWithTypeAsyncSuccess", "bindWithTypeAsyncFail",
                  [this](const NativeArgs&) { return std::optional<Json>(userInfo()); });
    defineRequest("unbindWithTypeAsync", "unbindWithTypeAsyncSuccess", "unbindWithTypeAsyncFail",
                  [this](const NativeArgs&) { return std::optional<Json>(userInfo()); });
    defineRequest("getUserInfoAsync", "getUserInfoAsyncSuccess", "getUserInfoAsyncFail",
                  [this](const NativeArgs&) { return std::optional<Json>(userInfo()); });
    defineRequest("getBindTransferCode", "getBindTransferCodeSuccess", "getBindTransferCodeFail", [this](const NativeArgs&) {
        return std::optional<Json>(Json{{"gameId", "rollbound"}, {"gameAccountId", accountId_}});
    });
    defineRequest("generateTransferCode", "generateTransferCodeSuccess", "generateTransferCodeFail", [this](const NativeArgs&) {
        // The counter makes the codes differ within a run: a value of 0 gives TC482913 and 1 gives
        // TC482920. The codes are kept in memory and saveState doesn't write them, so a code from
        // an earlier run counts as unknown.
        std::string code = "TC" + std::to_string(482913 + 7 * nextTransferCode_++);
        transferCodes_.insert(code);
        return std::optional<Json>(Json{{"transferCode", code}});
    });
    define("bindTransferCode", [this](const NativeArgs& args) {
        // The code has to come from generateTransferCode in this run. An unknown one fails with
        // 404 and leaves the script untouched; a known one stays in the set, so it can be used
        // again.
        if (!transferCodes_.count(text(args, 0))) {
            queued("bindTransferCodeFail", state(404, "unknown transfer code"));
            return NativeValue();
        }
        answer("bindTransferCode", "bindTransferCodeSuccess", "bindTransferCodeFail", [this] {
            return std::optional<Json>(Json{{"gameId", "rollbound"}, {"gameAccountId", accountId_}});
        });
        return NativeValue();
    });
    define("bindTransferCodeAndReLogin", [this](const NativeArgs& args) {
        // Same check as bindTransferCode, but the scripted answers are queued under this method's
        // own name and success carries the login payload.
        if (!transferCodes_.count(text(args, 0))) {
            queued("bindTransferCodeAndReLoginFail", state(404, "unknown transfer code"));
            return NativeValue();
        }
        answer("bindTransferCodeAndReLogin", "bindTransferCodeAndReLoginSuccess", "bindTransferCodeAndReLoginFail",
               [this] { return std::optional<Json>(loginResult()); });
        return NativeValue();
    });
}

// ---------------------------------------------------------------- store

std::optional<Json> HalvexNativeSdk::catalogueItem(const std::string& itemId) const {
    // Returns a copy, so a payment that settles later doesn't depend on the catalogue entry.
    for (const Json& item : catalogue_)
        if (item.value("itemId", "") == itemId) return item;
    return std::nullopt;
}

void HalvexNativeSdk::defineStore() {
    // The direct query returns the list at once, whereas getShopItemsAsync sends the same list as
    // a message and can be scripted to fail.
    define("getShopItems", [this](const NativeArgs&) { return NativeValue::text(dumpJson(Json{{"items", catalogue_}})); });
    defineRequest("getShopItemsAsync", "getShopItemsAsyncSuccess", "getShopItemsAsyncFail",
                  [this](const NativeArgs&) { return std::optional<Json>(Json{{"items", catalogue_}}); });
    define("startPayment", [this](const NativeArgs& args) {
        // Malformed calls throw before nextAnswer, so they don't use up a scripted answer. The
        // third argument is checked to be JSON and otherwise unused.
        if (args.size() != 2 && args.size() != 3) throw NativeException("startPayment takes 2 or 3 arguments");
        if (args.size() == 3 && !tryParseJson(text(args, 2)).has_value()) throw NativeException("startPayment: extra info is not JSON");
        const std::string itemId = text(args, 0), order = text(args, 1);
        Answer a = nextAnswer("startPayment");
        if (a.kind == Answer::Kind::Silent) return NativeValue();
        std::optional<Json> item = catalogueItem(itemId);
        if (a.kind == Answer::Kind::Failure || !item) {
            // An item missing from the catalogue gives code 4 even if a failure with another code
            // was scripted.
            queued("startPaymentFail", item ? state(a.code, a.msg) : state(4, "item unavailable"), a.delay);
            return NativeValue();
        }
        // Everything the payment needs is captured by value, since a presenter may call settle
        // after this method has returned. The scripted delay then counts from the player's
        // decision, not from the call to startPayment.
        auto settle = [this, item = *item, order, a](bool bought) {
            if (!bought) {
                queued("startPaymentFail", state(1, "user canceled"));
                return;
            }
            completePayment(item, order, a.delay);
            // A duplicate runs the whole purchase again, so it takes a second order id: if the
            // first is 7, the second is 8. For a consumable this leaves two entries to consume.
            if (a.kind == Answer::Kind::Duplicate) completePayment(item, order, a.delay);
        };
        if (Presenter present = activePresenter()) {
            // With a presenter the player decides, and the queued payment choices are left alone.
            present(Sheet{Sheet::Kind::Payment, itemId, item->value("formattedPrice", ""), 0}, settle);
            return NativeValue();
        }
        // Without a presenter, the purchase goes through unless a queued choice says otherwise.
        PaymentChoice choice = PaymentChoice::Buy;
        if (!paymentChoices_.empty()) {
            choice = paymentChoices_.front();
            paymentChoices_.pop_front();
        }
        settle(choice == PaymentChoice::Buy);
        return NativeValue();
    });
    defineRequest("oneStepPay", "oneStepPaySuccess", "oneStepPayFail", [this](const NativeArgs& args) {
        // Takes its id from the same counter as completePayment, so the two don't hand out the
        // same number within a run. Nothing is added to the owned lists, and the second argument
        // comes back inside transactionId.
        return std::optional<Json>(Json{{"gameOrderId", nextOrderId_++}, {"transactionId", "one-" + text(args, 1)}, {"payload", ""}});
    });
    define("consumeItem", [this](const NativeArgs& args) {
        const std::string idText = text(args, 0);
        std::int64_t id = 0;
        try {
            std::size_t used = 0;
            id = std::stoll(idText, &used);
            // stoll stops at the first character that isn't a digit: for "12x" it returns 12 with
            // used at 2, while the text has 3 characters. Comparing the two refuses such half-read
            // ids.
            if (used != idText.size()) throw NativeException("consumeItem: not a decimal id");
        } catch (const std::logic_error&) {
            throw NativeException("consumeItem: not a decimal id: " + idText);
        }
        for (auto it = unconsumed_.begin(); it != unconsumed_.end(); ++it)
            if (it->value("gameOrderId", std::int64_t{0}) == id) {
                // erase invalidates the iterator, so the loop has to end at this match. An id that
                // isn't in the list falls through quietly: nothing is saved and no message is
                // sent.
                unconsumed_.erase(it);
                consumed_.push_back(id);
                saveState();
                break;
            }
        return NativeValue();
    });
    defineRequest("querySubscriptionAsync", "querySubscriptionAsyncSuccess", "querySubscriptionAsyncFail",
                  [this](const NativeArgs&) { return std::optional<Json>(Json{{"subscriptionItems", subscriptions_}}); });
    defineRequest("queryOneTimeItemAsync", "queryOneTimeItemAsyncSuccess", "queryOneTimeItemAsyncFail",
                  [this](const NativeArgs&) { return std::optional<Json>(Json{{"oneTimeItems", oneTime_}}); });
}

// Records one purchase and reports it: first startPaymentSuccess with the game's own order text as
// payload, then the full list that the item went into. The order id is taken up front because the
// message and the stored entry must agree on it.
void HalvexNativeSdk::completePayment(const Json& item, const std::string& cpOrderId, double delay) {
    const std::int64_t orderId = nextOrderId_++;
    const std::string itemId = item.value("itemId", "");
    // An item without a type counts as consumable, and the last branch below takes whatever is
    // neither a subscription nor a one-time item.
    const std::string kind = item.value("itemType", kConsumable);
    const std::int64_t now = nowMillis();
    queued("startPaymentSuccess", Json{{"gameOrderId", orderId}, {"transactionId", "GPA." + std::to_string(orderId)}, {"payload", cpOrderId}},
           delay);
    if (kind == kSubscription) {
        // Buying a subscription again replaces the old entry, so the list holds at most one per
        // item bought this way.
        std::erase_if(subscriptions_, [&](const Json& s) { return s.value("itemId", "") == itemId; });
        // Thirty days are 2592000000 ms, more than a 32-bit int can hold, so the product is
        // calculated as long long from its first factor.
        const std::int64_t month = 30LL * 24 * 3600 * 1000;
        subscriptions_.push_back(Json{{"originalTransactionId", "GPA." + std::to_string(orderId)}, {"itemId", itemId},
                                      {"productId", itemId}, {"isSubscribed", true}, {"purchaseTime", now},
                                      {"expiredTime", now + month}, {"leftTime", month}, {"isInFree", false},
                                      {"isInIntroductory", false}, {"isCancel", false}});
        queued("getSubscriptionItems", Json{{"subscriptionItems", subscriptions_}}, delay);
    } else if (kind == kOneTime) {
        oneTime_.push_back(Json{{"itemId", itemId}, {"productId", itemId}, {"purchaseTime", now}});
        queued("getOneTimeItems", Json{{"oneTimeItems", oneTime_}}, delay);
    } else {
        unconsumed_.push_back(Json{{"gameOrderId", orderId}, {"itemId", itemId}, {"createTime", now}, {"purchaseTime", now}, {"status", 1}});
        queued("getPurchaseItems", Json{{"unconsumeItems", unconsumed_}}, delay);
    }
    // Saved last, when both the list and the order counter have changed, so the file holds the
    // purchase together with the next free id.
    saveState();
}

// ---------------------------------------------------------------- ads

Json HalvexNativeSdk::adInfo(const std::string& unitId) {
    return Json{{"unitId", unitId},
                {"callbackInfo", Json{{"revenue", 0.0012}, {"networkFirmId", "host"}, {"networkPlacement", "p-1"}, {"adSourceId", "src-1"}}}};
}

void HalvexNativeSdk::defineAds() {
    define("HasReward", [this](const NativeArgs& args) {
        // Checks just that a unit id was passed; its value plays no part in the answer.
        text(args, 0);
        return NativeValue::boxedBool(adsReady_);
    });
    define("HasInterstitial", [this](const NativeArgs& args) {
        text(args, 0);
        return NativeValue::boxedBool(adsReady_);
    });
    define("ShowReward", [this](const NativeArgs& args) {
        showRewarded(text(args, 0));
        return NativeValue();
    });
    define("ShowInterstitial", [this](const NativeArgs& args) {
        showInterstitial(text(args, 0));
        return NativeValue();
    });
    define("ShowOrReShowBanner", [this](const NativeArgs& args) {
        const int position = args.at(0).asInt();
        // Positions 0 to 3 are accepted. With 4 the game gets onAdLoadFailed, and no sheet is
        // shown.
        if (position < 0 || position > 3) {
            immediate("onAdLoadFailed", dumpJson(Json{{"unitId", kBannerUnit}, {"errorCode", 2}, {"errorMsg", "bad position"}}));
            return NativeValue();
        }
        // A banner has no outcome to wait for, so its callback does nothing and the loaded and
        // impression messages follow directly.
        if (Presenter present = activePresenter()) present(Sheet{Sheet::Kind::Banner, {}, {}, position}, [](bool) {});
        immediate("onAdLoaded", dumpJson(adInfo(kBannerUnit)));
        immediate("onAdImpress", dumpJson(adInfo(kBannerUnit)));
        return NativeValue();
    });
    define("ShowAppOpenWithTimeout", [this](const NativeArgs& args) {
        // The timeout is read and dropped; its value doesn't change how long the ad stays.
        args.at(0).asFloat();
        // Closing is reported from the presenter's callback, or straight after the show message
        // when there is no presenter. The flag isn't looked at, since an app-open ad earns
        // nothing.
        auto close = [this](bool) { immediate("onAppOpenAdClose", dumpJson(adInfo(kAppOpenUnit))); };
        immediate("onAppOpenAdShow", dumpJson(adInfo(kAppOpenUnit)));
        if (Presenter present = activePresenter())
            present(Sheet{Sheet::Kind::AppOpen, {}, {}, 0}, close);
        else
            close(true);
        return NativeValue();
    });
    define("SetWebAdListener", [this](const NativeArgs&) {
        webEvents_ = true;
        return NativeValue();
    });
    define("IsWebAdReady", [this](const NativeArgs&) { return NativeValue::boxedBool(webEvents_ && adsReady_); });
    define("ShowUrl", [this](const NativeArgs&) {
        // Until SetWebAdListener has been called, opening a URL sends no messages. Afterwards
        // start, reward and close follow in that order, with plain text payloads and not JSON.
        if (!webEvents_) return NativeValue();
        immediate("onWebAdPlayStart", "");
        immediate("onWebAdReward", "web reward");
        immediate("onWebAdClose", "");
        return NativeValue();
    });
}

void HalvexNativeSdk::showRewarded(const std::string&) {
    // An unready ad fails before the outcome queue is touched, so a scripted outcome waits for the
    // next show that gets through.
    if (!adsReady_) {
        immediate("onRewardedVideoAdPlayFail", dumpJson(Json{{"unitId", kRewardedUnit}, {"code", "2"}, {"message", "no fill"}}));
        return;
    }
    immediate("onRewardedVideoAdPlayStart", dumpJson(adInfo(kRewardedUnit)));
    if (Presenter present = activePresenter()) {
        // The sheet reports whether the ad was watched to the end, and finishRewarded turns that
        // into messages. Queued outcomes are not used on this path.
        present(Sheet{Sheet::Kind::Rewarded, {}, {}, 0}, [this](bool completed) { finishRewarded(completed); });
        return;
    }
    AdOutcome outcome;
    if (!adOutcomes_.empty()) {
        outcome = adOutcomes_.front();
        adOutcomes_.pop_front();
    }
    const std::string info = dumpJson(adInfo(kRewardedUnit));
    switch (outcome.kind) {
        case AdOutcome::Kind::Completed: finishRewarded(true); return;
        case AdOutcome::Kind::ClosedEarly: finishRewarded(false); return;
        case AdOutcome::Kind::RewardAfterClose:
            // Covers a reward that arrives late: the close goes out first, and the reward and the
            // reload notice follow after outcome.gap. A game that settles the reward on close will
            // miss it here.
            immediate("onRewardedVideoAdPlayClosed", info);
            immediate("onReward", info, outcome.gap);
            immediate("onRewardedVideoAdLoaded", info, outcome.gap);
            return;
        case AdOutcome::Kind::Fail:
            // The start message has already gone out, so the game sees a start followed by a
            // failure, with no close or reload after it. The code is text here, while the
            // interstitial failure sends a number.
            immediate("onRewardedVideoAdPlayFail", dumpJson(Json{{"unitId", kRewardedUnit}, {"code", "3"}, {"message", "play failed"}}));
            return;
    }
}

void HalvexNativeSdk::finishRewarded(bool completed) {
    const std::string info = dumpJson(adInfo(kRewardedUnit));
    // The reward comes before the close, so a game can decide on close whether one was earned. An
    // ad closed early skips the reward but still announces the next loaded ad.
    if (completed) immediate("onReward", info);
    immediate("onRewardedVideoAdPlayClosed", info);
    immediate("onRewardedVideoAdLoaded", info);
}

void HalvexNativeSdk::showInterstitial(const std::string&) {
    const std::string info = dumpJson(adInfo(kInterstitialUnit));
    AdOutcome outcome;
    // Unlike showRewarded, this takes the queued outcome before testing readiness or looking for a
    // presenter. A show that fails for want of an ad therefore uses one up, and a queued Fail
    // stops the ad even in a windowed host. Outcomes other than Fail make no difference here.
    if (!adOutcomes_.empty()) {
        outcome = adOutcomes_.front();
        adOutcomes_.pop_front();
    }
    if (!adsReady_ || outcome.kind == AdOutcome::Kind::Fail) {
        immediate("onInterstitialAdPlayFail", dumpJson(Json{{"unitId", kInterstitialUnit}, {"errorCode", 3}, {"errorMsg", "play failed"}}));
        return;
    }
    immediate("onInterstitialAdShow", info);
    // Captures info by value because the presenter may call back after this method has returned.
    auto close = [this, info](bool) {
        immediate("onInterstitialAdClose", info);
        immediate("onInterstitialAdLoaded", info);
    };
    if (Presenter present = activePresenter())
        present(Sheet{Sheet::Kind::Interstitial, {}, {}, 0}, close);
    else
        close(true);
}

// ---------------------------------------------------------------- consent and sharing

void HalvexNativeSdk::defineConsentAndSharing() {
    define("GetUMPParameters", [](const NativeArgs&) {
        Json p{{"gdprApplies", false}, {"purposeConsents", true}, {"vendorConsents", true}, {"personalizedAds", true},
               {"canRequestAds", true}, {"privacyOptionsRequired", false}};
        return NativeValue::text(dumpJson(p));
    });
    define("IsPrivacyOptionsRequired", [](const NativeArgs&) { return NativeValue::boxedBool(false); });
    define("ShowPrivacyOptionsForm", [this](const NativeArgs&) {
        // Success and failure share one message name, so the code tells them apart: 200 when the
        // form closed, otherwise the scripted code.
        answer("ShowPrivacyOptionsForm", "onShowPrivacyOptionsForm", "onShowPrivacyOptionsForm",
               [] { return std::optional<Json>(state(200, "form closed")); });
        return NativeValue();
    });
    define("shareFacebookAsync", [this](const NativeArgs& args) {
        text(args, 0);
        args.at(1).asBytes();
        // Handled without answer because success sends an empty text, not JSON. A scripted
        // duplicate counts as one plain success here.
        Answer a = nextAnswer("shareFacebookAsync");
        if (a.kind == Answer::Kind::Failure)
            queued("shareFacebookAsyncFail", state(a.code, a.msg), a.delay);
        else if (a.kind != Answer::Kind::Silent)
            queuedText("shareFacebookAsyncSuccess", "", a.delay);
        return NativeValue();
    });
}

// ---------------------------------------------------------------- the library's own file

void HalvexNativeSdk::loadState() {
    if (stateLoaded_) return;
    // Set before the file is looked at, so a missing or unreadable file isn't tried again, and a
    // second start doesn't overwrite purchases made since the first with older saved lists.
    stateLoaded_ = true;
    // A missing file is normal on a first run and isn't logged, unlike one that exists but can't
    // be parsed as an object.
    if (!FileSystem::exists(kStateFile)) return;
    std::optional<std::string> textRead = FileSystem::readAllText(kStateFile);
    std::optional<Json> parsed = textRead ? tryParseJson(*textRead) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        Debug::logError(std::string("native store: ") + kStateFile + " is unreadable; starting empty");
        return;
    }
    // A key that is missing or isn't a list gives an empty list, so one damaged entry doesn't cost
    // the others.
    auto list = [&](const char* key) {
        std::vector<Json> out;
        if (parsed->contains(key) && (*parsed)[key].is_array())
            for (const Json& e : (*parsed)[key]) out.push_back(e);
        return out;
    };
    unconsumed_ = list("unconsumeItems");
    oneTime_ = list("oneTimeItems");
    subscriptions_ = list("subscriptionItems");
    // Carrying the counter over keeps new order ids from repeating those of saved purchases. If
    // the value is missing or not an integer, the counter stays as it was.
    if (parsed->contains("nextOrderId") && (*parsed)["nextOrderId"].is_number_integer())
        nextOrderId_ = (*parsed)["nextOrderId"].get<std::int64_t>();
}

void HalvexNativeSdk::saveState() const {
    // Writes the complete state each time, replacing the file's contents. Login state, transfer
    // codes and the ids in consumed_ are not part of it and last for the run alone.
    Json state{{"nextOrderId", nextOrderId_}, {"unconsumeItems", unconsumed_}, {"oneTimeItems", oneTime_},
               {"subscriptionItems", subscriptions_}};
    // A failed write is logged and not passed on: the purchase stands in memory and its messages
    // are already scheduled.
    if (!FileSystem::writeAllText(kStateFile, dumpJson(state, 2)))
        Debug::logError(std::string("native store: could not write ") + kStateFile);
}

}  // namespace engine::native
