/*
 * Checks how bonus cards enter, leave and act from the bar of holes. Each test settles a run first
 * and then builds the bar, which the purchase event and the card popup work on. A purchase goes
 * into a free hole, or opens the organize popup when the bar is full, and its callback reports the
 * end in both cases. Using a card applies its effect to the player or the token and empties the
 * hole.
 */
#include <gtest/gtest.h>

#include "src/battle/hud/UiInGameHole.h"
#include "src/data/design/CardAssets.h"
#include "src/events/popups/PopupBonusCard.h"
#include "src/events/popups/PopupOrganizeItems.h"
#include "src/events/results/Inventory.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class BonusCardTest : public testing::BoardFixture {
protected:
    // Call it after the run has started. The tests reach the bar through its global instance,
    // which must exist once the HUD part is built.
    void buildBar() {
        scenekit::registerRunTemplates();
        engine::GameObject* hud = scenekit::screenCanvas("Hud", 0);
        scenekit::buildBonusCardBar(hud->transform());
        bar = UiInGameHole::instance();
        ASSERT_NE(bar, nullptr);
    }
    const BonusCardAsset* card(BonusCardId id) { return PersistenceAsset::instance().getBonusCard(id); }
    IlvHoleItem* hole(int i) { return bar->listHoleItem[static_cast<std::size_t>(i)].get(); }
    // Repeats four cards over all the holes: hole 0 gets Move1Tile, hole 1 Healing, and hole 4, if
    // there is one, Move1Tile again. Diamond is left out so that the tests can recognise it as the
    // new card.
    void fill() {
        const BonusCardId ids[] = {BonusCardId::Move1Tile, BonusCardId::Healing, BonusCardId::Gold, BonusCardId::Revival};
        for (int i = 0; i < static_cast<int>(bar->listHoleItem.size()); ++i) hole(i)->setData(card(ids[i % 4]));
    }

    UiInGameHole* bar = nullptr;
};

TEST_F(BonusCardTest, APurchaseWithoutFlightFillsTheFirstFreeHoleAtOnce) {
    startAndSettle();
    buildBar();
    hole(0)->setData(card(BonusCardId::Gold));
    bool done = false;
    // The last argument turns the flight off, so the card is in its hole and the callback has run
    // before trigger returns. With hole 0 taken, the first free one is hole 1.
    OnPurchaseBonusCard::trigger(card(BonusCardId::Healing), [&] { done = true; }, false);
    EXPECT_TRUE(done);
    EXPECT_EQ(hole(1)->bonusCardAsset(), card(BonusCardId::Healing));
    EXPECT_TRUE(bar->hasBonusCard(BonusCardId::Healing));
    EXPECT_EQ(bar->removeILv(card(BonusCardId::Diamond)), nullptr);
}

TEST_F(BonusCardTest, TheSameAssetTwiceIsRemovedFirstHoleFirst) {
    startAndSettle();
    buildBar();
    hole(1)->setData(card(BonusCardId::Gold));
    hole(2)->setData(card(BonusCardId::Gold));
    // Both holes hold the same asset, so the asset alone cannot tell them apart. The lower index
    // wins and hole 2 keeps its card.
    EXPECT_EQ(bar->removeILv(card(BonusCardId::Gold)), hole(1));
    EXPECT_TRUE(hole(1)->isEmpty());
    EXPECT_FALSE(hole(2)->isEmpty());
}

TEST_F(BonusCardTest, AFullBarHandsOverAndADiscardedHoleTakesTheNewCard) {
    startAndSettle();
    buildBar();
    fill();
    int finished = 0;
    OnPurchaseBonusCard::trigger(card(BonusCardId::Diamond), [&] { ++finished; }, true);
    auto* popup = dynamic_cast<PopupOrganizeItems*>(engine::GameObject::find("PopupOrganizeItems")->getComponent<Popup>());
    ASSERT_NE(popup, nullptr);
    // The purchase stays open while the player chooses; the callback must not run before the popup
    // is answered.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(popup->bonusCardReplace(), card(BonusCardId::Diamond));
    // The argument is the hole's index: Healing leaves hole 1, and Diamond is there once the 1.5
    // seconds have passed.
    popup->onClickDiscard(1);
    stepSeconds(1.5);
    EXPECT_EQ(hole(1)->bonusCardAsset(), card(BonusCardId::Diamond));
    EXPECT_EQ(hole(0)->bonusCardAsset(), card(BonusCardId::Move1Tile));
    EXPECT_EQ(finished, 1);
}

TEST_F(BonusCardTest, DroppingTheNewCardKeepsTheHolesAndStillFinishes) {
    startAndSettle();
    buildBar();
    fill();
    int finished = 0;
    OnPurchaseBonusCard::trigger(card(BonusCardId::Diamond), [&] { ++finished; }, true);
    auto* popup = dynamic_cast<PopupOrganizeItems*>(engine::GameObject::find("PopupOrganizeItems")->getComponent<Popup>());
    ASSERT_NE(popup, nullptr);
    // Two clicks in a row must still finish the purchase exactly once.
    popup->onClickDiscardReplace();
    popup->onClickDiscardReplace();
    stepSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bar->hasBonusCard(BonusCardId::Diamond));
    EXPECT_EQ(hole(1)->bonusCardAsset(), card(BonusCardId::Healing));
}

TEST_F(BonusCardTest, UsingACardActsThenEmptiesItsHole) {
    startAndSettle();
    buildBar();
    const int before = tokenIndex();
    hole(0)->setData(card(BonusCardId::Move3Tile));
    PopupBonusCard::useBonusCard(card(BonusCardId::Move3Tile));
    // The token needs frames to walk its three tiles. The healing and gold cards below act within
    // the call, so nothing is stepped for them.
    stepSeconds(3);
    EXPECT_EQ(tokenIndex(), before + 3);
    EXPECT_TRUE(hole(0)->isEmpty());

    RHero& hero = *player->listHero.front();
    // Makes room for the healing to show: a hero at full health drops to 40%.
    hero.updateHp(-hero.maxHp * 0.6f);
    const float hp = hero.hp;
    hole(0)->setData(card(BonusCardId::Healing));
    PopupBonusCard::useBonusCard(card(BonusCardId::Healing));
    // The card's value is a share of maximum health, capped at the maximum. For example, a value
    // of 0.3 on 40 of 100 gives 70, while 0.8 would stop at 100.
    EXPECT_NEAR(hero.hp, std::min(hero.maxHp, hp + card(BonusCardId::Healing)->valueFormation.firstValue() * hero.maxHp), 1e-2f);

    const int coins = player->coin();
    hole(0)->setData(card(BonusCardId::Gold));
    PopupBonusCard::useBonusCard(card(BonusCardId::Gold));
    EXPECT_EQ(player->coin(), coins + static_cast<int>(card(BonusCardId::Gold)->valueFormation.firstValue()));

    hole(0)->setData(card(BonusCardId::Discount));
    PopupBonusCard::useBonusCard(card(BonusCardId::Discount));
    EXPECT_TRUE(hole(0)->isEmpty());
    // Same total as after the gold card: using a discount empties its hole but pays out no coins.
    EXPECT_EQ(player->coin(), coins + static_cast<int>(card(BonusCardId::Gold)->valueFormation.firstValue()));
}

TEST_F(BonusCardTest, ADiscountIsSpentByAPaidGrantOnly) {
    startAndSettle();
    buildBar();
    engine::GameObject* row = engine::GameObject::createUi("Row", engine::GameObject::find("Hud")->transform());
    auto* inventory = engine::GameObject::create("Bar")->addComponent<Inventory>();
    inventory->layoutContainerHeroesPreview = row->transform();
    hole(0)->setData(card(BonusCardId::Discount));
    hole(1)->setData(card(BonusCardId::Discount));
    // Nothing was paid before this grant, so both discounts must survive it.
    player->addMagicCard(MagicCardBuffEntry(&PersistenceAsset::instance().listMagicCard[0], 1));  // a reward
    EXPECT_TRUE(bar->hasBonusCard(BonusCardId::Discount));
    EXPECT_FALSE(hole(0)->isEmpty());
    // The payment comes before the grant, and that order is what makes the next card count as
    // bought. It spends one discount, the one in the lower hole.
    player->updateCoin(-50, true);  // bought
    player->addMagicCard(MagicCardBuffEntry(&PersistenceAsset::instance().listMagicCard[1], 1));
    EXPECT_TRUE(hole(0)->isEmpty());
    EXPECT_FALSE(hole(1)->isEmpty());
}

}  // namespace
}  // namespace game
