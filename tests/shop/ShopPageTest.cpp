// The shop page and its offer windows, bought through the store road and the simulated store, on a set clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/shop/offers/ILvDepositGift.h"
#include "src/shop/offers/ILvMembership.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/shop/popups/PanelBonusReward.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/shop/offers/MetaDepositGift.h"
#include "src/shop/offers/MetaMembership.h"
#include "src/shop/offers/MetaStarterPack.h"
#include "src/shop/offers/PanelRemoveAd.h"
#include "src/shop/offers/PopupBattlePass.h"
#include "src/shop/offers/PopupStartnerPackVer2.h"
#include "src/shop/offers/StarterPackHelper.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/offers/IapMeta.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"
#include "tests/data/DataFixture.h"
#include "tests/shop/ShopWindowsFixture.h"

namespace game::testing {
namespace {

// Builds the shop page or opens an offer window, presses its buttons by name and compares the
// balances before and after. The store's answer takes time, so a press on a store product is
// followed by a second or so of stepping before anything is read. Where a button is hidden or
// disabled after a purchase, several tests call its handler directly, which shows that the rule
// against paying or selling twice sits in the handler and not just in the look of the button. Day
// limits are tried by moving the clock.
class ShopPageTest : public ShopWindows {
protected:
    // Each call builds another page on a new canvas. The two steps give the rows time to wake
    // before a test presses them.
    void openPage() {
        engine::GameObject* canvas = scenekit::localCanvas("PageCanvas", 0);
        scenekit::buildShopPage(canvas->transform());
        step(2);
    }
    void closeRewards() { closeAll("PopupListPackageReward"); }
};

TEST_F(ShopPageTest, ADiamondPackFromItsRowPaysTwiceOnceAndLosesItsBanner) {
    openPage();
    EXPECT_TRUE(shown("RowDiamond1", "BannerDouble"));
    EXPECT_EQ(find("RowDiamond1")->transform()->find("ButtonBuy")->gameObject()->getComponentInChildren<engine::Text>()->text(),
              IapHelper::getFormattedLocalizedPrice(PackageType::Diamond1));
    const int before = DiamondResource::value();
    ASSERT_TRUE(press("RowDiamond1", "ButtonBuy"));
    stepSeconds(1);
    EXPECT_TRUE(native().unconsumed().empty());
    // The amount comes from the package data, so the test keeps its meaning when the pack is
    // resized. A pack of p diamonds must bring 2 * p on this first purchase.
    const int pack = ProductPackageHelper::getDiamondAmount(*ProductPackageHelper::getPackageAsset(PackageType::Diamond1));
    EXPECT_EQ(DiamondResource::value(), before + 2 * pack);
    EXPECT_FALSE(shown("RowDiamond1", "BannerDouble"));
    // The same purchase counts toward the deposit gifts: 99 after this one pack.
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 99);
}

// A price in a game currency shows that currency's picture beside it; a store price, an ad or a free row none.
TEST_F(ShopPageTest, APriceInAGameCurrencyShowsItsPictureBesideIt) {
    openPage();
    // Three rows priced in diamonds, then one paid with an ad and one paid in the store, for which
    // no picture may show.
    const struct {
        PackageType type;
        const char* row;
        const char* picture;  // none when empty
    } cases[] = {
        {PackageType::Gold1, "RowGold1", "Diamond"},
        {PackageType::SpecialChest, "RowSpecialChest", "Diamond"},
        {PackageType::NormalChest, "RowNormalChestDaily", "Diamond"},
        {PackageType::GoldAd, "RowGoldAd", ""},
        {PackageType::Diamond1, "RowDiamond1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        engine::GameObject* row = find(c.row);
        ASSERT_NE(row, nullptr);
        // The icon may be absent from the row or present but hidden. Both count as no picture.
        engine::Transform* icon = row->transform()->find("ButtonBuy/IconCurrency");
        const bool isShown = icon && icon->gameObject()->activeInHierarchy();
        // Made a std::string so that the characters are compared. Two plain char pointers would
        // compare addresses.
        EXPECT_EQ(isShown, std::string(c.picture) != "");
        // The checks below need the icon, so rows without one end here.
        if (!isShown) continue;
        const auto& sprite = icon->gameObject()->getComponent<engine::Image>()->sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, c.picture);
        const ProductPackageAsset* asset = ProductPackageHelper::getPackageAsset(c.type);
        ASSERT_NE(asset, nullptr);
        // Ties the picture to the currency in the package data as well as to the name in the
        // table, so a row that is repriced in another currency cannot pass with the old picture.
        EXPECT_EQ(enumName(asset->packagePricing.priceCurrency), c.picture) << "the row's own currency";
    }
}

TEST_F(ShopPageTest, AGoldRowSellsItsDailyLimitThenWaitsForTheNextDay) {
    // A full purse, so that the fourth press is turned down for the limit and not for want of
    // diamonds. The toast's text, checked below, tells which it was.
    DiamondResource::update(10'000, true, true);
    openPage();
    const int price = ProductPackageHelper::getPackageAsset(PackageType::Gold1)->packagePricing.price;
    struct Step {
        bool nextDay;
        bool pays;
    };
    // Three a day, then the limit toast and no charge; the next calendar day brings three again.
    for (const Step s : {Step{false, true}, Step{false, true}, Step{false, true}, Step{false, false}, Step{true, true}}) {
        if (s.nextDay) {
            // The clock is moved before the last press alone. The step after it lets the row meet
            // the new day before it is pressed.
            setNow(2026, 6, 2, 9);
            step();
        }
        const int diamonds = DiamondResource::value(), gold = GoldResource::value();
        // Old toasts would otherwise be taken for the answer to this press.
        Toast::clearRecent();
        ASSERT_TRUE(press("RowGold1", "ButtonBuy"));
        closeRewards();
        EXPECT_EQ(DiamondResource::value(), s.pays ? diamonds - price : diamonds);
        EXPECT_EQ(GoldResource::value() > gold, s.pays);
        // The limit toast must be there exactly when nothing was paid. The emptiness test comes
        // first because back() may not be called on an empty list.
        EXPECT_EQ(!Toast::recent().empty() && Toast::recent().back().text == engine::Texts::get("shop.limitReached"), !s.pays);
    }
}

// The daily row of the advancement stone: one for an ad a day, nothing for an ad closed early.
TEST_F(ShopPageTest, TheDailyAdvancementStoneIsGivenForAnAdOnceADay) {
    openPage();
    auto* panel = find("PanelDailyShop")->getComponent<PanelDailyShop>();
    // The page may have set the panel up already, so it is initialised here only if that has not
    // happened.
    if (!panel->isInitialized) panel->init();
    struct Step {
        bool nextDay;
        bool watched;
        int granted;
        bool soldOut;
    };
    // In order: an ad closed early gives 0 and leaves the offer open, a watched one gives 1 and
    // sells the row out, a third press gives 0 though its ad would be watched, and the next day
    // gives 1 again.
    const Step steps[] = {{false, false, 0, false}, {false, true, 1, true}, {false, true, 0, true}, {true, true, 1, true}};
    int i = 0;
    for (const Step& s : steps) {
        if (s.nextDay) {
            setNow(2026, 3, 11);
            // The panel is initialised again after the clock has moved, so that its rows are laid
            // out for the new day before the press.
            panel->init();
            step();
        }
        // The answer has to be set before the press, since the ad it opens is answered from this
        // setting.
        answerAds(s.watched);
        const int before = EquipmentHelper::getReserveStone();
        ASSERT_TRUE(press("RowEquipmentAdvancementStoneAdFreeDaily", "ButtonBuy")) << i;
        closeRewards();
        EXPECT_EQ(EquipmentHelper::getReserveStone() - before, s.granted) << i;
        EXPECT_EQ(shown("RowEquipmentAdvancementStoneAdFreeDaily", "FrameSoldOut"), s.soldOut) << i;
        ++i;
    }
}

TEST_F(ShopPageTest, BattlePassCellsFollowLevelAndMembershipAndPayOnce) {
    // 41 points reach level 2 but not level 3, as the cells checked below show.
    BattlePassHelper::setXp(41);
    MembershipHelper::purchasedMembership(MembershipType::Premium);
    CanvasGlobal::instance()->showPopup<PopupBattlePass>();
    step(3);
    // Returns the name of the first state marker that is shown in a cell, or "none" when no marker
    // is. For level 2 and "CellPremium" it looks under Level2 for CellPremium/StateLocked, then
    // StateReady, then StateClaimed.
    auto state = [&](int level, const char* cell) {
        const std::string row = "Level" + std::to_string(level);
        for (const char* s : {"StateLocked", "StateReady", "StateClaimed"})
            if (shown(row, std::string(cell) + "/" + s)) return std::string(s);
        return std::string("none");
    };
    EXPECT_EQ(state(1, "CellFree"), "StateReady");
    EXPECT_EQ(state(2, "CellPremium"), "StateReady");
    // Locked by membership: level 2 is reached, but Premium was bought and not Standard. The free
    // cell of level 3 below is locked by level alone.
    EXPECT_EQ(state(2, "CellStandard"), "StateLocked");
    EXPECT_EQ(state(3, "CellFree"), "StateLocked");
    const int diamonds = DiamondResource::value();
    ASSERT_TRUE(press("Level2", "CellPremium/StateReady/ButtonClaim"));
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    EXPECT_EQ(state(2, "CellPremium"), "StateClaimed");
    closeRewards();
    // A handler reached again pays nothing more.
    find("Level2")->transform()->find("CellPremium")->gameObject()->getComponent<ItemBattlePass>()->onClickClaimReward();
    step(2);
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    // A cell locked for want of a membership is still a way in: its button opens the membership
    // window.
    ASSERT_TRUE(press("Level2", "CellStandard/StateLocked/ButtonUnlock"));
    EXPECT_TRUE(shown("PopupMembership", "RowStandard"));
}

TEST_F(ShopPageTest, AMembershipBoughtInItsWindowThenClaimedDayByDayAndNotSoldTwice) {
    setNow(2026, 1, 25);
    CanvasGlobal::instance()->showPopupMembership();
    step(3);
    const int diamonds = DiamondResource::value();
    ASSERT_TRUE(press("RowStandard", "NodePurchasePositive/ButtonPurchase"));
    stepSeconds(1);
    // The purchase pays 3000 at once and the first day's 200 with it, which is why the claim
    // button cannot be pressed again today.
    EXPECT_EQ(DiamondResource::value(), diamonds + 3000 + 200);
    closeRewards();
    EXPECT_TRUE(shown("RowStandard", "NodePurchaseNegative"));
    EXPECT_FALSE(press("RowStandard", "NodePurchaseNegative/ButtonClaim")) << "today came with the purchase";
    const auto paymentsBefore = native().consumedOrders().size();
    // The purchase button is no longer shown, so the handler is called directly. An unchanged
    // number of consumed orders means that the store sold nothing.
    find("RowStandard")->getComponent<ILvMembership>()->onClickPurchase();
    stepSeconds(2);
    EXPECT_EQ(native().consumedOrders().size(), paymentsBefore) << "a running membership is not sold again";

    setNow(2026, 1, 26);
    CanvasGlobal::instance()->showPopupMembership();
    step(3);
    // Makes the row read the new day, whether the call above opened a new window or brought back
    // yesterday's.
    find("RowStandard")->getComponent<ILvMembership>()->refresh();
    const int day2 = DiamondResource::value();
    ASSERT_TRUE(press("RowStandard", "NodePurchaseNegative/ButtonClaim"));
    EXPECT_EQ(DiamondResource::value(), day2 + 200) << "the daily reward only";
    closeRewards();
    EXPECT_FALSE(press("RowStandard", "NodePurchaseNegative/ButtonClaim"));
}

TEST_F(ShopPageTest, TheLobbyDotsOfMembershipsAndTheDepositGift) {
    // The two entrances sit on a bare object with no page around them, so their dots must follow
    // from the saved data alone.
    auto* go = engine::GameObject::create("Entrances");
    auto* membership = go->addComponent<MetaMembership>();
    auto* deposit = go->addComponent<MetaDepositGift>();
    step();
    EXPECT_FALSE(membership->hasNotification());
    EXPECT_FALSE(deposit->hasNotification());
    MembershipHelper::purchasedMembership(MembershipType::Standard);
    // Read straight after the purchase with no refresh between: the membership dot follows the
    // current state. The deposit entrance below keeps a count and has to be told to refresh it.
    EXPECT_TRUE(membership->hasNotification());
    MembershipHelper::setClaimedRewardMembershipToday(MembershipType::Standard);
    EXPECT_FALSE(membership->hasNotification());

    DepositGiftHelper::updatePriceDeposited(3000);
    deposit->refreshNotification();
    // 3000 deposited reaches six tiers. One of them is claimed in the window, which leaves the
    // five checked at the end.
    EXPECT_EQ(deposit->countReadyToClaim, 6);
    deposit->onClick();
    step(3);
    ASSERT_TRUE(press("Tier0", "ButtonClaim"));
    closeRewards();
    find("PopupDepositGift")->getComponent<Popup>()->Close();
    stepSeconds(1);
    EXPECT_EQ(deposit->countReadyToClaim, 5) << "counted again when the window closes";
}

TEST_F(ShopPageTest, ADepositGiftTierIsClaimedOnce) {
    // 650 lies past what Tier1 asks and short of the 999 of Tier2, so one of the two can be
    // claimed and the other cannot.
    DepositGiftHelper::updatePriceDeposited(650);
    CanvasGlobal::instance()->showPopupDepositGift();
    step(3);
    EXPECT_FALSE(press("Tier2", "ButtonClaim")) << "999 not reached";
    const int diamonds = DiamondResource::value();
    ASSERT_TRUE(press("Tier1", "ButtonClaim"));
    EXPECT_EQ(DiamondResource::value(), diamonds + 100);
    closeRewards();
    EXPECT_TRUE(shown("Tier1", "MarkerSoldOut"));
    EXPECT_FALSE(press("Tier1", "ButtonClaim"));
    // The button no longer takes a press, so the handler is called directly. It must find the tier
    // already claimed and pay nothing.
    find("Tier1")->getComponent<ILvDepositGift>()->onClickClaimReward();
    step(2);
    EXPECT_EQ(DiamondResource::value(), diamonds + 100);
}

// The remove-ads pack bought from its window pays the window's bonus, shown in two claim windows one
// after the other; bought from the page's row it pays the pack alone.
class RemoveAds : public ShopPageTest, public ::testing::WithParamInterface<bool> {
protected:
    using Claim = std::pair<ClaimRewardType, int>;
    // The claim windows in the order they open, each closed before the next may come.
    std::vector<Claim> closeClaims() {
        std::vector<Claim> out;
        // Two windows are expected. The room for four lets a surplus one show up in the result,
        // and the bound keeps a window that comes back again and again from hanging the test.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* go = live("PopupClaimReward");
            if (!go) break;
            auto* popup = go->getComponent<PopupClaimReward>();
            // Noted before Close, while the window is sure to be there.
            out.emplace_back(popup->reward, popup->value);
            popup->Close();
            // Gives the closed window time to go and the next one time to open. Without the wait
            // the loop could end too early or meet the same window twice.
            stepSeconds(1);
        }
        return out;
    }
};

TEST_P(RemoveAds, TheWindowsBonusComesInTwoClaimWindows) {
    const bool fromWindow = GetParam();
    openPage();
    const int diamonds = DiamondResource::value(), tickets = FreeAdTicketResource::value();
    if (fromWindow) {
        CanvasGlobal::instance()->showPopupBuyRemoveAdPack();
        step(3);
        ASSERT_TRUE(press(std::string(CanvasGlobal::kBuyRemoveAdPackId), "ButtonPurchase"));
    } else {
        ASSERT_TRUE(press("RowAdFree", "ButtonBuy"));
    }
    stepSeconds(1);
    // Bought from the row the bonus is 0, so the same balance checks serve both runs.
    const int bonusDiamonds = fromWindow ? PanelRemoveAd::kBonusDiamond : 0;
    const int bonusTickets = fromWindow ? PanelRemoveAd::kBonusFreeAdTicket : 0;
    EXPECT_EQ(DiamondResource::value(), diamonds + bonusDiamonds);
    EXPECT_EQ(FreeAdTicketResource::value(), tickets + bonusTickets);
    EXPECT_TRUE(IapHelper::isAdsFree());
    const auto* list = live("PopupListPackageReward");
    ASSERT_NE(list, nullptr) << "the pack's own contents";
    for (const PackageItem& item : list->getComponent<PopupListPackageReward>()->listReward)
        EXPECT_NE(item.rewardType, RewardType::FreeAdTicket) << "the bonus is not in the reward list";
    // The amounts are written out here, while the balances above use the panel's constants. A
    // change to those constants therefore fails here and has to be made on purpose.
    const std::vector<Claim> expected =
        fromWindow ? std::vector<Claim>{{ClaimRewardType::Diamond, 3500}, {ClaimRewardType::FreeAdTicket, 10}} : std::vector<Claim>{};
    // Comparing the lists checks the order too: diamonds first, then tickets. From the row no
    // claim window may open at all.
    EXPECT_EQ(closeClaims(), expected);
    closeRewards();
    if (fromWindow) {
        EXPECT_FALSE(shown(std::string(CanvasGlobal::kBuyRemoveAdPackId), "ButtonPurchase")) << "the window closes";
    }
    EXPECT_FALSE(shown("RowAdFree", "ButtonBuy")) << "the row shows the ad-free state as owned";
    EXPECT_TRUE(shown("RowAdFree", "Owned"));
    stepSeconds(1.5);
    EXPECT_EQ(find("MetaStopAd"), nullptr) << "the remove-ads button is gone after the purchase";
}

// Bool() gives false and then true: the run from the row, then the run from the window.
INSTANTIATE_TEST_SUITE_P(FromWindowOrRow, RemoveAds, ::testing::Bool());

TEST_F(ShopPageTest, StarterTiersSellOnceEachAndTheOneTimeEntranceGoes) {
    openPage();
    ASSERT_TRUE(shown("MetaStarterPackOnce", "EntranceStarterOnce"));
    CanvasGlobal::instance()->showPopup<PopupStartnerPackVer2>();
    step(3);
    auto* popup = find("PopupStartnerPackVer2")->getComponent<PopupStartnerPackVer2>();
    EXPECT_EQ(popup->packageType, PackageType::StartnerPackBasic);
    EXPECT_EQ(popup->buttonPurchase->uiText()->text(), IapHelper::getFormattedLocalizedPrice(PackageType::StartnerPackBasic));
    ASSERT_TRUE(press("PopupStartnerPackVer2", "Tab1"));
    EXPECT_EQ(popup->packageType, PackageType::StartnerPackAdvanced);
    const int diamonds = DiamondResource::value();
    ASSERT_TRUE(press("PopupStartnerPackVer2", "ButtonPurchase"));
    stepSeconds(1);
    closeRewards();
    // What the tier paid is measured and not written out. It serves again below, where the balance
    // must still stand at the same gain after the refused second purchase.
    const int paid = DiamondResource::value() - diamonds;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(popup->buttonPurchase->interactable());
    EXPECT_EQ(popup->buttonPurchase->uiText()->text(), engine::Texts::get(PopupStartnerPackVer2::kBoughtText));
    const auto orders = native().consumedOrders().size();
    // The button is disabled by now, so the handler is called directly to show that it refuses as
    // well.
    popup->onClickPurchase();
    stepSeconds(2);
    EXPECT_EQ(native().consumedOrders().size(), orders) << "a bought tier is not sold twice";
    EXPECT_EQ(DiamondResource::value() - diamonds, paid);
    // Being sold out belongs to the tier, not to the window: going back to the first tab must
    // enable the button again.
    ASSERT_TRUE(press("PopupStartnerPackVer2", "Tab0"));
    EXPECT_TRUE(popup->buttonPurchase->interactable()) << "the basic tier is still offered";

    popup->Close();
    stepSeconds(1);
    ASSERT_TRUE(press("MetaStarterPackOnce", "EntranceStarterOnce"));
    ASSERT_TRUE(press(std::string(CanvasGlobal::kBuyStarterPackId), "ButtonPurchase"));
    stepSeconds(1);
    closeRewards();
    EXPECT_FALSE(shown("MetaStarterPackOnce", "EntranceStarterOnce")) << "gone once bought";
    // The first entrance left in answer to the purchase. A page built afterwards hears no such
    // event and must find the pack bought when it is set up.
    openPage();
    EXPECT_FALSE(shown("MetaStarterPackOnce", "EntranceStarterOnce")) << "and hidden on a page made later";
}

TEST_F(ShopPageTest, TheStarterPackButtonOpensTheStoreWindowOfThatOneProduct) {
    // No page is built here, so the button has to open the window without one.
    engine::GameObject::createUi("ButtonStarterPack")->addComponent<MetaStarterPack>()->onClick();
    step(2);
    EXPECT_TRUE(shown(std::string(CanvasGlobal::kBuyStarterPackId), "ButtonPurchase"));
}

TEST_F(ShopPageTest, ThePatrolBonusPanelShowsWhatEachMembershipAdds) {
    MembershipHelper::purchasedMembership(MembershipType::Premium);
    CanvasGlobal::instance()->showPopupPatrolReward();
    step(3);
    ASSERT_TRUE(press("PopupPatrolReward", "ButtonBonusReward"));
    auto* panel = find("PanelBonusReward")->getComponent<PanelBonusReward>();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // Entry 0 is Standard, which is not owned: the inactive wording with 10. Entry 1 is Premium,
    // owned: the active wording with 20 and 30.
    EXPECT_EQ(panel->listTextMembership[0]->text(),
              scenekit::text(PanelBonusReward::kInactiveFormat, MembershipHelper::getDisplayNameMembership(MembershipType::Standard), 10));
    EXPECT_EQ(panel->listTextMembership[1]->text(),
              scenekit::text(PanelBonusReward::kActiveFormat, MembershipHelper::getDisplayNameMembership(MembershipType::Premium), 20, 30));
    ASSERT_TRUE(press("PanelBonusReward", "ButtonCloseBonus"));
    // Closing hides the panel and does not destroy it, so the pointer taken above can still be
    // asked.
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(shown("PopupPatrolReward", "ButtonBonusReward")) << "the patrol window stays";
}

}  // namespace
}  // namespace game::testing
