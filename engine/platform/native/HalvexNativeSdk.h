#pragma once
// The maker's SDK library as this host provides it: the native class with the static methods the game
// calls, the host activity class, and answers sent as named-object messages to the game's receiver, as
// the phone's library sends them (account, store and start-up answers from the worker thread, ad events
// and the remote configuration on the main thread, from the runtime's tick).
//
// Scripted: each request takes its next scripted answer (success, failure with its state, no answer, a
// duplicate answer, each after a delay), then answers success; any message can be injected raw; queries
// can be given a fixed answer, and any method a native exception. Persistent: unconsumed purchases, owned
// one-time items and subscriptions live in their own file in the data folder, beside the preference
// store, and are reported again after start-up, as a phone's store does after a restart. Defaults play
// offline: start-up succeeds, ads are always ready, the catalogue is the app's store listing
// (assets/native/store_catalogue.json), sign-in is as a guest.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/platform/native/NativeRuntime.h"
#include "engine/platform/native/NativeValue.h"

namespace engine::native {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HalvexNativeSdk {
public:
    static constexpr const char* kClassName = "com.halvex.sdk.HalvexNative";
    static constexpr const char* kActivityClassName = "rollbound.host.GameActivity";
    static constexpr const char* kActivityField = "hostActivity";
    static constexpr const char* kReceiverObject = "HalvexSDKCallback";
    static constexpr const char* kStateFile = "halvex_store.json";
    static constexpr const char* kConsumable = "consumable";
    static constexpr const char* kOneTime = "non_consumable";
    static constexpr const char* kSubscription = "subscription";
    static constexpr const char* kDefaultEntry = "DefaultValue";

    struct Answer {
        enum class Kind { Success, Failure, Silent, Duplicate };
        Kind kind = Kind::Success;
        int code = 0;
        std::string msg;
        double delay = 0;
        static Answer success(double delay = 0) { return {Kind::Success, 0, {}, delay}; }
        static Answer failure(int code, std::string msg, double delay = 0) { return {Kind::Failure, code, std::move(msg), delay}; }
        static Answer silent() { return {Kind::Silent, 0, {}, 0}; }
        static Answer duplicate(double delay = 0) { return {Kind::Duplicate, 0, {}, delay}; }
    };

    // How a shown ad ends. RewardAfterClose sends the reward message `gap` seconds after the close.
    struct AdOutcome {
        enum class Kind { Completed, ClosedEarly, RewardAfterClose, Fail };
        Kind kind = Kind::Completed;
        double gap = 0;
    };

    // How a payment ends for the player (the store sheet's Buy or Cancel, or a store error).
    enum class PaymentChoice { Buy, Cancel };

    // What a windowed host shows for an ad or a payment; it calls `finish` once, with the player's choice.
    struct Sheet {
        enum class Kind { Rewarded, Interstitial, AppOpen, Banner, Payment };
        Kind kind;
        std::string itemId, formattedPrice;
        int bannerPosition = 0;
    };
    using Presenter = std::function<void(const Sheet&, std::function<void(bool completed)> finish)>;

    explicit HalvexNativeSdk(NativeRuntime& runtime);
    ~HalvexNativeSdk();

    // --- scripts
    void script(const std::string& request, std::vector<Answer> answers);
    void scriptAd(AdOutcome outcome) { adOutcomes_.push_back(outcome); }
    void setAdReady(bool ready) { adsReady_ = ready; }
    void scriptPayment(PaymentChoice choice) { paymentChoices_.push_back(choice); }
    // A query answers this value instead of its own until cleared.
    void setQueryAnswer(const std::string& method, NativeValue value) { queryAnswers_[method] = std::move(value); }
    void clearQueryAnswer(const std::string& method) { queryAnswers_.erase(method); }
    // The next call of `method` throws on the native side.
    void throwOnNextCall(const std::string& method, std::string what) { throwing_[method] = std::move(what); }
    // A windowed host shows sheets (HalvexSheetWindow) unless a presenter is set; headless, without one,
    // outcomes come from the scripts at once.
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // --- raw injection of any message to the receiver object
    void inject(const std::string& method, const std::string& payload, NativeRuntime::Thread thread = NativeRuntime::Thread::Worker,
                double delay = 0);

    // The app's store listing: a list of items, each with a unique "itemId", an "itemType" (consumable,
    // non_consumable or subscription), a "price" text such as "4.99" (below a million, two decimals at
    // most), a "currency" and a "formattedPrice", all non-empty texts. A missing file is an empty listing;
    // any other fault throws CatalogueError naming the item and the field.
    static std::filesystem::path catalogueFile();
    static Json readCatalogue(const std::filesystem::path& file);

    // --- state
    bool started() const { return started_; }
    const Json& catalogue() const { return catalogue_; }
    std::vector<Json> unconsumed() const { return unconsumed_; }
    std::vector<Json> oneTimeItems() const { return oneTime_; }
    std::vector<Json> subscriptions() const { return subscriptions_; }
    std::vector<std::int64_t> consumedOrders() const { return consumed_; }

private:
    using Body = std::function<NativeValue(const NativeArgs&)>;
    void define(const std::string& method, Body body);
    void defineRequest(const std::string& method, const std::string& successMessage, const std::string& failMessage,
                       std::function<std::optional<Json>(const NativeArgs&)> successPayload);
    void answer(const std::string& request, const std::string& successMessage, const std::string& failMessage,
                std::function<std::optional<Json>()> successPayload);
    void queued(const std::string& method, const Json& payload, double delay = 0);
    void queuedText(const std::string& method, const std::string& payload, double delay = 0);
    void immediate(const std::string& method, const std::string& payload, double delay = 0);
    Answer nextAnswer(const std::string& request);
    Presenter activePresenter() const;

    void defineStartUp();
    void defineQueries();
    void defineAccount();
    void defineStore();
    void defineAds();
    void defineConsentAndSharing();

    void startLibrary(const std::string& config);
    void reportOwned(double delay);
    void showRewarded(const std::string& entry);
    void showInterstitial(const std::string& entry);
    void finishRewarded(bool completed);
    void completePayment(const Json& item, const std::string& cpOrderId, double delay);
    std::optional<Json> catalogueItem(const std::string& itemId) const;

    Json loginResult() const;
    Json userInfo() const;
    static Json adInfo(const std::string& unitId);
    std::int64_t nowMillis() const;

    void loadState();
    void saveState() const;

    NativeRuntime& runtime_;
    std::map<std::string, std::deque<Answer>> scripts_;
    std::deque<AdOutcome> adOutcomes_;
    std::deque<PaymentChoice> paymentChoices_;
    std::map<std::string, NativeValue> queryAnswers_;
    std::map<std::string, std::string> throwing_;
    Presenter presenter_;

    NativeObjectId activity_;
    bool activitySet_ = false;
    bool started_ = false;
    bool adsReady_ = true;
    bool webEvents_ = false;
    bool loggedIn_ = false;
    std::int64_t accountId_ = 100000000001;
    std::string sessionToken_ = "guest-7f3a91c2d4e65b08";
    std::set<std::string> transferCodes_;
    int nextTransferCode_ = 0;

    Json catalogue_;
    std::vector<Json> unconsumed_, oneTime_, subscriptions_;
    std::vector<std::int64_t> consumed_;
    std::int64_t nextOrderId_ = 9007199254740993;  // above 2^53: the ids need every digit
    bool stateLoaded_ = false;
};

}  // namespace engine::native
