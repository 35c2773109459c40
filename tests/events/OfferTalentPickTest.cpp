/*
 * Checks the window that deals hero talents for coins, with ads to deal again or claim all. Two
 * lists matter: the one passed to setData, kept as listRatedAsset, and talentPool, from which the
 * items are dealt. A test that wants filled items therefore sets talentPool before setData. Ad
 * answers are scripted, and a listener records the window's state as it starts to close, since it
 * may be gone afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "src/events/shops/ILvUpgradeSkill.h"
#include "src/events/shops/PopupUpgradeSkill.h"
#include "src/ui/widgets/ButtonText.h"
#include "tests/events/OfferFixture.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class OfferTalentPick : public testing::OfferFixture {
protected:
    WeightedRandomizer<const HeroTalentAsset*> talents() {
        WeightedRandomizer<const HeroTalentAsset*> list;
        // Equal weights leave no talent favoured. The entries point into the asset list, so the
        // same talent has the same address in every list built here.
        for (const HeroTalentAsset& t : PersistenceAsset::instance().listHeroTalent) list.Add(&t, 1);
        return list;
    }
    // The window up with its items dealt from a filled pool, and ads answered as given.
    PopupUpgradeSkill* openDealt(testing::AdAnswer answer) {
        AdManager::instance()->setRewardedAdapter(std::make_shared<testing::ScriptedRewardedAdapter>(answer, asked));
        auto* popup = CanvasGlobal::instance()->showPopup<PopupUpgradeSkill>();
        // This has to come before setData, which deals at once; with an empty pool the window
        // would start to close.
        popup->talentPool = talents();
        popup->setData(talents(), false, false);
        return popup;
    }
    // The scripted adapter records its requests here, so the size tells how many ads were asked
    // for.
    std::vector<std::string> asked;
};

TEST_F(OfferTalentPick, WithNothingInItsPoolTheWindowClosesAsItOpens) {
    startOffers({2});
    // Makes sure the talents themselves would fill a window, so that the close below comes from
    // the empty pool.
    ASSERT_GE(talents().Count(), 3);
    PopupUpgradeSkill* popup = PopupUpgradeSkill::show(talents(), true, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(popup->listRatedAsset.Count(), talents().Count());
    EXPECT_FALSE(popup->buttonClose->activeSelf());
    // The list given to show was kept in full, yet no item got a talent from it.
    for (const auto& item : popup->listItem) EXPECT_EQ(item->heroTalentAsset(), nullptr);
}

TEST_F(OfferTalentPick, AFilledPoolDealsDistinctTalentsAndAPickCostsFifteenCoinsOnce) {
    startOffers({2});
    player->updateCoin(40, false);
    auto* popup = CanvasGlobal::instance()->showPopup<PopupUpgradeSkill>();
    popup->talentPool = talents();
    popup->setData(talents(), false, false);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(popup->buttonClose->activeSelf());
    std::set<const HeroTalentAsset*> dealt;
    for (const auto& item : popup->listItem) dealt.insert(item->heroTalentAsset());
    EXPECT_EQ(dealt.size(), popup->listItem.size());
    // A null would count as one distinct value in the set, so empty items are ruled out
    // separately.
    EXPECT_EQ(dealt.count(nullptr), 0u);
    ILvUpgradeSkill* first = popup->listItem.front().get();
    first->onClick();
    // The second click changes nothing: 40 coins less 15 leave 25, where two charges would leave
    // 10.
    first->onClick();
    EXPECT_TRUE(first->isClaimed());
    EXPECT_FALSE(first->canvasGroup->interactable());
    EXPECT_EQ(player->currencyCoinInt(), 25);
    EXPECT_EQ(player->listHero.size(), 1u);
}

TEST_F(OfferTalentPick, AnAdThatIsNotWatchedThroughLeavesTheOffersAndTheWindowAsTheyWere) {
    startOffers({2});
    for (testing::AdAnswer answer : {testing::AdAnswer::NoneReady, testing::AdAnswer::Refused}) {
        SCOPED_TRACE(static_cast<int>(answer));
        PopupUpgradeSkill* popup = openDealt(answer);
        ASSERT_TRUE(popup->buttonRefreshAd->gameObject()->activeSelf());
        const HeroTalentAsset* first = popup->listItem.front()->heroTalentAsset();
        popup->onClickButtonRefreshAd();
        // Both ad buttons are tried in one pass, and neither may change the window without a full
        // view.
        popup->onClickButtonWatchAdClaimAll();
        stepSeconds(1);
        EXPECT_FALSE(popup->isRefreshed);
        EXPECT_TRUE(popup->buttonRefreshAd->gameObject()->activeSelf());
        EXPECT_EQ(popup->listItem.front()->heroTalentAsset(), first);
        EXPECT_TRUE(popup->canvasGroup->interactable());
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
        EXPECT_FALSE(popup->isClosing());
        // The window is closed here so that the next answer starts with a fresh one.
        popup->Close();
        stepSeconds(1);
    }
}

TEST_F(OfferTalentPick, AWatchedRefreshDealsOnceFromThePoolItEmptiedSoTheWindowCloses) {
    startOffers({2});
    engine::Ref<PopupUpgradeSkill> popup(openDealt(testing::AdAnswer::Rewarded));
    bool closing = false, refreshedAtClose = false;
    popup->setPopupListener([&](PopupAction action) {
        // Only the first PreClose is recorded, and it is read inside the listener because the
        // window may not outlive its closing.
        if (action != PopupAction::PreClose || closing) return;
        closing = true;
        refreshedAtClose = popup && popup->isRefreshed;
    });
    popup->onClickButtonRefreshAd();
    step(2);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->buttonRefreshAd->gameObject()->activeSelf());
    // The pool is already empty after the watched ad, so the deal that follows the delay finds
    // nothing and closes the window.
    EXPECT_EQ(popup->talentPool.Count(), 0);
    popup->onClickButtonRefreshAd();
    // The second click on the hidden button asked for no further ad.
    EXPECT_EQ(asked.size(), 1u);
    // Stops just short of the delay, then passes it with the next 0.2 seconds. The two steps taken
    // above fit within the margin of 0.1.
    stepSeconds(PopupUpgradeSkill::kRefreshDelay - 0.1);
    EXPECT_FALSE(closing);
    stepSeconds(0.2);
    EXPECT_TRUE(closing);
    EXPECT_TRUE(refreshedAtClose);
}

TEST_F(OfferTalentPick, AWatchedClaimAllStopsTouchesAndClosesWithoutCharging) {
    startOffers({2});
    player->updateCoin(40, false);
    engine::Ref<PopupUpgradeSkill> popup(openDealt(testing::AdAnswer::Rewarded));
    // It starts as true so that a listener that never ran would fail the check instead of passing
    // it.
    bool closing = false, touchableAtClose = true;
    popup->setPopupListener([&](PopupAction action) {
        if (action != PopupAction::PreClose || closing) return;
        closing = true;
        touchableAtClose = popup && (popup->canvasGroup->interactable() || popup->canvasGroup->blocksRaycasts());
    });
    popup->onClickButtonWatchAdClaimAll();
    stepSeconds(1);
    EXPECT_TRUE(closing);
    EXPECT_FALSE(touchableAtClose);
    // Passes both when the window has been destroyed and when it is only hidden.
    EXPECT_FALSE(popup && popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(player->currencyCoinInt(), 40);
}

}  // namespace
}  // namespace game
