// The shop's limited rows (free once, interval, relic keys, store limits), its chests and reward icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/shop/offers/ILvPassReward.h"
#include "src/shop/rows/ItemPackagageNonIapFreeOnce.h"
#include "src/shop/rows/ItemPackageIapDailyLimit.h"
#include "src/shop/rows/ItemPackageNidlFreeOnce.h"
#include "src/shop/rows/ItemPackageNonIapArtifact.h"
#include "src/shop/rows/ItemPackageNonIapTimedInterval.h"
#include "src/shop/rows/ItemResourceHeroFragment.h"
#include "src/shop/rows/ItemResourceEquipmentEnhancementStone.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/shop/rows/ItemShopChest.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/IapPurchaseLimits.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "tests/shop/ShopWindowsFixture.h"

namespace game::testing {
namespace {

// Sets up single shop rows, or the whole chests section, on canvases of their own and plays them
// with the clock, the ads and the balances set by the test. A row made by row() sleeps until its
// fields are filled in and wake() switches it on, so its start sees the final settings. The tests
// then click and compare three things: what was paid, what TimedRewardLimits says is left, and
// which toast or window came up. closeLists and closeChests clear the windows between clicks.
class ShopRows : public ShopWindows {
protected:
    // The caller sets the counter, the price and other fields after this and before wake(). Set
    // later, they could be missed by a row that has already started. The name goes into the canvas
    // name too, which keeps several rows of one test apart.
    template <class Row>
    Row* row(PackageType type, const std::string& name) {
        engine::GameObject* canvas = scenekit::localCanvas("RowCanvas" + name, 0);
        engine::GameObject* go = engine::GameObject::createUi(name, canvas->transform());
        // Laid out before it wakes, as a template's rows are.
        go->setActive(false);
        auto* r = go->addComponent<Row>();
        r->packageType = type;
        return r;
    }
    static void wake(engine::Behaviour* r) { r->gameObject()->setActive(true); }
    static PackagePricing diamonds(int price) { return PackagePricing(CurrencyType::Diamond, price, ""); }
    void closeLists() { closeAll("PopupListPackageReward"); }
    // Opening chests takes time and may bring several windows one after the other, so both kinds
    // are closed in each of six rounds, three seconds apart.
    void closeChests() {
        for (int i = 0; i < 6; ++i) {
            stepSeconds(3);
            closeAll("PopupListPackageReward");
            closeAll("PopupOpenChest");
        }
    }
};

TEST_F(ShopRows, AFreeOnceRowGivesTheFirstOfTheDayAndChargesTheRest) {
    DiamondResource::setValue(1000, true);
    auto* r = row<ItemPackagageNonIapFreeOnce>(PackageType::NormalChest, "FreeOnce");
    // The counter is chosen by this field and not by the package: a NormalChest row here uses up
    // the daily claim of SpecialChestAdFree.
    r->timedRewardId = TimedRewardId::SpecialChestAdFree;
    // Puts a price of 90 diamonds in place of the package's own, so the sums below do not depend
    // on the design data.
    r->overridePricing = true;
    r->newPricing = diamonds(90);
    wake(r);
    step(2);
    EXPECT_TRUE(r->hasNotification());
    struct Case {
        int diamondsAfter;
        bool dotAfter;
    };
    // From 1000 diamonds the first click is free and leaves 1000, the second leaves 910 and the
    // third 820. The dot stands for the free claim, so it is gone from the first click on.
    for (const Case c : {Case{1000, false}, Case{910, false}, Case{820, false}}) {
        r->onClick();
        closeChests();
        EXPECT_EQ(DiamondResource::value(), c.diamondsAfter);
        r->refreshNotification();
        EXPECT_EQ(r->hasNotification(), c.dotAfter);
    }
    setNow(2026, 3, 11);
    // The clock has moved, but the row is asked to look again before its dot is read.
    r->refreshNotification();
    EXPECT_TRUE(r->hasNotification()) << "a new day brings the free claim back";
}

TEST_F(ShopRows, ADailyLimitRowWithAFreeFirstSellsTwoMoreThenStops) {
    DiamondResource::setValue(10'000, true);
    auto* r = row<ItemPackageNidlFreeOnce>(PackageType::Gold1, "NidlFreeOnce");
    r->timedRewardId = TimedRewardId::Gold1;
    wake(r);
    step(2);
    const int price = ProductPackageHelper::getPackageAsset(PackageType::Gold1)->packagePricing.price;
    // The test never sets stepLimit: the row took it up when it woke. The table below is written
    // for exactly three a day, so another limit ends the test here.
    ASSERT_EQ(r->stepLimit, 3);
    // The total paid after each click: the first is free, the next two cost the price each, and
    // the fourth is refused and adds nothing.
    const int paid[] = {0, price, 2 * price, 2 * price};
    for (int i = 0; i < 4; ++i) {
        Toast::clearRecent();
        r->onClick();
        closeLists();
        EXPECT_EQ(DiamondResource::value(), 10'000 - paid[i]) << i;
        // The free claim uses a step like a paid one, so 2, 1 and 0 are left after three clicks.
        // For the refused fourth, 2 - 3 would give -1, hence the floor at 0.
        EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Gold1, false).availableCount, std::max(0, 2 - i)) << i;
        EXPECT_EQ(toasted(ItemPackageNonIapDailyLimit::kLimitReachedToast), i == 3) << i;
    }
}

TEST_F(ShopRows, AStoreRowWithADailyLimitCountsItsOwnPurchasesEvenWhileHidden) {
    auto* r = row<ItemPackageIapDailyLimit>(PackageType::Diamond2, "IapLimit");
    // A counter that does not go with Diamond2 by name, so the row must use the one it is given.
    r->timedRewardId = TimedRewardId::Gold2;
    r->textLimit = r->gameObject()->addComponent<engine::Text>();
    wake(r);
    step(2);
    const int limit = r->stepLimit;
    ASSERT_GT(limit, 0);
    // Another product's purchase leaves the count alone.
    IapHelper::buyProduct(PackageType::Diamond1);
    stepSeconds(2);
    closeLists();
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Gold2, false).availableCount, limit);
    // The row is inactive when the store answers, yet the purchase must still use a step.
    r->gameObject()->setActive(false);
    IapHelper::buyProduct(PackageType::Diamond2);
    stepSeconds(2);
    closeLists();
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Gold2, false).availableCount, limit - 1);
    r->gameObject()->setActive(true);
    step();
    // Once the row is shown again, its text must carry the number that changed while it was
    // hidden.
    EXPECT_NE(r->textLimit->text().find(std::to_string(limit - 1)), std::string::npos);
    // Starts at 1 because the purchase made while the row was hidden already used a step. With a
    // limit of 3 this presses twice more and leaves none.
    for (int i = 1; i < limit; ++i) {
        r->onClickButtonPurchase();
        stepSeconds(2);
        closeLists();
    }
    const auto orders = native().consumedOrders().size();
    Toast::clearRecent();
    r->onClickButtonPurchase();
    stepSeconds(2);
    EXPECT_EQ(native().consumedOrders().size(), orders) << "none left today: the store is not asked";
    EXPECT_TRUE(toasted(ItemPackageIapDailyLimit::kLimitReachedToast));
}

// The store may answer while no row of the pack is alive (another scene, a report after a restart).
TEST_F(ShopRows, ALimitedStorePackUsesOneStepPerPurchaseWhetherItsRowIsThereOrNot) {
    // The counter comes from the store side's own table, and the rows below are given the same
    // one. Both could therefore take a step for one purchase, and just one may be taken.
    const TimedRewardId counter = IapPurchaseLimits::counterOf(PackageType::HeartBundle);
    ASSERT_NE(counter, TimedRewardId::None);
    enum class Where { NoRow, RowShown, RowHidden };
    int week = 0;
    for (const Where where : {Where::NoRow, Where::RowShown, Where::RowHidden}) {
        // A week's jump at the start of each round brings in a new period, so that a round does
        // not start from what the last one left.
        engine::Clock::advance(engine::TimeSpan::fromHours(24 * 7));
        const int full = TimedRewardLimits::getRewardSnapshot(counter, false).availableCount;
        // At least two steps must be there. With one left, a purchase that wrongly took two could
        // also end at 0 and look right.
        ASSERT_GT(full, 1) << week;
        ItemPackageIapDailyLimit* r = nullptr;
        if (where != Where::NoRow) {
            r = row<ItemPackageIapDailyLimit>(PackageType::HeartBundle, "Heart" + std::to_string(week));
            r->timedRewardId = counter;
            wake(r);
            step(2);
            // Hidden only after it has woken and run for two steps, so this round tries a row that
            // started normally and is then out of sight.
            if (where == Where::RowHidden) r->gameObject()->setActive(false);
        }
        IapHelper::buyProduct(PackageType::HeartBundle);
        stepSeconds(2);
        closeLists();
        EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(counter, false).availableCount, full - 1) << week;
        // The row must be gone before the next round, or it could answer that round's purchase
        // too. In the round without a row there is nothing to destroy.
        if (r) engine::Object::destroy(r->gameObject());
        step();
        ++week;
    }
}

TEST_F(ShopRows, TheChestsSectionSellsEachRowByItsOwnRule) {
    DiamondResource::setValue(10'000, true);
    // One key is enough for a single relic chest: the first press further down spends it and the
    // second finds none.
    NormalRelicChestKeyResource::setValue(1, true);
    answerAds(true);
    engine::GameObject* canvas = scenekit::localCanvas("ChestsCanvas", 0);
    scenekit::buildShopChests(canvas->transform());
    step(2);
    for (const char* name : {"RowNormalRelicChestKeys", "RowSpecialRelicChestKeys", "RowStamina", "RowGold4", "RowHeartBundle", "RowLegendaryRelic1"}) {
        engine::GameObject* go = live(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_FALSE(go->transform()->find("ButtonBuy")->gameObject()->getComponentInChildren<engine::Text>()->text().empty())
            << name << " shows its price";
    }

    // A chest for an ad, then its countdown in its place until the next step.
    ASSERT_TRUE(press("ChestSpecialChest", "RowSpecialChestAd/ButtonBuy"));
    // The ad paid for the chest, so the diamonds are untouched.
    EXPECT_EQ(DiamondResource::value(), 10'000);
    EXPECT_TRUE(live("PopupOpenChest"));
    EXPECT_FALSE(shown("ChestSpecialChest", "RowSpecialChestAd"));
    EXPECT_TRUE(shown("ChestSpecialChest", "Countdown"));
    closeChests();

    const int stamina = ProductPackageHelper::getPackageAsset(PackageType::Stamina)->packagePricing.price;
    const int gold = ProductPackageHelper::getPackageAsset(PackageType::Gold4)->packagePricing.price;
    struct Press {
        const char* row;
        int paid;
        bool refused;
    };
    // Stamina is free once and then costs its price twice. Gold does the same and is then refused
    // on the fourth press, with nothing charged.
    const Press presses[] = {{"RowStamina", 0, false},    {"RowStamina", stamina, false}, {"RowStamina", stamina, false},
                             {"RowGold4", 0, false},      {"RowGold4", gold, false},      {"RowGold4", gold, false},
                             {"RowGold4", 0, true}};
    int i = 0;
    for (const Press& p : presses) {
        const int before = DiamondResource::value();
        // Read before the press, since the press itself uses up the free claim and takes the badge
        // away.
        const bool freeShown = shown(p.row, "BadgeFree");
        Toast::clearRecent();
        ASSERT_TRUE(press(p.row, "ButtonBuy")) << i;
        closeLists();
        EXPECT_EQ(before - DiamondResource::value(), p.paid) << i;
        // A refused press also costs 0, so a price of 0 alone does not mean free: the badge must
        // have shown exactly on the presses that were free and went through.
        EXPECT_EQ(freeShown, p.paid == 0 && !p.refused) << i;
        EXPECT_EQ(toasted(ItemPackageNonIapDailyLimit::kLimitReachedToast), p.refused) << i;
        ++i;
    }

    ASSERT_TRUE(press("RowNormalRelicChestKeys", "ButtonBuy"));
    closeChests();
    EXPECT_EQ(NormalRelicChestKeyResource::value(), 0);
    ASSERT_TRUE(press("RowNormalRelicChestKeys", "ButtonBuy"));
    EXPECT_TRUE(live("PopupSource")) << "a key short shows where to get one";
    closeAll("PopupSource");

    // Twice a week from the store: the row and the grant use one step between them.
    for (int n = 0; n < 3; ++n) {
        const auto orders = native().consumedOrders().size();
        Toast::clearRecent();
        ASSERT_TRUE(press("RowHeartBundle", "ButtonBuy")) << n;
        stepSeconds(2);
        closeLists();
        // Two presses bring one order each and the third none. If the row and the grant each took
        // a step, the two of the week would be gone after the first press and the second would
        // already be refused.
        EXPECT_EQ(native().consumedOrders().size() - orders, n < 2 ? 1u : 0u) << n;
        EXPECT_EQ(toasted(ItemPackageIapDailyLimit::kLimitReachedToast), n == 2) << n;
    }
}

// The relic card for an ad: one fragment of a relic of the design data per step, then a wait of its hours.
TEST_F(ShopRows, TheRelicAdOfferGivesOneRealFragmentPerStep) {
    RelicHelper::instance().lateInit();
    // An interval counter can start with no step ready. In that case it is handed one, so that the
    // first press meets an open offer.
    if (TimedRewardLimits::getRewardSnapshot(TimedRewardId::ArtifactAd, false).availableCount < 1)
        TimedRewardLimits::countToNextReward(TimedRewardId::ArtifactAd, -1);
    engine::GameObject* canvas = scenekit::localCanvas("RelicAdCanvas", 0);
    scenekit::buildShopChests(canvas->transform());
    step(2);
    // Adds up the reserved cards and one for each owned relic. A first card unlocks its relic, so
    // the reserve stays at 0 and owned goes from 0 to 1; a later one raises the reserve. Either
    // way the sum grows by 1 per fragment.
    const auto fragments = [] {
        int sum = 0;
        // A relic not owned yet takes its first card to unlock.
        for (const RelicAsset& relic : PersistenceAsset::instance().listRelic)
            sum += RelicHelper::relicReservedCards().getReservedCards(relic.id) + (RelicHelper::relicLevels().isOwned(relic.id) ? 1 : 0);
        return sum;
    };
    EXPECT_FALSE(shown("RowArtifactAd", "Countdown/Time")) << "nothing to wait for while the offer is there";
    struct Press {
        bool watched;
        double hoursBefore;
        int granted;
        bool waitToast;
    };
    // An ad closed early gives nothing and keeps the offer. The watched one gives a fragment and
    // starts the wait, so the next press gets a toast. After 3.9 hours the wait still runs; 0.2
    // more make 4.1 and the offer is back.
    const Press presses[] = {{false, 0, 0, false}, {true, 0, 1, false}, {true, 0, 0, true}, {true, 3.9, 0, true}, {true, 0.2, 1, false}};
    int i = 0;
    for (const Press& p : presses) {
        engine::Clock::advance(engine::TimeSpan::fromHours(p.hoursBefore));
        answerAds(p.watched);
        Toast::clearRecent();
        const int before = fragments();
        ASSERT_TRUE(press("RowArtifactAd", "ButtonBuy")) << i;
        closeLists();
        EXPECT_EQ(fragments() - before, p.granted) << i;
        EXPECT_EQ(toasted(ItemPackageNonIapTimedInterval::kWaitToast), p.waitToast) << i;
        // The countdown shows after a fragment was given and while a wait runs. After the ad
        // closed early it must stay away, because the step was not used.
        EXPECT_EQ(shown("RowArtifactAd", "Countdown/Time"), p.granted > 0 || p.waitToast) << i;
        ++i;
    }
    EXPECT_FALSE(RelicHelper::relicLevels().isOwned(0)) << "no fragment of a relic that is not there";
}

// The bundles sell through the store sheet; their chests open after the grant and are owed till then.
TEST_F(ShopRows, TheBundlesAreBoughtThroughTheStoreAndTheirChestsOpen) {
    engine::GameObject* canvas = scenekit::localCanvas("BundlesCanvas", 0);
    scenekit::buildShopChests(canvas->transform());
    step(2);
    for (const char* name : {"RowSuperDeal", "RowBoosterPack1", "RowBoosterPack2", "RowBoosterPack3", "RowExclusiveGrowthBundle",
                             "RowHeroMiner", "RowHeroTinker", "RowGold5"}) {
        engine::GameObject* go = live(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_FALSE(go->transform()->find("ButtonBuy")->gameObject()->getComponentInChildren<engine::Text>()->text().empty())
            << name << " shows its price";
    }
    EXPECT_EQ(live("RowSuperDeal")->transform()->find("Amount2")->gameObject()->getComponent<engine::Text>()->text(), "2")
        << "the second reward: two special chests";
    const int diamonds = DiamondResource::value();
    const auto orders = native().consumedOrders().size();
    ASSERT_TRUE(press("RowSuperDeal", "ButtonBuy"));
    stepSeconds(1);
    EXPECT_EQ(native().consumedOrders().size(), orders + 1);
    // The diamonds are paid straight away, while the two chests are noted as owed until they are
    // opened.
    EXPECT_EQ(DiamondResource::value(), diamonds + 500);
    EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::SpecialChest), 2);
    EXPECT_TRUE(live("PopupOpenChest"));
    closeChests();
    // The debt must be back at 0 once the chests have been opened, or the same chests could be
    // handed out again later.
    EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::SpecialChest), 0);
}

TEST_F(ShopRows, ARelicChestRowCountsTheKeysOfItsOwnChest) {
    // The two kinds of key get different amounts, so a row that counted the wrong kind would be
    // caught.
    NormalRelicChestKeyResource::setValue(2, true);
    SpecialRelicChestKeyResource::setValue(0, true);
    struct Case {
        PackageType type;
        int keys;
    };
    // The last case is a chest that takes no relic keys. It must report 0 and show no dot,
    // although two normal relic keys are in stock.
    for (const Case c : {Case{PackageType::NormalRelicChest, 2}, Case{PackageType::SpecialRelicChest, 0}, Case{PackageType::NormalChest, 0}}) {
        auto* r = row<ItemPackageNonIapArtifact>(c.type, "Artifact" + std::to_string(static_cast<int>(c.type)));
        wake(r);
        EXPECT_EQ(r->keysOwned(), c.keys);
        EXPECT_EQ(r->hasNotification(), c.keys > 0);
    }
}

TEST_F(ShopRows, AChestIsTakenWithItsPurchaseAndComesBackWithTheNextStep) {
    DiamondResource::setValue(1000, true);
    // An interval counter starts with nothing banked until it is given its first step.
    TimedRewardLimits::countToNextReward(TimedRewardId::NormalChestAdFree, -1);
    engine::GameObject* canvas = scenekit::localCanvas("ChestCanvas", 0);
    engine::GameObject* chestGo = engine::GameObject::createUi("Chest", canvas->transform());
    engine::GameObject* rowGo = engine::GameObject::createUi("ChestRow", chestGo->transform());
    // The chest's parts are put together by hand: the row and the countdown are siblings under it,
    // and the chest switches between them so that one of the two is active.
    auto* r = rowGo->addComponent<ItemPackageNonIapTimedInterval>();
    r->packageType = PackageType::NormalChest;
    r->timedRewardId = TimedRewardId::NormalChestAdFree;
    engine::GameObject* countdownGo = engine::GameObject::createUi("Countdown", chestGo->transform());
    auto* chest = chestGo->addComponent<ItemShopChest>();
    chest->itemPackageNonIapTimedInterval = r;
    chest->uiCountdownTimedReward = countdownGo->addComponent<UiCountdownTimedReward>();
    step(2);
    EXPECT_TRUE(rowGo->activeSelf());
    EXPECT_FALSE(countdownGo->activeSelf());
    EXPECT_TRUE(chest->hasNotification());
    // Two taps before the chest window closes: one chest, one charge.
    chest->onClickButtonPurchase(r);
    chest->onClickButtonPurchase(r);
    // 1000 - 90 = 910. The first tap used the only step, so the second found nothing to sell
    // although the chest window was still open.
    EXPECT_EQ(DiamondResource::value(), 910);
    EXPECT_FALSE(rowGo->activeSelf());
    EXPECT_TRUE(countdownGo->activeSelf());
    EXPECT_FALSE(chest->hasNotification());
    closeChests();
    // Checked again once the windows are closed, in case the second tap were charged late.
    EXPECT_EQ(DiamondResource::value(), 910);
    // Far enough for the next step to be due. The refresh after it makes the chest look at its
    // counter again and bring the row back in place of the countdown.
    engine::Clock::advance(engine::TimeSpan::fromHours(6.1));
    chest->refreshChest();
    EXPECT_TRUE(rowGo->activeSelf());
    EXPECT_FALSE(countdownGo->activeSelf());
}

TEST_F(ShopRows, AHeroFragmentIconShowsTheHeroInItsGradesFrame) {
    const HeroAsset& hero = PersistenceAsset::instance().listHero.at(0);
    engine::GameObject* go = engine::GameObject::createUi("Fragment");
    auto* icon = go->addComponent<ItemResourceHeroFragment>();
    icon->icon = engine::GameObject::createUi("Icon", go->transform())->addComponent<engine::Image>();
    icon->frame = engine::GameObject::createUi("Frame", go->transform())->addComponent<engine::Image>();
    icon->setData(PackageItem(RewardType::HeroFragment, 10, hero.id));
    ASSERT_NE(icon->icon->sprite(), nullptr);
    // The expected picture is loaded the same way from the hero's own data, so the test holds for
    // whichever hero comes first in the list.
    EXPECT_EQ(icon->icon->sprite()->name, LobbySprites::load(hero.preview)->name);
    EXPECT_EQ(icon->frame->sprite()->name, LobbySprites::load(LobbySprites::heroCardGrade(hero.grade))->name);
    // Switching the frame off must leave the icon alone, since the two sit on objects of their
    // own.
    icon->activateFrame(false);
    EXPECT_FALSE(icon->frame->gameObject()->activeSelf());
    EXPECT_TRUE(icon->icon->gameObject()->activeSelf());
    // An unknown hero leaves the laid-out pictures.
    auto* other = engine::GameObject::createUi("Other")->addComponent<ItemResourceHeroFragment>();
    other->icon = engine::GameObject::createUi("Icon", other->transform())->addComponent<engine::Image>();
    // No hero has this id. The frame is left unset here as well, so setData has to manage without
    // one.
    other->setData(PackageItem(RewardType::HeroFragment, 10, 99'999));
    // The picture had no sprite to begin with, so a null sprite afterwards means that it was left
    // as it was.
    EXPECT_EQ(other->icon->sprite(), nullptr);
}

TEST_F(ShopRows, AStoneIconShowsItsProfessionsStoneAndKeepsItsPictureForNoProfession) {
    // 1 and 5 are the two ends of the range of professions. 0 and 9 lie below and above it and
    // must leave the picture alone.
    for (int value : {1, 5, 0, 9}) {
        auto* stone = engine::GameObject::createUi("Stone")->addComponent<ItemResourceEquipmentEnhancementStone>();
        stone->icon = engine::GameObject::createUi("Icon", stone->transform())->addComponent<engine::Image>();
        stone->setData(PackageItem(RewardType::EquipmentEnhancementStone, 3, value));
        const bool known = value >= 1 && value <= 5;
        if (known) {
            ASSERT_NE(stone->icon->sprite(), nullptr) << value;
            // The cast to Profession is made for values from 1 to 5 alone, because this branch is
            // not reached for the others.
            EXPECT_EQ(stone->icon->sprite()->name, LobbySprites::load(LobbySprites::enhancementStone(static_cast<Profession>(value)))->name) << value;
        } else {
            EXPECT_EQ(stone->icon->sprite(), nullptr) << value;
        }
    }
}

TEST_F(ShopRows, ADayPassRowPaysEachOpenTrackOnceFromItsReadyState) {
    PassRewardHelper::initPass("DailyLoginPass", 7);
    engine::GameObject* go = engine::GameObject::createUi("PassDay", scenekit::localCanvas("PassCanvas", 0)->transform());
    auto* row = go->addComponent<ILvPassReward>();
    auto marker = [&](const std::string& name) { return engine::GameObject::createUi(name, go->transform()); };
    // Both tracks get the same four markers, with the track's name in theirs to keep them apart.
    // The paid track alone has a lock.
    for (PassRewardType track : {PassRewardType::Free, PassRewardType::Iap}) {
        const std::string t = enumName(track);
        UiRewardTriStatus ui;
        ui.iconContainer = marker("Icon" + t)->transform();
        ui.markerClaimed = marker("Claimed" + t);
        ui.markerReadyClaim = marker("Ready" + t);
        ui.markerInProgress = marker("InProgress" + t);
        if (track == PassRewardType::Iap) ui.markerIapLocked = marker("Locked" + t);
        row->mapUiReward[track] = ui;
    }
    // The key is set before the data, so that the row knows which pass it belongs to when it fills
    // in day 1. The first reward, 100, is for the free track and the second, 300, for the paid
    // one.
    row->setKey("DailyLoginPass")->setData(1, {PackageItem(RewardType::Diamond, 100, 0), PackageItem(RewardType::Diamond, 300, 0)});
    auto& free = row->mapUiReward[PassRewardType::Free];
    auto& iap = row->mapUiReward[PassRewardType::Iap];
    // Day 1 is open as soon as the pass starts: the free reward is ready, while the paid one shows
    // its lock and stays in progress until the pass is bought.
    EXPECT_TRUE(free.markerReadyClaim->activeSelf());
    EXPECT_TRUE(iap.markerIapLocked->activeSelf());
    EXPECT_TRUE(iap.markerInProgress->activeSelf());
    EXPECT_FALSE(iap.markerReadyClaim->activeSelf());
    const int diamonds = DiamondResource::value();
    struct Claim {
        PassRewardType track;
        bool buyFirst;
        // The total gained since the start and not the gain of this claim: 100 stays 100 through
        // the repeated free claim and the locked paid one, then 100 + 300 = 400 stays through the
        // repeat.
        int gained;
    };
    // A second claim and a claim of the paid track before it is bought pay nothing.
    for (const Claim c : {Claim{PassRewardType::Free, false, 100}, Claim{PassRewardType::Free, false, 100},
                          Claim{PassRewardType::Iap, false, 100}, Claim{PassRewardType::Iap, true, 400},
                          Claim{PassRewardType::Iap, false, 400}}) {
        if (c.buyFirst) {
            PassRewardHelper::onPassPurchased("DailyLoginPass");
            // The purchase is recorded in the helper, so the row is told to redraw the paid track
            // before its markers are read.
            row->updateStatus(PassRewardType::Iap);
            EXPECT_TRUE(iap.markerReadyClaim->activeSelf());
            EXPECT_FALSE(iap.markerIapLocked->activeSelf());
        }
        c.track == PassRewardType::Free ? row->onClickToClaimFree() : row->onClickToClaimIap();
        stepSeconds(1);
        closeLists();
        EXPECT_EQ(DiamondResource::value(), diamonds + c.gained);
    }
    EXPECT_TRUE(free.markerClaimed->activeSelf());
    EXPECT_TRUE(iap.markerClaimed->activeSelf());
    EXPECT_FALSE(free.markerReadyClaim->activeSelf());
}

}  // namespace
}  // namespace game::testing
