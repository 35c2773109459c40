// The daily shop and the black market on a set clock: one redraw a calendar day with the countdown to
// midnight, stock kept within the day, and market offers the helper would not have drawn.
#include <gtest/gtest.h>

#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/time/Clock.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/DiamondResource.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

class DailyShop : public testing::HeroScreensFixture {
protected:
    // Builds a new panel from the template on each call, so what it shows of earlier purchases has
    // to come from stored data and not from a panel still in memory.
    PanelDailyShop* enterLobby() {
        engine::GameObject* go = openPage(scenekit::kDailyShopTemplate);
        return go->getComponent<PanelDailyShop>();
    }
    // Returns the first row with the type, or null when the day's offers hold none.
    static ItemPackageDailyShop* offerOf(PanelDailyShop* panel, PackageType type) {
        for (const auto& row : panel->listItemPackageDailyShop)
            if (row->packageType == type) return row.get();
        return nullptr;
    }
    // The resource is changed by a difference, not set, so the present value is taken off first:
    // holding 250 and asking for 1000 passes 750.
    static void setDiamonds(int amount) { DiamondResource::update(amount - DiamondResource::value(), true, true); }
};

TEST_F(DailyShop, OffersTurnOverOnceACalendarDay) {
    // Says for each visit whether the offers must be new and what the countdown to midnight must
    // contain.
    struct Case {
        engine::DateTime at;
        bool redrawn;
        const char* timeLeft;
    };
    // The calendar date decides, not the time passed: 10:00 to 23:59 keeps the offers, while 61
    // seconds later, just after midnight, they are redrawn. The last case skips a week and still
    // counts as one new day.
    const Case cases[] = {
        {engine::DateTime(2026, 6, 1, 10, 0, 0), true, "14:00:00"},
        {engine::DateTime(2026, 6, 1, 23, 59, 0), false, "00:01:00"},
        {engine::DateTime(2026, 6, 2, 0, 0, 1), true, "23:59:59"},
        {engine::DateTime(2026, 6, 2, 18, 30, 0), false, "05:30:00"},
        {engine::DateTime(2026, 6, 9, 8, 0, 0), true, "16:00:00"},
    };
    // Carries the purchase of one visit into the stock expected at the next.
    int sold = 0;
    for (const Case& c : cases) {
        // Set before the panel is built, since the panel draws its offers and its countdown from
        // the clock.
        engine::Clock::setNow(c.at);
        PanelDailyShop* panel = enterLobby();
        ItemPackageDailyShop* chest = offerOf(panel, PackageType::NormalChest);
        ASSERT_NE(chest, nullptr);
        // A purchase made earlier in the day stays made; a new day restocks.
        EXPECT_EQ(chest->remainingCount, c.redrawn ? chest->dailyShopAsset->stepLimit : chest->dailyShopAsset->stepLimit - sold)
            << c.at.toString();
        EXPECT_NE(panel->textTimeLeft->text().find(c.timeLeft), std::string::npos) << c.at.toString() << " " << panel->textTimeLeft->text();
        // Enough diamonds for the purchase, so a tap is not refused for want of money.
        setDiamonds(1000);
        // Counts the purchase of this visit alone, which is enough because a case that is not
        // redrawn directly follows the first visit of its day. A third visit on one day would need
        // a running total.
        sold = 0;
        if (chest->remainingCount > 0) {
            chest->onClick();
            sold = 1;
        }
        step(2);
        engine::Object::destroy(panel->gameObject());
        // The reward window of the purchase is hidden so that it does not stand over the next
        // visit, and the old panel gets two frames to go.
        if (engine::GameObject* list = find("PopupListPackageReward")) list->setActive(false);
        step(2);
    }
}

TEST_F(DailyShop, ABoughtOutOfferIsSoldOutUntilTomorrow) {
    PanelDailyShop* panel = enterLobby();
    ItemPackageDailyShop* chest = offerOf(panel, PackageType::NormalChest);
    ASSERT_NE(chest, nullptr);
    // The rest of the test relies on a stock of one, so that a single purchase sells the offer
    // out.
    ASSERT_EQ(chest->remainingCount, 1);
    // Exactly the price, which shows that a balance equal to it is enough and leaves 0.
    setDiamonds(chest->finalPrice);
    chest->onClick();
    EXPECT_EQ(chest->remainingCount, 0);
    EXPECT_EQ(DiamondResource::value(), 0);
    EXPECT_TRUE(chest->frameSoldOut->activeSelf());
    // With the balance refilled, the missing stock is what has to stop the second tap.
    setDiamonds(1000);
    chest->onClick();
    EXPECT_EQ(DiamondResource::value(), 1000);
}

// The price button says what a tap costs whatever the currency: a free or an ad offer is no blank button.
TEST_F(DailyShop, ThePriceButtonShowsFreeAdOrThePrice) {
    PanelDailyShop* panel = enterLobby();
    ItemPackageDailyShop* chest = offerOf(panel, PackageType::NormalChest);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->nodePrice.get(), nullptr);
    struct Case {
        CurrencyType currency;
        int price;
        const char* shown;  // the state object left on
        std::string text;
        bool diamond;
    };
    const Case cases[] = {
        {CurrencyType::Free, 0, "StateFree", engine::Texts::get("dailyShop.free"), false},
        {CurrencyType::Ad, 0, "StateAd", engine::Texts::get("dailyShop.ad"), false},
        {CurrencyType::Diamond, 90, "StatePrice", "90", true},
        {CurrencyType::Gold, 1200, "StatePrice", display::NumberFormat::formatNumber(1200), false},
    };
    engine::Transform* button = chest->transform()->find("ButtonPrice");
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        // The override has to be set before setData, which builds the button from the pricing it
        // finds.
        chest->overridePricing = true;
        chest->newPricing = PackagePricing(c.currency, c.price, "");
        chest->setData(panel, chest->index, false);
        SCOPED_TRACE(c.shown);
        // Looks at all three states, so a state left on from the case before fails as well as one
        // that did not come on.
        for (const char* state : {"StateFree", "StateAd", "StatePrice"}) {
            engine::Transform* t = button->find(state);
            ASSERT_NE(t, nullptr) << state;
            EXPECT_EQ(t->gameObject()->activeInHierarchy(), std::string(state) == c.shown) << state;
        }
        // Joins the active texts below the shown state, so a stray second label breaks the
        // comparison too.
        std::string shown;
        for (engine::Text* t : button->find(c.shown)->gameObject()->getComponentsInChildren<engine::Text>(false)) shown += t->text();
        // If both the expected and the shown text were empty they would match, so the blank case
        // is ruled out here.
        EXPECT_FALSE(c.text.empty());
        EXPECT_EQ(shown, c.text);
        // The icon sits under StatePrice, so in the free and ad cases it is off together with its
        // parent; the gold case checks that it is off on its own.
        EXPECT_EQ(button->find("StatePrice/IconDiamond")->gameObject()->activeInHierarchy(), c.diamond);
    }
}

// Every offer at full size (its name as readable as the template made it), inside the panel, clear of the
// others and below the countdown.
TEST_F(DailyShop, OffersStandFullSizeInsideThePanelApart) {
    PanelDailyShop* panel = enterLobby();
    struct Box {
        std::string name;
        float left, bottom, right, top;
    };
    // Corner 0 gives the left and bottom edges and corner 2, opposite to it, the right and top
    // ones, which is enough for an upright rectangle.
    auto boxOf = [](engine::GameObject* go) {
        engine::Vector3 c[4];
        go->rectTransform()->getWorldCorners(c);
        return Box{go->name(), c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const Box frame = boxOf(panel->gameObject());
    const Box timeLeft = boxOf(panel->textTimeLeft->gameObject());
    std::vector<Box> offers;
    ASSERT_EQ(panel->listItemPackageDailyShop.size(), PersistenceAsset::instance().listDailyShop.size());
    // Offers are compared with the panel's own scale and not with 1, so a scaled panel does not
    // fail the test while a shrunken offer does.
    const engine::Vector3 panelScale = panel->transform()->lossyScale();
    for (const auto& row : panel->listItemPackageDailyShop) {
        const Box b = boxOf(row->gameObject());
        EXPECT_FLOAT_EQ(row->transform()->lossyScale().x, panelScale.x) << b.name;
        EXPECT_TRUE(b.left >= frame.left && b.right <= frame.right && b.bottom >= frame.bottom && b.top <= frame.top) << b.name;
        // World y grows upwards, so an offer below the countdown has its top at or under the
        // countdown's bottom.
        EXPECT_LE(b.top, timeLeft.bottom) << b.name;
        offers.push_back(b);
    }
    // Starting j after i compares each pair once and keeps an offer from being compared with
    // itself.
    for (std::size_t i = 0; i < offers.size(); ++i)
        for (std::size_t j = i + 1; j < offers.size(); ++j) {
            const Box& a = offers[i];
            const Box& b = offers[j];
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // neighbours may touch: one ending at 10 and one starting at 10 are apart.
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top) << a.name << " over " << b.name;
        }
}

TEST_F(DailyShop, StoneOffersOfOnePackageNeverShareAProfession) {
    PanelDailyShop* panel = enterLobby();
    ItemPackageDailyShop* stones = offerOf(panel, PackageType::EquipmentEnhancementStone20);
    ASSERT_NE(stones, nullptr);
    EXPECT_GE(stones->entityAffectedKey(), 1);
    // The profession chosen for the offer is also the id of the stone it gives.
    EXPECT_EQ(stones->listReward().front().itemId, stones->entityAffectedKey());
    // Addresses are taken on purpose: the two package types must get the very same list, not two
    // lists with equal contents.
    const std::vector<int>* first = &panel->getListAffectedKeyExclusive(PackageType::EquipmentEnhancementStone20);
    const std::vector<int>* second = &panel->getListAffectedKeyExclusive(PackageType::NormalChest);
    EXPECT_EQ(first, second);
    // One entry, from the single stone offer of the day.
    EXPECT_EQ(second->size(), 1u);
    const std::vector<int> none{1, 2, 3, 4, 5};
    // The filter turns down the ids 1 to 5 and None itself, so no candidate is left and the pick
    // has to come back as None.
    EXPECT_EQ(panel->getRandomProfessionWithFilter([&none](Profession p) {
        return std::find(none.begin(), none.end(), static_cast<int>(p)) == none.end() && p != Profession::None;
    }), Profession::None);
}

TEST_F(DailyShop, PriceMultipliersByGrade) {
    // The multipliers can be held exactly in a float, so plain equality is enough. An offer
    // without a grade costs the same as a common one.
    for (const auto& [grade, multiplier] : std::vector<std::pair<Grade, float>>{
             {Grade::None, 1.0f}, {Grade::Common, 1.0f}, {Grade::Rare, 1.5f}, {Grade::Epic, 2.0f}, {Grade::Legendary, 2.5f}})
        EXPECT_EQ(PanelDailyShop::getMultiplierPriceByGrade(grade), multiplier);
}

TEST_F(DailyShop, AStoredMarketOfferInAnUnknownCurrencyIsNotGiven) {
    // The result is dropped; the call is made before the cache is overwritten, so that the offer
    // written below is the one that gets read.
    BlackMarketHelper::getLastShowUpTime();
    engine::PlayerPrefs::setString(std::string(BlackMarketHelper::kCacheKey),
                                   R"({"listPackage":[{"rewardType":16,"amount":2,"itemId":3,"priceCurrency":0,"price":100}]})");
    // Shows that the stored offer does load, so the refusal below is not due to an empty list.
    ASSERT_EQ(BlackMarketHelper::getListPackageFromCache().size(), 1u);
    EXPECT_FALSE(BlackMarketHelper::tryToBuy(0).has_value());
    // A refused purchase must not mark the offer as bought.
    EXPECT_FALSE(BlackMarketHelper::isIndexPurchased(0));
}

}  // namespace
}  // namespace game
