/*
 * Checks how bonus cards reach the bar and what becomes of one that cannot enter at once. After
 * buildBar has put up the canvas and the bar, a test fires OnPurchaseBonusCard with a counting
 * callback and steps the clock. The card then lands in an empty hole, goes to the organize window,
 * or waits in the bar's pending count. The callback marks the end of a purchase, so its count is
 * compared before and after each stage. The draw test stands apart and uses bars with chosen cards
 * missing.
 */
#include <gtest/gtest.h>

#include "src/battle/hud/UiInGameHole.h"
#include "src/data/design/CardAssets.h"
#include "src/events/popups/PopupOrganizeItems.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class BonusCardBarTest : public testing::BoardFixture {
protected:
    void buildBar() {
        startAndSettle();
        scenekit::registerRunTemplates();
        engine::GameObject* hud = scenekit::screenCanvas("Hud", 0);
        scenekit::buildBonusCardBar(hud->transform());
        bar = UiInGameHole::instance();
        ASSERT_NE(bar, nullptr);
        // The tests address holes 0 and 1 by index, so two is the least the bar may have.
        ASSERT_GE(bar->listHoleItem.size(), 2u);
    }
    const BonusCardAsset* card(BonusCardId id) { return PersistenceAsset::instance().getBonusCard(id); }
    IlvHoleItem* hole(std::size_t i) { return bar->listHoleItem[i].get(); }
    // With free = 1 and three holes the bar becomes Move1Tile, null, Move1Tile.
    void fillAllBut(std::size_t free) {
        for (std::size_t i = 0; i < bar->listHoleItem.size(); ++i)
            hole(i)->setData(i == free ? nullptr : card(BonusCardId::Move1Tile));
    }
    // Gives null when the window is absent, inactive, or carries a Popup of another type.
    PopupOrganizeItems* organize() {
        engine::GameObject* object = engine::GameObject::find("PopupOrganizeItems");
        return object && object->activeInHierarchy() ? dynamic_cast<PopupOrganizeItems*>(object->getComponent<Popup>())
                                                     : nullptr;
    }

    UiInGameHole* bar = nullptr;
};

// A Crock and the statue's crock draw among the cards the bar does not hold yet, each of them in turn, and
// nothing once it holds them all.
TEST_F(BonusCardBarTest, TheCrocksDrawTakesOnlyTheCardsTheBarDoesNotHold) {
    startAndSettle();
    const std::set<BonusCardId> rows[] = {
        {BonusCardId::Diamond},
        {BonusCardId::Gold, BonusCardId::Healing, BonusCardId::Move6Tile},
        {},
    };
    for (const std::set<BonusCardId>& missing : rows) {
        UiInGameHole* held = barHoldingAllBut(missing);
        std::set<BonusCardId> drawn;
        // Repeated draws give each missing card a chance to appear, and the set drops the repeats.
        for (int i = 0; i < 60; ++i)
            if (const BonusCardAsset* card = UiInGameHole::drawCardNotHeld()) drawn.insert(card->cardId);
        EXPECT_EQ(drawn, missing);
        // drawCardNotHeld is static and takes no bar, so this one goes before the next row puts up
        // its own.
        engine::Object::destroy(held->gameObject());
        step();
    }
}

TEST_F(BonusCardBarTest, AFlownCardEntersItsHoleOnlyWhenTheFlightLands) {
    buildBar();
    int finished = 0;
    OnPurchaseBonusCard::trigger(card(BonusCardId::Healing), [&] { ++finished; }, true);
    EXPECT_TRUE(hole(0)->isEmpty());
    EXPECT_EQ(finished, 0);
    stepSeconds(3);
    EXPECT_EQ(hole(0)->bonusCardAsset(), card(BonusCardId::Healing));
    EXPECT_EQ(finished, 1);
}

TEST_F(BonusCardBarTest, ACardLandingOnAFilledBarGoesToTheOrganizeWindowNotOverAHeldCard) {
    buildBar();
    fillAllBut(1);
    int finished = 0;
    OnPurchaseBonusCard::trigger(card(BonusCardId::Diamond), [&] { ++finished; }, true);
    // The last free hole fills in mid-flight, so the landing has to look at the holes again.
    hole(1)->setData(card(BonusCardId::Gold));  // taken while the card flies
    stepSeconds(3);
    EXPECT_FALSE(bar->hasBonusCard(BonusCardId::Diamond));
    EXPECT_TRUE(bar->hasBonusCard(BonusCardId::Gold));
    for (std::size_t i = 0; i < bar->listHoleItem.size(); ++i) EXPECT_FALSE(hole(i)->isEmpty());
    PopupOrganizeItems* popup = organize();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->bonusCardReplace(), card(BonusCardId::Diamond));
    // The purchase stays open while the window waits for a choice; discarding the new card closes
    // it.
    EXPECT_EQ(finished, 0);
    popup->onClickDiscardReplace();
    stepSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(BonusCardBarTest, APurchaseWhileTheBarIsHiddenArrivesWhenItShowsAgain) {
    buildBar();
    bar->gameObject()->setActive(false);
    int finished = 0;
    OnPurchaseBonusCard::trigger(card(BonusCardId::Revival), [&] { ++finished; }, false);
    EXPECT_EQ(bar->pendingCount(), 1u);
    EXPECT_EQ(finished, 0);
    // No step follows, so showing the bar must deliver the waiting card within this call.
    bar->gameObject()->setActive(true);
    EXPECT_EQ(bar->pendingCount(), 0u);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(bar->hasBonusCard(BonusCardId::Revival));
}

TEST_F(BonusCardBarTest, AHiddenEffectDoesNotHoldTheCardBack) {
    buildBar();
    // With the effect disabled no flight can land, so the card has to enter its hole inside
    // trigger itself.
    MetaShowVfxReward::instance()->setEnabled(false);
    int finished = 0;
    OnPurchaseBonusCard::trigger(card(BonusCardId::Gold), [&] { ++finished; }, true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hole(0)->bonusCardAsset(), card(BonusCardId::Gold));
}

}  // namespace
}  // namespace game
