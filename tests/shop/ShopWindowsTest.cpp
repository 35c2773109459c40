// The shop window's ad-free offers, the one-item purchase window and the day's deal, on a set clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/ads/AdNetworkAdapter.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/offers/ILvShopAdFree.h"
#include "src/shop/offers/PanelDailyDeal.h"
#include "src/shop/offers/PanelRemoveAd.h"
#include "src/shop/offers/PopupPurchaseItem.h"
#include "src/shop/offers/PopupShop.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/offers/IapMeta.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/Dialog.h"
#include "src/ui/toast/Toast.h"
#include "src/ui/widgets/ItemResource.h"
#include "tests/data/DataFixture.h"
#include "tests/shop/ShopWindowsFixture.h"

namespace game::testing {
namespace {

TEST_F(ShopWindows, TheBundleHidesBothOffersAndTheEntranceWithoutTheDialogOrTheBonus) {
    PopupShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->itemAdFree->activeSelf());
    EXPECT_TRUE(shop->itemAdFreeBundle->activeSelf());
    // Balances are read just before the purchase and compared as differences, so the checks hold
    // whatever the player starts with.
    const int diamonds = DiamondResource::value(), tickets = FreeAdTicketResource::value();
    ASSERT_TRUE(press("PopupShop", "RowAdFreeBundle/ButtonBuy"));
    stepSeconds(1);
    closeAll("PopupListPackageReward");
    EXPECT_TRUE(IapHelper::isAdsFree());
    EXPECT_FALSE(shop->itemAdFree->activeSelf());
    EXPECT_FALSE(shop->itemAdFreeBundle->activeSelf());
    EXPECT_EQ(live(std::string(CanvasGlobal::kDialogOneButtonId)), nullptr) << "only the no-ads pack thanks the player";
    EXPECT_EQ(FreeAdTicketResource::value(), tickets) << "the remove-ads bonus is the no-ads pack's";
    EXPECT_EQ(DiamondResource::value(), diamonds + 600);
    // The entrance gets another second and a half before it must be gone, while the two offers had
    // to be hidden already.
    stepSeconds(1.5);
    EXPECT_EQ(live("MetaStopAd"), nullptr);
}

TEST_F(ShopWindows, APremiumMemberSeesNoAdFreeOffersButTheRemoveAdsPanelStillSells) {
    // Membership is bought before the shop opens, so this covers the state the window starts in,
    // not a change while it is open.
    MembershipHelper::purchasedMembership(MembershipType::Premium);
    PopupShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->itemAdFree->activeSelf());
    EXPECT_FALSE(shop->itemAdFreeBundle->activeSelf());
    EXPECT_FALSE(shown("PopupShop", "MetaStopAd"));
    // The panel is opened directly, not through the shop's entrance, which is hidden for this
    // player. Its button must still be usable.
    CanvasGlobal::instance()->showPopupBuyRemoveAdPack();
    step(3);
    EXPECT_TRUE(live(std::string(CanvasGlobal::kBuyRemoveAdPackId))->getComponent<PanelRemoveAd>()->buttonPurchase->interactable());
}

TEST_F(ShopWindows, TheNoAdsRowThanksThePlayerAndGoesWhenTheDialogCloses) {
    // The row is built by hand on a canvas of its own, without the shop window around it. The
    // price label is attached before the first frames run, because the row fills it in during
    // them.
    engine::GameObject* go = engine::GameObject::createUi("AdFreeRow", scenekit::localCanvas("RowCanvas", 0)->transform());
    auto* row = go->addComponent<ILvShopAdFree>();
    row->textAdFreePackPrice = engine::GameObject::createUi("Price", go->transform())->addComponent<engine::Text>();
    step(2);
    EXPECT_EQ(row->textAdFreePackPrice->text(), IapHelper::getFormattedLocalizedPrice(PackageType::AdFree));
    // Another product's purchase is no reason to thank.
    IapHelper::buyProduct(PackageType::Diamond1);
    stepSeconds(2);
    closeAll("PopupListPackageReward");
    EXPECT_EQ(live(std::string(CanvasGlobal::kDialogOneButtonId)), nullptr);
    row->onClickButtonBuyAdFreePack();
    // The tap only starts the purchase; the stepped time lets the payment, its report and the
    // grant go through before the dialog is looked for.
    stepSeconds(2);
    engine::GameObject* dialog = live(std::string(CanvasGlobal::kDialogOneButtonId));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getComponent<Dialog>()->textTitle->text(), engine::Texts::get(ILvShopAdFree::kDialogTitle));
    EXPECT_TRUE(go->activeSelf()) << "the row waits for the dialog";
    // Closing the dialog is what hides the row: it was still active just before this call and must
    // be inactive a second later.
    dialog->getComponent<Popup>()->Close();
    stepSeconds(1);
    EXPECT_FALSE(go->activeSelf());
}

// One item bought for a currency or an ad: paid once, granted once, the window closed; refused, it stays.
struct ItemCase {
    const char* name;
    CurrencyType currency;
    int diamondsHeld;
    // Tells the two ad cases apart. Both diamond cases hold the same value here, so their outcomes
    // differ through diamondsHeld alone.
    bool adWatched;
    // The expected outcome; this one flag decides the gold, the diamonds and whether the window is
    // gone.
    bool pays;
};

class PurchaseItem : public ShopWindows, public ::testing::WithParamInterface<ItemCase> {};

// With 250 diamonds held and a price of 100, the balance must end at 150 and the gold must grow by
// 500, once. A second charge would leave 50 and a second grant would add 1000. With 40 held, both
// balances stay as they were and the window remains open.
TEST_P(PurchaseItem, PaysThenGrantsAndCloses) {
    const ItemCase c = GetParam();
    DiamondResource::setValue(c.diamondsHeld, true);
    answerAds(c.adWatched);
    const int gold = GoldResource::value();
    PopupPurchaseItem* popup = CanvasGlobal::instance()->showPopupPurchaseItem(PackageItem(RewardType::Gold, 500, 0),
                                                                                PackagePricing(c.currency, 100, ""));
    ASSERT_NE(popup, nullptr);
    step(2);
    // Taps in the same frame: the second meets a closing window and charges nothing.
    popup->onClickButtonPurchase();
    popup->onClickButtonPurchase();
    stepSeconds(1);
    EXPECT_EQ(GoldResource::value(), c.pays ? gold + 500 : gold);
    // The ad cases carry the same price figure of 100 but hold no diamonds, so the balance is
    // compared for diamond prices alone.
    if (c.currency == CurrencyType::Diamond) {
        EXPECT_EQ(DiamondResource::value(), c.pays ? c.diamondsHeld - 100 : c.diamondsHeld);
    }
    // Comparing the two truth values checks both directions at once: a paid window must be gone, a
    // refused one must still be live.
    EXPECT_EQ(live("PopupPurchaseItem") != nullptr, !c.pays);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Prices, PurchaseItem,
                         ::testing::Values(ItemCase{"DiamondsHeld", CurrencyType::Diamond, 250, true, true},
                                           ItemCase{"DiamondsShort", CurrencyType::Diamond, 40, true, false},
                                           ItemCase{"AdWatched", CurrencyType::Ad, 0, true, true},
                                           ItemCase{"AdClosedEarly", CurrencyType::Ad, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopWindows, AnItemOfOneShowsNoAmountAndTheWindowShowsOnlyTheItemLastGiven) {
    PopupPurchaseItem* popup = CanvasGlobal::instance()->showPopupPurchaseItem(PackageItem(RewardType::Gold, 300, 0),
                                                                                PackagePricing(CurrencyType::Diamond, 10, ""));
    ASSERT_NE(popup, nullptr);
    step(2);
    ASSERT_EQ(popup->itemResourceContainer->childCount(), 1);
    auto* gold = popup->itemResourceContainer->getChild(0)->gameObject()->getComponent<ItemResource>();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->textAmount && gold->textAmount->gameObject()->activeInHierarchy());
    // The same open window is given a second item without being closed. If the first icon were
    // kept, the container would hold two children instead of one.
    popup->setData(PackageItem(RewardType::Diamond, 1, 0), PackagePricing(CurrencyType::Gold, 10, ""));
    step(2);
    ASSERT_EQ(popup->itemResourceContainer->childCount(), 1);
    auto* icon = popup->itemResourceContainer->getChild(0)->gameObject()->getComponent<ItemResource>();
    ASSERT_NE(icon, nullptr);
    // A missing label passes as well as a hidden one. The first item, with an amount of 300, had
    // to have its label and show it.
    EXPECT_FALSE(icon->textAmount && icon->textAmount->gameObject()->activeInHierarchy());
}

// The day's deal shows its bundle and whether the day's step is there; its buy button sells nothing.
TEST_F(ShopWindows, TheDailyDealShowsItsBundleAndItsBuyButtonDoesNothing) {
    answerAds(true);
    const struct {
        const char* name;
        bool stepUsed;
        bool interactable;
        int boughtToday;
    } cases[] = {{"the day's step there", false, true, 0}, {"the day's step used", true, false, 1}};
    // Both rounds run on one player, so their order matters: the first must leave the day's step
    // unused, and the second uses it up before opening the window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stepUsed) TimedRewardLimits::countToNextReward(TimedRewardId::DailyDeal, 1);
        CanvasGlobal::instance()->showPopupDailyDeal();
        step(3);
        ASSERT_NE(live("PopupDailyDeal"), nullptr);
        auto* panel = live("PanelDailyDeal")->getComponent<PanelDailyDeal>();
        EXPECT_EQ(panel->textDiamondAmount->text(), "x1800");
        EXPECT_EQ(panel->textHeartAmount->text(), "x25");
        EXPECT_EQ(panel->textFreeAdTicketAmount->text(), "x5");
        // The count follows the day's step and not a purchase: the second round expects 1 although
        // nothing has been bought.
        EXPECT_EQ(panel->textBuyCount->text(), scenekit::text(PanelDailyDeal::kBuyCountFormat, c.boughtToday));
        EXPECT_EQ(panel->buttonBuy->interactable(), c.interactable);
        const int diamonds = DiamondResource::value(), tickets = FreeAdTicketResource::value(), stamina = StaminaHelper::stamina();
        // The handler is called directly instead of through press, which would refuse the disabled
        // button of the second round. This way the handler itself is shown to change nothing in
        // both rounds.
        panel->onClickButtonPurchase();
        stepSeconds(1);
        EXPECT_EQ(DiamondResource::value(), diamonds);
        EXPECT_EQ(FreeAdTicketResource::value(), tickets);
        EXPECT_EQ(StaminaHelper::stamina(), stamina);
        EXPECT_EQ(PanelDailyDeal::isDealOpen(), !c.stepUsed) << "the tap takes no step";
        EXPECT_EQ(live("PopupListPackageReward"), nullptr);
        // Closed so that the next round opens the window afresh and reads the state of that round.
        live("PopupDailyDeal")->getComponent<Popup>()->Close();
        stepSeconds(1);
    }
    // The second round left the step used. Moving the clock one day on, to the same hour, must
    // open the deal again without anything else being reset.
    setNow(2026, 3, 11);
    EXPECT_TRUE(PanelDailyDeal::isDealOpen()) << "the step is back the next day";
}

}  // namespace
}  // namespace game::testing
