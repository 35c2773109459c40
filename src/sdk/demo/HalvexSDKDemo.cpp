#include "src/sdk/demo/HalvexSDKDemo.h"

#include <cstdio>
#include <random>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/time/Clock.h"
#include "src/sdk/bridge/HalvexAccount.h"
#include "src/sdk/bridge/HalvexAds.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/sdk/bridge/HalvexSDKUtil.h"
#include "src/sdk/bridge/MaskedJson.h"
#include "src/sdk/demo/SdkDemoOverlay.h"

namespace game {
namespace {

using engine::Json;
using engine::Texts;

constexpr const char* kTestValue = "demo_value";
constexpr const char* kTestItemId = "rollbound.demo.item";
constexpr const char* kSharePage = "https://example.com/rollbound";
// A one-pixel PNG.
constexpr const char* kShareImage =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
constexpr const char* kUmpKeys[6] = {"gdprApplies", "purposeConsents", "vendorConsents", "personalizedAds", "canRequestAds",
                                     "privacyOptionsRequired"};

std::string yesNo(bool value) { return value ? "True" : "False"; }

std::string newUuid() {
    std::random_device device;
    std::uint8_t b[16];
    for (auto& byte : b) byte = static_cast<std::uint8_t>(device() & 0xFF);
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2], b[3], b[4],
                  b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

HalvexSDK* sdk() { return HalvexSDK::instance(); }

// The masked writer, and beyond it the linked accounts' names and ids, which point at a person.
Json withoutPersonalFields(const Json& value) {
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& e : value) out.push_back(withoutPersonalFields(e));
        return out;
    }
    if (!value.is_object()) return value;
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        const bool personal = it.key() == "uniqeId" || it.key() == "nickName" || it.key() == "iconUrl";
        out[it.key()] = personal && it.value().is_string() ? Json("<" + std::to_string(it.value().get<std::string>().size()) + " chars>")
                                                           : withoutPersonalFields(it.value());
    }
    return out;
}

template <class R>
std::string loggable(const R& record) {
    return MaskedJson::write(withoutPersonalFields(engine::toJsonValue(record)));
}

}  // namespace

// ---------------------------------------------------------------- listeners

class HalvexSDKDemo::DemoWebAdListener : public HalvexSDKWebAdListener {
public:
    explicit DemoWebAdListener(HalvexSDKDemo* d) : demo(d) {}
    engine::Ref<HalvexSDKDemo> demo;
    void log(const std::string& line) {
        if (demo) demo->AddLog(line);
    }
    void onWebAdLoaded() override { log("web ad loaded"); }
    void onWebAdLoadFailed(const std::string& errorMsg) override { log("web ad load failed: " + errorMsg); }
    void onWebAdClose() override { log("web ad closed"); }
    void onWebAdPlayStart() override { log("web ad play start"); }
    void onWebAdPlayFailed(const std::string& errorMsg) override { log("web ad play failed: " + errorMsg); }
    void onWebAdReward(const std::string& msg) override { log("web ad reward: " + msg); }
};

class HalvexSDKDemo::DemoAppOpenListener : public HalvexSDKAppOpenAdListener {
public:
    explicit DemoAppOpenListener(HalvexSDKDemo* d) : demo(d) {}
    engine::Ref<HalvexSDKDemo> demo;
    void log(const char* line) {
        if (demo) demo->AddLog(line);
    }
    void onAppOpenAdTimeout(const std::string&) override { log("app open ad timeout"); }
    void onAppOpenAdShow(const std::string&, const CallbackInfo&) override { log("app open ad show"); }
    void onAppOpenAdClose(const std::string&, const CallbackInfo&) override { log("app open ad close"); }
    void onAppOpenAdClick(const std::string&, const CallbackInfo&) override { log("app open ad click"); }
    void onAppOpenAdLoaded(const std::string&, const CallbackInfo&) override { log("app open ad loaded"); }
    void onAppOpenAdLoadFailed(const std::string&, int, const std::string&) override { log("app open ad load failed"); }
};

class HalvexSDKDemo::DemoRewardListener : public HalvexSDKRewardedVideoListener {
public:
    explicit DemoRewardListener(HalvexSDKDemo* d) : demo(d) {}
    engine::Ref<HalvexSDKDemo> demo;
    void log(const char* line) {
        if (demo) demo->AddLog(line);
    }
    void onRewardedVideoAdPlayStart(const std::string&, const CallbackInfo&) override { log("rewarded play start"); }
    void onRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) override { log("rewarded play fail"); }
    void onRewardedVideoAdPlayClosed(const std::string&, const CallbackInfo&) override { log("rewarded closed"); }
    void onRewardedVideoAdPlayClicked(const std::string&, const CallbackInfo&) override { log("rewarded clicked"); }
    void onRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) override { log("rewarded loaded"); }
    void onRewardedVideoAdLoadFailed(const std::string&, int, const std::string&) override { log("rewarded load failed"); }
    void onReward(const std::string&, const CallbackInfo&) override { log("rewarded: reward"); }
};

class HalvexSDKDemo::DemoInterListener : public HalvexSDKInterstitialAdListener {
public:
    explicit DemoInterListener(HalvexSDKDemo* d) : demo(d) {}
    engine::Ref<HalvexSDKDemo> demo;
    void log(const char* line) {
        if (demo) demo->AddLog(line);
    }
    void onInterstitialAdShow(const std::string&, const CallbackInfo&) override { log("interstitial show"); }
    void onInterstitialAdClose(const std::string&, const CallbackInfo&) override { log("interstitial close"); }
    void onInterstitialAdClick(const std::string&, const CallbackInfo&) override { log("interstitial click"); }
    void onInterstitialAdLoaded(const std::string&, const CallbackInfo&) override { log("interstitial loaded"); }
    void onInterstitialAdLoadFailed(const std::string&, int, const std::string&) override { log("interstitial load failed"); }
    void onInterstitialAdPlayFail(const std::string&, int, const std::string&) override { log("interstitial play fail"); }
};

class HalvexSDKDemo::DemoBannerListener : public HalvexSDKBannerAdListener {
public:
    explicit DemoBannerListener(HalvexSDKDemo* d) : demo(d) {}
    engine::Ref<HalvexSDKDemo> demo;
    void log(const char* line) {
        if (demo) demo->AddLog(line);
    }
    void onAdImpress(const std::string&, const CallbackInfo&) override { log("banner impress"); }
    void onAdClick(const std::string&, const CallbackInfo&) override { log("banner impress"); }
    void onAdLoaded(const std::string&, const CallbackInfo&) override { log("banner loaded"); }
    void onAdLoadFailed(const std::string&, int, const std::string&) override { log("banner load failed"); }
};

class HalvexSDKDemo::DemoPurchaseListener : public IPurchaseItemsListener {
public:
    explicit DemoPurchaseListener(HalvexSDKDemo* d) : demo(d) {}
    engine::Ref<HalvexSDKDemo> demo;
    void getOneTimeItems(const std::optional<OneTimeItemList>& list) override {
        if (demo) demo->AddLog("one-time items: " + (list ? MaskedJson::writeRecord(*list) : "null"));
    }
    void getSubscriptionItems(const std::optional<SubscriptionData>& data) override {
        if (demo) demo->AddLog("subscription items: " + (data ? MaskedJson::writeRecord(*data) : "null"));
    }
    void getPurchaseItems(const std::optional<PurchaseItems>& purchaseItems) override {
        if (!demo || !purchaseItems) return;
        for (const UnconsumeItem& item : purchaseItems->unconsumeItems) {
            const std::string id = item.itemId.value_or("");
            demo->AddLog("unconsumed: " + id + " | " + std::to_string(item.gameOrderId) + ", consuming");
            HalvexAccount::instance().consumeItem(item.gameOrderId);
            if (demo) demo->AddLog("consumed: " + id + " | " + std::to_string(item.gameOrderId));
        }
    }
};

// ---------------------------------------------------------------- life

HalvexSDKDemo::HalvexSDKDemo() = default;
HalvexSDKDemo::~HalvexSDKDemo() = default;

void HalvexSDKDemo::start() {
    buttonWidth = engine::Screen::width() / 2;
    buttonHeight = engine::Screen::height() / 13;
    buttonScroll = {};
    logScroll = {};
    registerListeners();
    engine::Backend& backend = engine::Engine::current().backend();
    if (!backend.headless()) {
        overlay_ = std::make_unique<SdkDemoOverlay>(this);
        backend.setOverlay(overlay_.get());
    }
}

void HalvexSDKDemo::onDestroy() {
    if (overlay_ && engine::Engine::exists()) engine::Engine::current().backend().setOverlay(nullptr);
    overlay_.reset();
}

void HalvexSDKDemo::registerListeners() {
    engine::Ref<HalvexSDKDemo> self(this);
    if (HalvexSDK* s = sdk()) {
        s->SetAttributionInfoListener([self](const std::optional<AttributionInfo>& info) {
            if (self) self->AttationInfoCallback(info);
        });
        s->setInitSuccessDelegate([self](const std::optional<InitSuccessResult>& r) {
            if (self) self->InitCallback(r);
        });
        s->setAppJumpDelegate([self](const std::optional<Json>& map) {
            if (self) self->AppJumpCallback(map);
        });
    }
    HalvexAds& ads = HalvexAdsHolder::instance();
    if (hasTestWeb) ads.SethalvexSDKWebAdListener(std::make_shared<DemoWebAdListener>(this));
    ads.SetHalvexSDKAppOpenAdListener(std::make_shared<DemoAppOpenListener>(this));
    ads.SetHalvexSDKRewardedVideoListener(std::make_shared<DemoRewardListener>(this));
    ads.SetHalvexSDKInterstitialAdListener(std::make_shared<DemoInterListener>(this));
    ads.SetHalvexSDKBannerAdListener(std::make_shared<DemoBannerListener>(this));
    ads.SetAdvertisingActiveListenter([self](const std::string&) {
        if (!self) return;
        self->AddLog("advertising active: showing the app open ad");
        HalvexAdsHolder::instance().ShowAppOpenWithTimeout(5);
    });
    HalvexAccount& account = HalvexAccount::instance();
    account.setIPurchaseItemsListener(std::make_shared<DemoPurchaseListener>(this));
    account.setTransactionStatusListener([self](const std::optional<State>& s) {
        if (self) self->AddLog("transaction status: " + std::to_string(s ? s->code : 0));
    });
    if (HalvexSDK* s = sdk())
        s->getRemoteConfigAsync([self](const std::optional<OnlineConfigResult>& r) {
            if (self) self->AddLog("remote config: " + (r ? MaskedJson::writeRecord(*r) : "null"));
        });
}

void HalvexSDKDemo::update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    const int height = engine::Screen::height();
    if (touch.position.y < static_cast<float>((height / 4) * 3)) {
        buttonScroll.y += touch.deltaPosition.y;
    } else {
        logScroll.x -= touch.deltaPosition.x;
        logScroll.y += touch.deltaPosition.y;
    }
}

// ---------------------------------------------------------------- log

void HalvexSDKDemo::AddLog(const std::string& text) {
    engine::Debug::log(text);
    logLines.push_back(text);
}

void HalvexSDKDemo::trimLog() {
    const std::size_t keep = static_cast<std::size_t>(std::max(0, maxLogLines));
    if (logLines.size() > keep) logLines.erase(logLines.begin(), logLines.end() - static_cast<std::ptrdiff_t>(keep));
}

std::string HalvexSDKDemo::logText() {
    trimLog();
    std::string text = std::string(kSdkDefaultText) + "\n";
    for (auto it = logLines.rbegin(); it != logLines.rend(); ++it) text += *it + "\n";
    return text;
}

void HalvexSDKDemo::InitCallback(const std::optional<InitSuccessResult>& result) {
    AddLog("init callback: " + (result ? MaskedJson::writeRecord(*result) : "null") + " (end)");
    engine::Ref<HalvexSDKDemo> self(this);
    HalvexAccount::instance().autoLoginAsync(
        true,
        [self](const std::optional<AutoLoginResult>& r) {
            if (!self) return;
            self->AddLog("auto login success: " + (r ? MaskedJson::writeRecord(*r) : "null"));
            if (HalvexSDK* s = sdk()) s->UploadRoleLogin("demo_server", "Demo Server", "demo_role", "Demo Role");
        },
        [self](const std::optional<State>& s) {
            if (self) self->AddLog("auto login failed: " + (s ? MaskedJson::writeRecord(*s) : "null"));
        });
}

void HalvexSDKDemo::AppJumpCallback(const std::optional<Json>& dataDict) {
    if (!dataDict || !dataDict->is_object()) return;
    for (auto it = dataDict->begin(); it != dataDict->end(); ++it)
        AddLog("app jump " + it.key() + " = " + (it.value().is_string() ? it.value().get<std::string>() : engine::dumpJson(it.value())));
}

void HalvexSDKDemo::AttationInfoCallback(const std::optional<AttributionInfo>& info) {
    AddLog("attribution: " + (info ? info->ToJson() : "null"));
}

template <class R>
std::function<void(const std::optional<R>&)> HalvexSDKDemo::success(const char* what) {
    engine::Ref<HalvexSDKDemo> self(this);
    return [self, what](const std::optional<R>& r) {
        if (self) self->AddLog(std::string(what) + " success: " + (r ? loggable(*r) : "null"));
    };
}

std::function<void(const std::optional<State>&)> HalvexSDKDemo::failure(const char* what) {
    engine::Ref<HalvexSDKDemo> self(this);
    return [self, what](const std::optional<State>& s) {
        if (self) self->AddLog(std::string(what) + " failed: " + (s ? MaskedJson::writeRecord(*s) : "null"));
    };
}

// ---------------------------------------------------------------- rows

namespace {
void addRow(std::vector<HalvexSDKDemo::Row>& out, const char* key, std::function<void()> press) {
    out.push_back(HalvexSDKDemo::Row{key, Texts::get(key), std::move(press)});
}
}  // namespace

std::vector<HalvexSDKDemo::Row> HalvexSDKDemo::rows() {
    std::vector<Row> out;
    addSdkRows(out);
    addAdRows(out);
    addLogRows(out);
    addAccountRows(out);
    addStoreRows(out);
    return out;
}

void HalvexSDKDemo::addSdkRows(std::vector<Row>& out) {
    addRow(out, "sdkDemo.launchStore", [this] {
        AddLog("launching the partner app or its store page");
        Json data{{"demo_text", kTestValue}, {"demo_int", 123}, {"demo_float", 123.5f}};
        const int result = sdk() ? sdk()->tryLaunchOrOpenAppStore("com.rollbound.partner", "com.rollbound.partner.Main", data) : -1;
        AddLog("launch result: " + std::to_string(result));
    });
    addRow(out, "sdkDemo.umpParameters", [this] {
        AddLog("reading the consent parameters");
        std::optional<std::string> text = sdk() ? sdk()->GetUMPParameters() : std::nullopt;
        std::optional<Json> map = text ? engine::tryParseJson(*text) : std::nullopt;
        if (!map || !map->is_object()) {
            AddLog("consent parameters: not a JSON map");
            return;
        }
        for (const char* key : kUmpKeys) {
            const bool value = map->contains(key) && (*map)[key].is_boolean() && (*map)[key].get<bool>();
            AddLog(std::string("consent ") + key + ": " + yesNo(value));
        }
    });
    addRow(out, "sdkDemo.privacyRequired", [this] {
        AddLog("asking whether privacy options are required");
        AddLog("privacy options required: " + yesNo(sdk() && sdk()->IsPrivacyOptionsRequired()));
    });
    addRow(out, "sdkDemo.privacyForm", [this] {
        AddLog("showing the privacy options form");
        engine::Ref<HalvexSDKDemo> self(this);
        if (sdk())
            sdk()->ShowPrivacyOptionsForm([self](const std::optional<State>& s) {
                if (!self) return;
                const int code = s ? s->code : 0;
                const std::string msg = s ? s->msg.value_or("") : "";
                self->AddLog((code == 200 ? "privacy form done: " : "privacy form failed: ") + std::to_string(code) + ", " + msg);
            });
    });
    addRow(out, "sdkDemo.debugGeography", [this] {
        AddLog("debug geography set");
        if (sdk()) sdk()->SetDebugGeography(1);
    });
    addRow(out, "sdkDemo.customEvent", [this] {
        AddLog("custom event sent");
        CustomEvent e;
        e.eventName = "demo_custom_event";
        e.partnerParameter = Json{{"demo_partner", kTestValue}};
        e.revenue = Json{{"demo_revenue", 0.1}};
        if (sdk()) sdk()->logThirdEventWithCustomEvent(&e);
    });
}

void HalvexSDKDemo::addAdRows(std::vector<Row>& out) {
    HalvexAds& ads = HalvexAdsHolder::instance();
    if (hasTestWeb) {
        addRow(out, "sdkDemo.webAdReady", [this, &ads] { AddLog("web ad ready: " + yesNo(ads.IsWebAdReady())); });
        addRow(out, "sdkDemo.showWebAd", [this, &ads] {
            AddLog("showing the web ad");
            ads.ShowUrl();
        });
    }
    addRow(out, "sdkDemo.appOpen", [this, &ads] {
        AddLog("showing the app open ad");
        ads.ShowAppOpenWithTimeout(5);
    });
    for (const char* entry : {kSdkDefaultText, kSecondEntry}) {
        const bool first = entry == kSdkDefaultText;
        addRow(out, first ? "sdkDemo.hasReward" : "sdkDemo.hasReward2",
               [this, &ads, entry] { AddLog("has reward: " + yesNo(ads.HasReward(entry))); });
        addRow(out, first ? "sdkDemo.showReward" : "sdkDemo.showReward2", [this, &ads, entry] {
            AddLog("showing a rewarded ad");
            ads.ShowReward(entry);
        });
    }
    for (const char* entry : {kSdkDefaultText, kSecondEntry}) {
        const bool first = entry == kSdkDefaultText;
        addRow(out, first ? "sdkDemo.hasInterstitial" : "sdkDemo.hasInterstitial2",
               [this, &ads, entry] { AddLog("has interstitial: " + yesNo(ads.HasInterstitial(entry)) + " ;"); });
        addRow(out, first ? "sdkDemo.showInterstitial" : "sdkDemo.showInterstitial2", [this, &ads, entry] {
            AddLog("showing an interstitial ad");
            ads.ShowInterstitial(entry);
        });
    }
    addRow(out, "sdkDemo.bannerColor", [this, &ads] {
        AddLog(Texts::get("sdkDemo.bannerColor"));
        ads.SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1.0f);
    });
    struct Banner {
        const char* key;
        BannerPosition pos;
        const char* line;
    };
    for (const Banner& b : {Banner{"sdkDemo.bannerTop", BannerPosition::TOP, "banner at the top"},
                            Banner{"sdkDemo.bannerBottom", BannerPosition::BOTTOM, "banner at the bottom"},
                            Banner{"sdkDemo.bannerSafeTop", BannerPosition::SAFE_TOP, "banner at the top"},
                            Banner{"sdkDemo.bannerSafeBottom", BannerPosition::SAFE_BOTTOM, "banner at the bottom"}})
        addRow(out, b.key, [this, &ads, b] {
            AddLog(b.line);
            ads.ShowOrReShowBanner(b.pos);
        });
    addRow(out, "sdkDemo.hideBanner", [this, &ads] {
        AddLog("banner hidden or removed");
        ads.HideBanner();
    });
    addRow(out, "sdkDemo.removeBanner", [this, &ads] {
        AddLog("banner hidden or removed");
        ads.RemoveBanner();
    });
}

void HalvexSDKDemo::addLogRows(std::vector<Row>& out) {
    addRow(out, "sdkDemo.log", [this] {
        AddLog("event logged");
        if (sdk()) sdk()->Log("demo_event", TextMap{{"demo_key1", "demo_value1"}, {"demo_key2", "demo_value2"}});
    });
    const TextMap three{{"demo_a", kTestValue}, {"demo_b", kTestValue}, {"demo_c", kTestValue}};
    const TextMap six{{"demo_a", kTestValue}, {"demo_b", kTestValue}, {"demo_c", kTestValue},
                      {"demo_d", kTestValue}, {"demo_e", kTestValue}, {"demo_f", kTestValue}};
    TextMap five = three;
    five.insert(five.end(), {{"demo_x", "x"}, {"demo_y", "y"}});
    TextMap sixRevenue = six;
    sixRevenue.emplace_back("revenue", "0.99");  // the key of the custom event's revenue
    struct Logged {
        const char* key;
        TextMap map;
    };
    for (const Logged& l : {Logged{"sdkDemo.logThree", three}, Logged{"sdkDemo.logFive", five}, Logged{"sdkDemo.logSixRevenue", sixRevenue},
                            Logged{"sdkDemo.logSix", six}})
        addRow(out, l.key, [l] {
            if (sdk()) sdk()->Log(Texts::get(l.key), l.map);
        });
    for (int tag = 0; tag < 4; ++tag) {
        static constexpr const char* keys[4] = {"sdkDemo.tagPurchase", "sdkDemo.tagSubscription", "sdkDemo.tagFirstPurchase", "sdkDemo.tagAdRevenue"};
        addRow(out, keys[tag], [tag] {
            CustomEvent e;
            e.eventTag = CustomEvent::kPriceTags[tag];
            Json logs{{"currency", "USD"}, {CustomEvent::kPriceKey, 0.1}, {tag == 3 ? "orderId" : "productId", kTestValue}};
            if (tag == 0) logs["demo_extra"] = kTestValue;
            e.logs = logs;
            if (sdk()) sdk()->logThirdEventWithCustomEvent(&e);
        });
    }
    addRow(out, "sdkDemo.remoteConfig", [this] {
        AddLog("reading the remote configuration");
        std::optional<std::vector<OnlineParamPair>> pairs = sdk() ? sdk()->getRemoteConfigSync() : std::nullopt;
        AddLog(pairs ? "remote configuration pairs: " + std::to_string(pairs->size()) : "no remote configuration");
    });
    addRow(out, "sdkDemo.paySuccess", [this] {
        AddLog("event logged");
        if (!sdk()) return;
        sdk()->LogPaySuccess("google_play", "GPA.demo", kTestItemId, engine::Clock::now(), "0.99", "$0.99", "USD");
        // Only the size: a file's text may hold what the log must not.
        if (engine::FileSystem::exists(kPayRecordFile))
            if (auto bytes = engine::FileSystem::readAllBytes(kPayRecordFile))
                engine::Debug::log("pay record file: " + std::to_string(bytes->size()) + " bytes");
    });
    addRow(out, "sdkDemo.attribution", [this] {
        std::optional<AttributionInfo> info = sdk() ? sdk()->GetAttributionInfo() : std::nullopt;
        AddLog(info ? "attribution: " + info->ToJson() : "no attribution");
    });
    addRow(out, "sdkDemo.loadingStatus", [this] {
        TextMap summary = HalvexAdsHolder::instance().GetLoadingStatusSummary();
        Json map = Json::object();
        for (const auto& [k, v] : summary) map[k] = v;
        AddLog("loading status: " + engine::dumpJson(map));
    });
    addRow(out, "sdkDemo.staticInfo", [this] {
        if (!sdk()) return AddLog("no static info");
        AddLog("static info: " + MaskedJson::writeRecord(sdk()->GetStaticInfo()));
    });
}

void HalvexSDKDemo::addAccountRows(std::vector<Row>& out) {
    HalvexAccount& account = HalvexAccount::instance();
    addRow(out, "sdkDemo.autoLogin", [this, &account] { account.autoLoginAsync(true, success<AutoLoginResult>("auto login"), failure("auto login")); });
    addRow(out, "sdkDemo.checkLogin", [this, &account] { account.checkLoginAsync(success<CheckLoginResult>("check login"), failure("check login")); });
    struct Typed {
        const char* suffix;
        LoginType type;
    };
    const Typed types[3] = {{"Device", LoginType::DEVICE}, {"Facebook", LoginType::FACEBOOK}, {"System", LoginTypeHelper::GetLoginTypeWithSyste()}};
    static constexpr const char* loginKeys[3] = {"sdkDemo.loginDevice", "sdkDemo.loginFacebook", "sdkDemo.loginSystem"};
    static constexpr const char* bindKeys[3] = {"sdkDemo.bindDevice", "sdkDemo.bindFacebook", "sdkDemo.bindSystem"};
    static constexpr const char* unbindKeys[3] = {"sdkDemo.unbindDevice", "sdkDemo.unbindFacebook", "sdkDemo.unbindSystem"};
    for (int i = 0; i < 3; ++i)
        addRow(out, loginKeys[i], [this, &account, t = types[i].type] { account.loginWithTypeAsync(t, success<LoginResult>("login"), failure("login")); });
    for (int i = 0; i < 3; ++i)
        addRow(out, bindKeys[i], [this, &account, t = types[i].type] { account.bindWithTypeAsync(t, success<UserInfoResult>("bind"), failure("bind")); });
    for (int i = 0; i < 3; ++i)
        addRow(out, unbindKeys[i],
               [this, &account, t = types[i].type] { account.unbindWithTypeAsync(t, success<UserInfoResult>("unbind"), failure("unbind")); });
    auto logAccount = [this, &account] { AddLog("game account id: " + std::to_string(account.getGameAccountId())); };
    addRow(out, "sdkDemo.accountId", [this, &account, logAccount] {
        logAccount();
        AddLog("session token length: " + std::to_string(account.getSessionToken().value_or("").size()));
    });
    addRow(out, "sdkDemo.userInfo", [this, &account, logAccount] {
        logAccount();
        account.getUserInfoAsync(success<UserInfoResult>("user info"), failure("user info"));
    });
    addRow(out, "sdkDemo.logout", [&account] { account.Logout(); });
    addRow(out, "sdkDemo.signOut", [this, &account] { account.SignOut(success<SignOutResult>("sign out"), failure("sign out")); });
    addRow(out, "sdkDemo.getBindCode",
           [this, &account] { account.GetBindTransferCode(success<GetBindTransferCodeResult>("bind transfer code"), failure("bind transfer code")); });
    addRow(out, "sdkDemo.generateCode", [this, &account] {
        engine::Ref<HalvexSDKDemo> self(this);
        auto logged = success<GenerateTransferCodeResult>("generate transfer code");
        account.GenerateTransferCode(
            [self, logged](const std::optional<GenerateTransferCodeResult>& r) {
                logged(r);
                if (self && r) self->transferCode = r->transferCode;
            },
            failure("generate transfer code"));
    });
    addRow(out, "sdkDemo.bindCode", [this, &account] {
        if (transferCode) account.BindTransferCode(transferCode, success<BindTransferCodeResult>("bind code"), failure("bind code"));
    });
    addRow(out, "sdkDemo.bindCodeRelogin", [this, &account] {
        if (transferCode) account.BindTransferCodeAndReLogin(transferCode, success<LoginResult>("bind code and login"), failure("bind code and login"));
    });
}

void HalvexSDKDemo::addStoreRows(std::vector<Row>& out) {
    HalvexAccount& account = HalvexAccount::instance();
    addRow(out, "sdkDemo.shopItemsAsync", [this, &account] {
        engine::Ref<HalvexSDKDemo> self(this);
        auto logged = success<ShopItemResult>("shop items");
        account.getShopItemsAsync(
            [self, logged](const std::optional<ShopItemResult>& r) {
                logged(r);
                if (self && r) self->shopItemResult = r;
            },
            failure("shop items"));
    });
    addRow(out, "sdkDemo.shopItems", [this, &account] {
        std::optional<ShopItemResult> items = account.getShopItems();
        if (!items) return AddLog("no shop items");
        AddLog("shop items: " + MaskedJson::writeRecord(*items));
        shopItemResult = items;
    });
    if (shopItemResult)
        for (const ShopItem& item : shopItemResult->items) {
            const std::string itemId = item.itemId.value_or("");
            Row row{"sdkDemo.item",
                    Texts::get("sdkDemo.item") + itemId + Texts::get("sdkDemo.itemSeparator") + item.formattedPrice.value_or(""),
                    [this, &account, itemId] {
                        account.startPaymentWithEnvIdAndExtraInfo(itemId, newUuid(), std::string(kSdkDefaultText),
                                                                  TextMap{{"demo_extra", kTestValue}}, success<StartPaymentResult>("payment"),
                                                                  failure("payment"));
                    }};
            out.push_back(std::move(row));
        }
    addRow(out, "sdkDemo.oneStepPay", [this, &account] {
        account.oneStepPay(kTestItemId, std::string(kSdkDefaultText), success<StartPaymentResult>("one step pay"), failure("one step pay"));
    });
    addRow(out, "sdkDemo.subscriptions",
           [this, &account] { account.querySubscriptionAsync(success<SubscriptionData>("subscriptions"), failure("subscriptions")); });
    addRow(out, "sdkDemo.oneTimeItems",
           [this, &account] { account.queryOneTimeItemAsync(success<OneTimeItemList>("one-time items"), failure("one-time items")); });
    addRow(out, "sdkDemo.restore", [this, &account] {
        AddLog("restoring purchases");
        account.restorePurchases();
    });
    addRow(out, "sdkDemo.restoreCallback", [this, &account] {
        AddLog("restoring purchases with an answer");
        engine::Ref<HalvexSDKDemo> self(this);
        account.restorePurchasesWithCallback(
            [self](const std::string& text) {
                if (self) self->AddLog("restore success: " + text);
            },
            [self](const std::string& text) {
                if (self) self->AddLog("restore failed: " + text);
            });
    });
    addRow(out, "sdkDemo.sharePage", [this] {
        AddLog(Texts::get("sdkDemo.sharePage"));
        engine::Ref<HalvexSDKDemo> self(this);
        if (sdk())
            sdk()->shareFacebook(kSharePage, {}, [self](const std::string&) {
                if (self) self->AddLog("shared");
            }, failure("share"));
    });
    addRow(out, "sdkDemo.shareImage", [this] {
        std::vector<std::uint8_t> image = engine::Base64::decode(kShareImage).value_or(std::vector<std::uint8_t>{});
        AddLog("sharing an image: " + std::to_string(image.size()) + " bytes | " + std::to_string(std::string_view(kShareImage).size()));
        engine::Ref<HalvexSDKDemo> self(this);
        if (sdk())
            sdk()->shareFacebook("", image, [self](const std::string&) {
                if (self) self->AddLog("shared");
            }, failure("share"));
    });
}

bool HalvexSDKDemo::press(std::string_view key) {
    for (Row& row : rows())
        if (row.key == key) {
            row.press();
            return true;
        }
    return false;
}

int HalvexSDKDemo::rowTop(int index) const {
    return engine::Screen::height() / 4 + buttonHeight + 15 + index * (buttonHeight + 10);
}

}  // namespace game
