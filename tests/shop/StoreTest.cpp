// The store road: IapHelper.buyProduct, the store client, the simulated store, and the one granting call,
// across payments, reports and restarts.
#include <filesystem>
#include <stdexcept>

#include "engine/platform/Json.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapHelper.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

using Answer = engine::native::HalvexNativeSdk::Answer;
using Choice = engine::native::HalvexNativeSdk::PaymentChoice;
using Strings = std::vector<std::string>;

// Runs purchases against the simulated store over one or more launches. The fixture outlives a
// restart, so grants, grantResult and onGrant carry over from launch to launch, while store has to
// be taken anew by launch each time.
class StoreTest : public ShopFixture {
protected:
    // One launch: the store client made with the first scene, then the SDK; granting answers grantResult.
    void launch() {
        store = engine::GameObject::create("Store")->addComponent<CpsIap>();
        // The granting call is set before startShop because orders left over from an earlier
        // launch are reported again once the shop starts. Recording comes before onGrant, so a
        // grant that throws has still been noted.
        IapHelper::setGrantingCall([this](const PaidOrder& order) {
            grants.push_back(enumName(order.packageType));
            if (onGrant) onGrant();
            return grantResult;
        });
        startShop();
        settle();
    }
    // Ends one launch and begins the next without clearing saved data or the store's state, which
    // is how unfinished orders come to be reported again.
    void relaunch() {
        restart();
        launch();
    }
    // Four frames are enough for a payment to be reported, granted and consumed; the duplicate
    // report script relies on this when it reads the consumed order straight after buy.
    void settle() { step(4); }
    void buy(PackageType type) {
        IapHelper::buyProduct(type);
        settle();
    }
    std::vector<std::int64_t> granted() {
        std::vector<std::int64_t> out;
        for (std::int64_t order : native().consumedOrders())
            if (IapHelper::getPaidOrderState(order) == PaidOrderState::Granted) out.push_back(order);
        return out;
    }

    CpsIap* store = nullptr;
    Strings grants;
    // False makes the granting call refuse. The call is still recorded in grants, so an order
    // refused once and accepted later appears there twice.
    bool grantResult = true;
    std::function<void()> onGrant;  // what the grant writes, after it is recorded
};

// Each script, from a fresh player: what was granted (once each), the purchase events, what the store
// still holds unconsumed and what it consumed.
TEST_F(StoreTest, PurchaseScripts) {
    struct Case {
        const char* name;
        std::function<void()> script;
        Strings grants;
        // Successes are written with the package type and failures with the store's product id,
        // hence the two spellings in the expected lists.
        Strings events;  // of the last launch
        std::size_t unconsumed;
        std::size_t consumed;
    };
    const std::vector<Case> cases = {
        {"success", [this] { buy(PackageType::Diamond1); }, {"Diamond1"}, {"Success Diamond1"}, 0, 1},
        {"cancel",
         [this] {
             // Scripted answers must be set before the purchase they are meant for, since buy
             // starts the payment and steps through its result.
             native().scriptPayment(Choice::Cancel);
             buy(PackageType::Diamond1);
         },
         {}, {"Failed rollbound.diamond1"}, 0, 0},
        {"store failure",
         [this] {
             native().script("startPayment", {Answer::failure(6, "declined")});
             buy(PackageType::Diamond2);
         },
         {}, {"Failed rollbound.diamond2"}, 0, 0},
        {"duplicate report",
         [this] {
             buy(PackageType::StarterPack);
             const std::int64_t order = native().consumedOrders().at(0);
             const std::string item = R"({"gameOrderId":)" + std::to_string(order) + R"(,"itemId":"rollbound.starterpack","status":1})";
             // The report names an order that is already granted and consumed, and names it twice
             // in one list. The expected single StarterPack grant and single event show that
             // neither copy counts as a new order.
             native().inject("getPurchaseItems", R"({"unconsumeItems":[)" + item + "," + item + "]}");
             settle();
         },
         {"StarterPack"}, {"Success StarterPack"}, 0, 1},
        {"killed between payment and report",
         [this] {
             IapHelper::buyProduct(PackageType::Diamond3);  // paid at the store; the world ends before the report
             relaunch();
         },
         {"Diamond3"}, {"Success Diamond3"}, 0, 1},
        {"killed between grant and consumption",
         [this] {
             // The throw comes after the grant was recorded but before the order was consumed, so
             // the store still holds it. The next launch consumes it without granting again, which
             // is why that launch has no purchase events.
             native().throwOnNextCall("consumeItem", "process killed");
             buy(PackageType::Diamond1);
             relaunch();
         },
         {"Diamond1"}, {}, 0, 1},
        {"restart with an unconsumed item the grant refused",
         [this] {
             // The refused order stays unconsumed at the store. The next launch offers it again,
             // so HeartBundle is recorded twice although only the second call accepted it.
             grantResult = false;
             buy(PackageType::HeartBundle);
             grantResult = true;
             relaunch();
         },
         {"HeartBundle", "HeartBundle"}, {"Success HeartBundle"}, 0, 1},
        {"a second purchase before the first is confirmed",
         [this] {
             IapHelper::buyProduct(PackageType::Diamond1);
             IapHelper::buyProduct(PackageType::Diamond2);
             settle();
         },
         // The first report holds only the first order, which ends the second payment; its own order,
         // reported next, is granted all the same.
         {"Diamond1", "Diamond2"}, {"Success Diamond1", "Failed rollbound.diamond2", "Success Diamond2"}, 0, 2},
        // Reports that do not confirm the product being bought end its payment.
        {"an empty report while a payment waits",
         [this] {
             // A silent answer leaves the payment waiting, so the report injected afterwards is
             // what ends it.
             native().script("startPayment", {Answer::silent()});
             buy(PackageType::Diamond1);
             native().inject("getPurchaseItems", R"({"unconsumeItems":[]})");
         },
         {}, {"Failed rollbound.diamond1"}, 0, 0},
        {"a report without its record while a payment waits",
         [this] {
             native().script("startPayment", {Answer::silent()});
             buy(PackageType::Diamond1);
             native().inject("getPurchaseItems", "");
         },
         {}, {"Failed rollbound.diamond1"}, 0, 0},
        {"another product's report while a payment waits",
         [this] {
             native().script("startPayment", {Answer::silent()});
             buy(PackageType::Diamond1);
             // Order 55 comes from the injected report alone and was not paid at the simulated
             // store. It is granted as Diamond2, yet the consumed count stays 0, and the waiting
             // Diamond1 payment ends as failed.
             native().inject("getPurchaseItems", R"({"unconsumeItems":[{"gameOrderId":55,"itemId":"rollbound.diamond2","status":1}]})");
         },
         {"Diamond2"}, {"Success Diamond2", "Failed rollbound.diamond1"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::PlayerPrefs::deleteAll();
        // The simulated store keeps its state in a file apart from PlayerPrefs, so a fresh player
        // needs both cleared, and cleared before launch starts the SDK.
        std::filesystem::remove(std::filesystem::path(engine::Application::persistentDataPath()) /
                                engine::native::HalvexNativeSdk::kStateFile);
        // Both belong to the fixture and survive the restart, so what the previous script left in
        // them has to be reset here.
        grants.clear();
        grantResult = true;
        launch();
        c.script();
        settle();
        // Showing and hiding events are left out, as the scripts speak of purchases only.
        // Searching backwards from position 0 can match at the very start alone, which makes it a
        // prefix test.
        Strings events;
        for (const std::string& e : recorder->events)
            if (e.rfind("Show", 0) != 0 && e.rfind("Hide", 0) != 0) events.push_back(e);
        EXPECT_EQ(grants, c.grants);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(native().unconsumed().size(), c.unconsumed);
        EXPECT_EQ(native().consumedOrders().size(), c.consumed);
        for (std::int64_t order : native().consumedOrders())
            EXPECT_EQ(IapHelper::getPaidOrderState(order), PaidOrderState::Granted) << "consumed only once granted";
        EXPECT_FALSE(store->purchasingPid) << "no payment left waiting";

        // One more launch grants nothing again.
        const std::size_t before = grants.size();
        // Whatever the script left behind, even an order seen only in a report, gets another
        // launch in which it could wrongly be granted again.
        relaunch();
        EXPECT_EQ(grants.size(), before) << "nothing is granted twice";
    }
}

TEST_F(StoreTest, WithNoGrantingCallAnOrderWaitsRecorded) {
    launch();
    // Taken away after launch has set it, so the running client has nobody to hand the order to.
    // The order is recorded as Paid and stays unconsumed until relaunch sets the call again and it
    // is granted.
    IapHelper::setGrantingCall(nullptr);
    buy(PackageType::Diamond4);
    ASSERT_EQ(native().unconsumed().size(), 1u);
    const std::int64_t order = native().unconsumed()[0].value("gameOrderId", std::int64_t{0});
    EXPECT_EQ(IapHelper::getPaidOrderState(order), PaidOrderState::Paid);
    EXPECT_TRUE(native().consumedOrders().empty());
    relaunch();
    EXPECT_EQ(grants, Strings{"Diamond4"});
    EXPECT_EQ(IapHelper::getPaidOrderState(order), PaidOrderState::Granted);
    EXPECT_TRUE(native().unconsumed().empty());
}

// A kill during the grant: the saved store is what the disk held at that moment (reopened, unsaved writes
// gone), and the next launch hears of the order again. The contents must be on disk exactly once.
TEST_F(StoreTest, AKillDuringTheGrantGrantsTheOrderOnceAcrossTheRestart) {
    struct Case {
        const char* name;
        // If true, the next launch must not add the contents again, giving 10 and not 20. If
        // false, it must add them, giving 10 and not 0.
        bool killAfterContentsSaved;
    };
    const std::vector<Case> cases = {
        {"killed after the grant saved the contents", true},
        {"killed before the grant saved anything", false},
    };
    const std::string file = (std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.db").string();
    // Adds to the stored amount instead of setting it, so a doubled grant shows as 20 and a lost
    // one as 0.
    const auto addGems = [] {
        engine::PlayerPrefs::setInt("test.gems", engine::PlayerPrefs::getInt("test.gems") + 10);
        engine::PlayerPrefs::save();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        std::filesystem::remove(std::filesystem::path(engine::Application::persistentDataPath()) /
                                engine::native::HalvexNativeSdk::kStateFile);
        engine::PlayerPrefs::open(file);
        engine::PlayerPrefs::deleteAll();
        // The wipe has to reach the disk: the reopening inside onGrant would otherwise bring back
        // the gems saved by the previous round.
        engine::PlayerPrefs::save();
        bool killed = false;
        // Acts out the kill in order: the contents are saved or not, the store is reopened so that
        // unsaved writes are lost, and the throw leaves the granting call without an answer,
        // neither accepted nor refused.
        onGrant = [&] {
            if (c.killAfterContentsSaved) addGems();
            killed = true;
            engine::PlayerPrefs::open(file);  // what the disk holds now is all a restart finds
            throw std::runtime_error("killed");
        };
        launch();
        buy(PackageType::Diamond1);
        ASSERT_TRUE(killed);
        // Swapped before relaunch, as the old call would kill the second launch too. From here a
        // grant adds its 10 gems normally.
        onGrant = addGems;
        relaunch();
        // Reopened once more so that the amount is read from disk, not from writes still waiting
        // to be saved.
        engine::PlayerPrefs::open(file);
        EXPECT_EQ(engine::PlayerPrefs::getInt("test.gems"), 10);
        ASSERT_EQ(native().consumedOrders().size(), 1u);
        EXPECT_EQ(IapHelper::getPaidOrderState(native().consumedOrders()[0]), PaidOrderState::Granted);
        onGrant = nullptr;
        // Leaves the file, so what follows works in memory; the next round opens the file again
        // itself.
        engine::PlayerPrefs::openInMemory();
    }
}

TEST_F(StoreTest, AnOrderForAnUnknownProductIsKeptAtTheStore) {
    launch();
    // Errors from the launch are dropped, so the one counted below belongs to the unknown product.
    // Its order is neither granted nor consumed.
    errors.clear();
    native().inject("getPurchaseItems", R"({"unconsumeItems":[{"gameOrderId":77,"itemId":"rollbound.unknown","status":1}]})");
    settle();
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(native().consumedOrders().empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StoreTest, CatalogueKindsAndPrices) {
    launch();
    EXPECT_TRUE(store->isConsumableProduct(std::string("rollbound.diamond1"))) << "before the catalogue, all consumable";
    EXPECT_FALSE(store->isOneTimeProduct(std::string("rollbound.removeads")));
    EXPECT_EQ(IapHelper::getFormattedLocalizedPrice(PackageType::Diamond2), "$4.99") << "fallback from the design data";
    // The catalogue is not there yet after launch's few frames. It is asked for after the start
    // delay, and the extra half second leaves time for the answer.
    stepSeconds(CpsIap::kStartDelaySeconds + 0.5);
    ASSERT_TRUE(store->shopItems);
    EXPECT_TRUE(store->isOneTimeProduct(std::string("rollbound.removeads")));
    EXPECT_FALSE(store->isConsumableProduct(std::string("rollbound.removeads")));
    EXPECT_FALSE(store->isConsumableProduct(std::string("Rollbound.diamond1"))) << "ids match exactly";
    // A missing id is answered with false, even though the catalogue is loaded by now.
    EXPECT_FALSE(store->isConsumableProduct(std::nullopt));
    EXPECT_EQ(IapHelper::getFormattedLocalizedPrice(PackageType::Diamond2), "$4.99");
    EXPECT_EQ(IapHelper::getFormattedLocalizedPrice(PackageType::None), engine::Texts::get(IapHelper::kNoPriceText));
    // So far the design data and the store both gave $4.99, which cannot show where the price came
    // from. A single item with a different label tells the two sources apart.
    store->shopItems->clear();
    store->shopItems->push_back(ShopItem{std::string("rollbound.diamond2"), std::string("consumable"), {}, {}, std::string("4,99 EUR")});
    EXPECT_EQ(IapHelper::getFormattedLocalizedPrice(PackageType::Diamond2), "4,99 EUR") << "the store's own label";
    store->shopItems->front().formattedPrice = "";
    EXPECT_EQ(IapHelper::getFormattedLocalizedPrice(PackageType::Diamond2), "$4.99");
}

TEST_F(StoreTest, RecordsAndFlags) {
    launch();
    EXPECT_EQ(IapHelper::getCachedPurchasingGood().packageType, PackageType::None);
    // The saved number packs three values in pairs of digits: in 120508 the last pair, 08, is
    // Diamond1, the middle pair is extraLow 5 and the leading pair is extraHigh 12.
    engine::PlayerPrefs::setInt(std::string(IapHelper::kPurchasingGoodKey), 120508);
    const PurchasingGoodCache good = IapHelper::getCachedPurchasingGood();
    EXPECT_EQ(good.packageType, PackageType::Diamond1);
    EXPECT_EQ(good.extraLow, 5);
    EXPECT_EQ(good.extraHigh, 12);

    IapHelper::buyProduct(PackageType::Diamond1);
    // No frames are stepped between the two calls, so the cached good is written when a purchase
    // starts, not when it is confirmed, and the later one replaces the earlier.
    IapHelper::buyProduct(PackageType::Diamond3);
    EXPECT_EQ(IapHelper::getCachedPurchasingGood().packageType, PackageType::Diamond3);
    IapHelper::buyProduct(PackageType::Stamina);  // no product id: nothing is written
    EXPECT_EQ(IapHelper::getCachedPurchasingGood().packageType, PackageType::Diamond3);

    // The first increase returns 1, so the purchases merely started above have not been counted.
    // Counts are kept per package: Diamond2 stays at 0.
    EXPECT_EQ(IapHelper::increasePurchasedCount(PackageType::Diamond1), 1);
    EXPECT_EQ(IapHelper::increasePurchasedCount(PackageType::Diamond1), 2);
    EXPECT_EQ(IapHelper::getPurchasedCount(PackageType::Diamond2), 0);
    IapHelper::setLastDayPurchasedPackage(20260601, PackageType::Diamond1);
    EXPECT_EQ(IapHelper::getLastDayPurchasedPackage(PackageType::Diamond1), 20260601);

    int changes = 0;
    // Listens while enabled and stops when disabled, so no event reaches it afterwards. The
    // counter's address is filled in after addComponent returns, which is why onEnable does not
    // touch it.
    struct Listener : engine::Behaviour, IEventListener<SubscriptionChangedEvent> {
        int* changes = nullptr;
        void onEnable() override { EventRegister::StartEventListener<SubscriptionChangedEvent>(this); }
        void onDisable() override { EventRegister::StopEventListener<SubscriptionChangedEvent>(this); }
        void OnEvent(SubscriptionChangedEvent) override { ++*changes; }
    };
    engine::GameObject::create("L")->addComponent<Listener>()->changes = &changes;
    IapHelper::setPurchasedSubscription("sub", false);
    EXPECT_EQ(changes, 0) << "the same value raises nothing";
    // Off to on and back to off are two real changes, so exactly two events are expected.
    IapHelper::setPurchasedSubscription("sub", true);
    IapHelper::setPurchasedSubscription("sub", false);
    EXPECT_EQ(changes, 2);

    EXPECT_FALSE(IapHelper::isAdsFree());
    bool premium = true;
    // The membership is asked through a function that reads premium at the time of the call, so
    // changing the variable alone switches ads off and on again. The purchase that follows must
    // give the same freedom with premium still false.
    MembershipHelper::setMemberships({{std::string(IapHelper::kAdFreeMembership), 0, [&] { return premium; }}});
    EXPECT_TRUE(IapHelper::isAdsFree()) << "a premium member sees no ads";
    premium = false;
    EXPECT_FALSE(IapHelper::isAdsFree());
    IapHelper::setPurchasedAdFree();
    EXPECT_TRUE(IapHelper::isAdsFree());
    // The flag is read back by init after a restart, without launching the shop, so it can only
    // come from saved data.
    restart();
    IapHelper::init();
    EXPECT_TRUE(IapHelper::isPurchasedNoAds()) << "saved";
}

TEST_F(StoreTest, RestoreSucceedsOnlyOnceTheStoreHasAnswered) {
    launch();
    // This answer arrives before anyone asks to restore. It must not complete the later request,
    // whose callback stays uncalled until frames have passed and the store has answered anew.
    native().inject("getOneTimeItems", R"({"oneTimeItems":[]})");
    settle();
    std::vector<bool> answers;
    IapHelper::restorePurchases([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    settle();
    settle();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // A failed query still calls back, with false, so the caller can stop waiting. The earlier
    // true stays first in the list.
    native().script("queryOneTimeItemAsync", {Answer::failure(7, "offline")});
    IapHelper::restorePurchases([&](bool ok) { answers.push_back(ok); });
    settle();
    settle();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    // With a silent store the callback is not called at all during three seconds, so the list
    // keeps its two earlier answers.
    native().script("queryOneTimeItemAsync", {Answer::silent()});
    IapHelper::restorePurchases([&](bool ok) { answers.push_back(ok); });
    stepSeconds(3);
    EXPECT_EQ(answers.size(), 2u) << "no answer, no success";
}

TEST_F(StoreTest, OneTimeItemsAreRememberedEveryLaunch) {
    launch();
    // No purchase is made in this launch: the store's report of owned items is enough to set the
    // flag, and the granting call is not involved.
    native().inject("getOneTimeItems", R"({"oneTimeItems":[{"itemId":"rollbound.removeads"}]})");
    settle();
    EXPECT_TRUE(IapHelper::isOneTimeProductPurchased("rollbound.removeads"));
    EXPECT_TRUE(grants.empty()) << "one-time items are flags, never orders";
}

}  // namespace
}  // namespace game::testing
