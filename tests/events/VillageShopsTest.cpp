// The village and its four shops: the gift, the sold-out buildings, the price tables, the boundaries of
// each shop, and purchases that apply once, when their window has closed.
#include <gtest/gtest.h>

#include "src/core/events/EventManager.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/events/village/OfferPrice.h"
#include "src/events/village/PopupGeneralStore.h"
#include "src/events/village/PopupHealth.h"
#include "src/events/village/PopupMagicCardShop.h"
#include "src/events/village/PopupMercenaryCamp.h"
#include "src/events/village/PopupVillage.h"
#include "tests/events/VillageFixture.h"

namespace game {
namespace {

// Counts events of one type for as long as it lives. The destructor unregisters it, so the event
// manager is not left with a pointer to a counter that has gone out of scope.
template <class E>
struct Count : IEventListener<E> {
    int heard = 0;
    Count() { EventManager::AddListener<E>(this); }
    ~Count() override { EventManager::RemoveListener<E>(this); }
    void OnEvent(E) override { ++heard; }
};

// The gift is 510 plus 150 for each round after the first, and round 0 counts as round 1: round 5
// gives 510 + 4 * 150 = 1110.
TEST(VillageGift, ScalesWithTheReachedRoundFromRoundOne) {
    const struct {
        int round, coins;
    } rows[] = {{0, 510}, {1, 510}, {2, 660}, {5, 1110}};
    for (const auto& r : rows) EXPECT_EQ(PopupVillage::giftForRound(r.round), r.coins) << "round " << r.round;
}

// Needs only the engine, not a run, because the discount is passed to getPrice as an argument
// instead of being looked up in the bonus-card bar.
class OfferPrices : public engine::testing::EngineFixture {};

TEST_F(OfferPrices, ByGradeWithAndWithoutTheDiscountCard) {
    const struct {
        Grade grade;
        float full, discounted;
    } rows[] = {{Grade::Common, 50, 35}, {Grade::Rare, 250, 175}, {Grade::Epic, 1000, 700},
                {Grade::Legendary, 2500, 1750}, {Grade::None, 0, 0}};
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(OfferPrice::getPrice(r.grade, false), r.full);
        // The discount leaves 70 per cent, as in 250 * 0.7 = 175; the tolerance absorbs the float
        // rounding of that factor.
        EXPECT_NEAR(OfferPrice::getPrice(r.grade, true), r.discounted, 1e-3f);
    }
    EXPECT_EQ(OfferPrice::priceText(175), "175");
    EXPECT_EQ(OfferPrice::priceText(37.5f), "37.5");
    // The text keeps the half coin but the purchase takes whole coins, so a price shown as 37.5
    // costs 38.
    EXPECT_EQ(OfferPrice::charge(37.5f), 38);
}

// The price comes first and the coins held second. The camp compares strictly, so a hero at 250
// needs 251 coins, while the other two shops accept equality; a shared check would change one of
// them.
TEST(ShopBoundaries, EachShopDrawsTheLineWhereItDoes) {
    EXPECT_FALSE(PopupMercenaryCamp::isAffordable(250, 250)) << "the camp wants more than the price";
    EXPECT_TRUE(PopupMercenaryCamp::isAffordable(250, 251));
    EXPECT_TRUE(PopupMagicCardShop::isAffordable(50, 50)) << "the card shop takes the exact price";
    EXPECT_FALSE(PopupMagicCardShop::isAffordable(50, 49));
    EXPECT_TRUE(PopupGeneralStore::isAffordable(500, 500));
    EXPECT_FALSE(PopupGeneralStore::isAffordable(500, 499));
}

// Runs start with no coins, so a balance after a visit is the sum of what the test added and the
// gift.
class Village : public testing::VillageFixture {};

TEST_F(Village, AVisitGivesItsCoinsDrawsItsOffersAndCountsItself) {
    startVillageRun();
    bool closed = false;
    PopupVillage* village = canvas().showPopupVillage([&] { closed = true; });
    ASSERT_NE(village, nullptr);
    EXPECT_EQ(coins(), 510) << "credited as the flight starts";
    EXPECT_EQ(village->listHeroAvailable().size(), 3u);
    EXPECT_EQ(village->listCardStarHolderAvailable().size(), 3u);
    EXPECT_EQ(village->listBonusCardAsset().size(), 3u);
    EXPECT_FALSE(village->buttonBuffHp->interactable()) << "a party at full health finds the healer closed";
    EXPECT_TRUE(village->healingShop->isClosed());
    EXPECT_TRUE(village->buttonCamp->interactable());
    // The hub refuses the back key, unlike the store and the healer, so it is left through its
    // close button.
    EXPECT_FALSE(village->onBackPress());
    settle();
    village->onClickButtonClose();
    // A second tap during the close must do no harm, and the balance below must still hold a
    // single gift.
    village->onClickButtonClose();
    settle();
    EXPECT_TRUE(closed);
    EXPECT_EQ(coins(), 510);
}

TEST_F(Village, BothVillageCoinCardsRaiseTheGiftOneAfterTheOther) {
    startVillageRun();
    const MagicCardAsset* common = card(29);
    const MagicCardAsset* rare = card(26);
    player->addMagicCard({common, 1});
    player->addMagicCard({rare, 1});
    const float a = common->valueIncrement.listValue[0].getValue(1);
    const float b = rare->valueIncrement.listValue[0].getValue(1);
    // Each card's share is cut to whole coins before the next is applied, and the second works on
    // the raised sum. With shares of 0.1 and 0.2, say, 510 becomes 561 and then 561 + 112 = 673,
    // where adding the shares first would give 663. The order matters because of the cuts.
    const int once = 510 + static_cast<int>(a * 510.0f);
    const int twice = once + static_cast<int>(b * static_cast<float>(once));
    EXPECT_EQ(PopupVillage::giftWithCards(510, player), twice);
    PopupVillage* village = canvas().showPopupVillage({});
    EXPECT_EQ(village->coinValue(), twice);
}

TEST_F(Village, TheCampBuysOneHeroOnceAtTheTapAndMarksItselfSoldOut) {
    startVillageRun();
    player->updateCoin(5000, false);
    PopupVillage* village = canvas().showPopupVillage({});
    // Read after the village has opened, so the gift is already in and only the purchase can
    // change it.
    const int before = coins();
    const int designs = static_cast<int>(player->listHero.size());
    village->onClickButtonCamp();
    PopupMercenaryCamp* camp = dynamic_cast<PopupMercenaryCamp*>(canvas().GOCache["game::PopupMercenaryCamp"]->getComponent<PopupMercenaryCamp>());
    ASSERT_NE(camp, nullptr);
    ASSERT_EQ(camp->listHero().size(), 3u);
    const int wanted = camp->listHero()[0]->id();
    EXPECT_EQ(wanted, village->listHeroAvailable()[0]->id()) << "the visit's own offers";
    // The buy buttons become usable only after the offers have turned over, so a tap any earlier
    // would not test a purchase.
    stepSeconds(1.6);  // the flip, then the prices
    ASSERT_TRUE(camp->listButtonBuy[0]->interactable());
    const int price = OfferPrice::charge(OfferPrice::getPrice(camp->listHero()[0]->heroAsset->grade));
    camp->onClickButtonBuy(0);
    // The first tap settles the visit's one purchase. Neither a repeat on the same hero nor a tap
    // on another may charge or add anything more.
    camp->onClickButtonBuy(0);
    camp->onClickButtonBuy(1);
    EXPECT_FALSE(village->buttonCamp->interactable()) << "sold out at the tap";
    EXPECT_EQ(coins(), before - price) << "charged with the purchase, at the tap";
    settle();
    EXPECT_EQ(coins(), before - price);
    bool joined = false;
    for (const auto& member : player->listHero) joined = joined || member->id() == wanted;
    EXPECT_TRUE(joined);
    // Offers may include a hero of the starting party, 6 or 8. Buying one replaces the held hero,
    // so the party stays at 2 instead of growing to 3.
    const bool wasHeld = wanted == 6 || wanted == 8;
    EXPECT_EQ(static_cast<int>(player->listHero.size()), designs + (wasHeld ? 0 : 1));
}

TEST_F(Village, ClosingTheCampWithoutBuyingKeepsItsOffersForTheVisit) {
    startVillageRun();
    PopupVillage* village = canvas().showPopupVillage({});
    village->onClickButtonCamp();
    auto* camp = canvas().GOCache["game::PopupMercenaryCamp"]->getComponent<PopupMercenaryCamp>();
    // The ids are copied out because the first camp is gone by the time the second list is read.
    std::vector<int> first;
    for (const auto& h : camp->listHero()) first.push_back(h->id());
    camp->closeExit();
    settle();
    EXPECT_TRUE(village->buttonCamp->interactable());
    village->onClickButtonCamp();
    // The camp is fetched again after reopening; the offers match because they belong to the visit
    // and not to the window.
    camp = canvas().GOCache["game::PopupMercenaryCamp"]->getComponent<PopupMercenaryCamp>();
    std::vector<int> second;
    for (const auto& h : camp->listHero()) second.push_back(h->id());
    EXPECT_EQ(first, second);
    EXPECT_EQ(player->listHero.size(), 2u);
}

TEST_F(Village, BuyingAHeldHeroReplacesItWithTheOffer) {
    startVillageRun({6, 8});
    player->updateCoin(5000, false);
    std::vector<std::shared_ptr<RHero>> offers;
    offers.push_back(offer(6, 2));
    PopupMercenaryCamp* camp = canvas().showPopupMercenaryCamp(std::move(offers), {});
    stepSeconds(1.6);
    camp->onClickButtonBuy(0);
    settle();
    ASSERT_EQ(player->listHero.size(), 2u);
    // The held hero leaves its slot and the offer joins at the end, so 6, 8 becomes 8, 6. The star
    // is the offer's own 2, not a sum with the old hero's. Code that keeps an index into the party
    // across a purchase would point at another hero.
    EXPECT_EQ(player->listHero[0]->id(), 8);
    EXPECT_EQ(player->listHero[1]->id(), 6);
    EXPECT_EQ(player->listHero[1]->star, 2);
}

// A full party of six cannot take a new hero without a farewell. Offers passed in mark a camp of
// the village, which opens the farewell straight away; nullopt marks a tile's camp, which puts it
// in the popup queue.
TEST_F(Village, ACampOfTheVillageOpensTheFarewellAtOnceATileCampQueuesIt) {
    startVillageRun();
    // Starting from 6 and 8, this adds 1, 2, 3 and 4, so offer 19 is new to the party and buying
    // it cannot be a simple replacement.
    fillParty();
    player->updateCoin(5000, false);
    std::vector<std::shared_ptr<RHero>> offers;
    offers.push_back(offer(19));
    PopupMercenaryCamp* camp = canvas().showPopupMercenaryCamp(std::move(offers), {});
    stepSeconds(1.6);
    const int before = coins();
    camp->onClickButtonBuy(0);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>()) << "at the tap, over the camp";
    EXPECT_LT(coins(), before) << "the purchase is charged with it";
    settle(0.5);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>());
    EXPECT_EQ(player->listHero.size(), 6u);
    // Releasing the hero being bought keeps the old party, so it is still full for the second
    // half.
    canvas().GOCache["game::PopupFairwellHero"]->getComponent<PopupFairwellHero>()->onClickButtonReleasePurchasingHero();
    settle(6);

    // From a tile the camp draws its own offers, of heroes the party does not hold here.
    for (const auto& member : player->listHero) HeroHelper::heroLevels().setLevel(member->id(), 0);
    ActionRunner::OnComplete release;
    // This runner stores its completion callback instead of calling it, which blocks the queue and
    // holds back whatever is added later until release is called.
    queue->addRunnerToQueue(std::make_shared<ActionRunner>([&](ActionRunner::OnComplete done) { release = done; }));
    camp = canvas().showPopupMercenaryCamp(std::nullopt, {});
    EXPECT_TRUE(camp->checkRunVfx());
    EXPECT_EQ(camp->listHero().size(), 3u);
    stepSeconds(1.6);
    camp->onClickButtonBuy(0);
    settle();
    EXPECT_FALSE(canvas().isAlreadyShown<PopupFairwellHero>()) << "the farewell waits for the queue";
    release();
    step(2);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>());
}

TEST_F(Village, WithTheDiscountCardTheCampShowsItsEffectAndTakesThirtyPerCentOff) {
    startVillageRun();
    player->updateCoin(5000, false);
    // The card has to be in the bar before the camp opens, since both the effect and the lower
    // price depend on it.
    holeBar->spawnBonusCard(bonusCard(BonusCardId::Discount));
    std::vector<std::shared_ptr<RHero>> offers;
    offers.push_back(offer(1));  // Rare
    PopupMercenaryCamp* camp = canvas().showPopupMercenaryCamp(std::move(offers), {});
    EXPECT_NE(engine::GameObject::find("VfxBonusDiscountCard"), nullptr);
    stepSeconds(1.6);
    camp->onClickButtonBuy(0);
    settle();
    // A Rare hero costs 250, and 250 * 0.7 is 175.
    EXPECT_EQ(coins(), 5000 - 175);
    EXPECT_EQ(engine::GameObject::find("VfxBonusDiscountCard"), nullptr) << "the effect removes itself";
}

TEST_F(Village, TheMagicCardShopAddsOneCardOnceOnClose) {
    startVillageRun();
    player->updateCoin(5000, false);
    // Created before the purchase so that it hears the event, which is raised at the tap while the
    // card itself arrives only after the close.
    Count<OnBoughtMagicCard> bought;
    // Two offers for three buttons: the button without an offer must be hidden, not merely
    // disabled.
    PopupMagicCardShop* shop = canvas().showPopupMagicCard(std::vector<MagicCardBuffEntry>{{card(1), 1}, {card(6), 1}}, {});
    stepSeconds(1.6);
    ASSERT_TRUE(shop->listButtonBuy[1]->interactable());
    EXPECT_FALSE(shop->listButtonBuy[2]->gameObject()->activeSelf()) << "no offer, no button";
    shop->onClickButtonBuy(1);
    // The first choice stands, so card 6 is the one added and card 1 is not.
    shop->onClickButtonBuy(0);
    EXPECT_EQ(bought.heard, 1);
    EXPECT_TRUE(player->listCardStarHolder.empty());
    settle();
    ASSERT_EQ(player->listCardStarHolder.size(), 1u);
    EXPECT_EQ(player->listCardStarHolder[0].magicCardAsset, card(6));
    // One charge of 250 despite two taps.
    EXPECT_EQ(coins(), 5000 - 250);
}

TEST_F(Village, TheStoreSellsOneBonusCardIntoTheBarWhenItHasClosed) {
    startVillageRun();
    // Exactly the price of the first card, so the purchase leaves 0 and the equality boundary is
    // tested in the window too.
    player->updateCoin(500, false);
    Count<OnPurchaseBonusCard> announced;
    PopupGeneralStore* store = canvas().showPopupGeneralStore(
        {bonusCard(BonusCardId::Discount), bonusCard(BonusCardId::Revival), bonusCard(BonusCardId::Move1Tile)});
    EXPECT_TRUE(store->listButtonBuy[0]->interactable()) << "500 coins pay 500";
    EXPECT_FALSE(store->listButtonBuy[1]->interactable());
    store->onClickBuy(1);
    // A pending purchase is held as an offer index, and -1 means none. The refused tap must leave
    // it at -1, or the store would count as used and the next tap would be ignored.
    EXPECT_EQ(store->pendingPurchase(), -1) << "an unaffordable card cannot be bought";
    store->onClickBuy(0);
    store->onClickBuy(2);
    // Neither the later tap on another card nor the back key may replace or cancel the purchase
    // already chosen.
    store->onBackPress();  // a close while the purchase closes the store
    EXPECT_FALSE(holeBar->hasBonusCard(BonusCardId::Discount));
    settle();
    EXPECT_EQ(announced.heard, 1);
    EXPECT_TRUE(holeBar->hasBonusCard(BonusCardId::Discount));
    EXPECT_FALSE(holeBar->hasBonusCard(BonusCardId::Move1Tile));
    EXPECT_EQ(coins(), 0);
}

TEST_F(Village, TheBackKeyLeavesTheStoreAndTheHealerWithoutAPurchase) {
    startVillageRun();
    player->updateCoin(2000, false);
    // Half health gives the healer something to sell, so leaving it with health and coins
    // unchanged shows that the back key bought nothing.
    player->listHero[0]->updateHp(-player->listHero[0]->maxHp / 2);
    PopupGeneralStore* store = canvas().showPopupGeneralStore({bonusCard(BonusCardId::Move1Tile)});
    EXPECT_TRUE(store->onBackPress());
    settle();
    PopupHealth* healer = canvas().showPopupHealth();
    EXPECT_TRUE(healer->onBackPress());
    settle();
    EXPECT_EQ(coins(), 2000);
    EXPECT_FALSE(holeBar->hasBonusCard(BonusCardId::Move1Tile));
    EXPECT_FLOAT_EQ(player->listHero[0]->hpPercent(), 0.5f);
}

TEST_F(Village, TheHealerHealsThePartyOnceClampedAfterItHasClosed) {
    startVillageRun();
    // With the gift of 510 this makes 910 coins, enough for the heal at 300 but not for the one at
    // 1000.
    player->updateCoin(400, false);
    RHero* hurt = player->listHero[0].get();
    // The damage comes before the village opens, because a party at full health would find the
    // healer closed.
    hurt->updateHp(-0.1f * hurt->maxHp);
    PopupVillage* village = canvas().showPopupVillage({});
    ASSERT_TRUE(village->buttonBuffHp->interactable());
    village->onClickButtonHealth();
    auto* healer = canvas().GOCache["game::PopupHealth"]->getComponent<PopupHealth>();
    EXPECT_EQ(healer->listIlvHealth[0]->coin(), 300);
    EXPECT_EQ(healer->listIlvHealth[1]->coin(), 1000);
    EXPECT_EQ(healer->layoutHero->childCount(), 2);
    const int before = coins();
    healer->onClickButtonSelectHp(0);
    // A second tap must not charge again: from 910 coins the balance has to end at 610, not 310.
    healer->onClickButtonSelectHp(0);
    EXPECT_LT(hurt->hpPercent(), 1.0f) << "the heal waits for the close";
    settle();
    EXPECT_FLOAT_EQ(hurt->hpPercent(), 1.0f) << "30 % on 90 % is 100 %";
    EXPECT_EQ(coins(), before - 300);
    // Once the party is back at full health the healer's building closes for the visit.
    EXPECT_FALSE(village->buttonBuffHp->interactable());
}

// Four reached rounds make the prices five times their first-round values: 300 becomes 1500 and
// 1000 becomes 5000.
TEST_F(Village, TheHealersPricesGrowWithTheReachedRound) {
    scenekit::registerVillageTemplates();
    startAndSettle();
    for (int i = 0; i < 4; ++i) map()->onReachedRound();
    player->updateCoin(5000, false);
    PopupHealth* healer = canvas().showPopupHealth();
    EXPECT_EQ(healer->listIlvHealth[0]->coin(), 1500);
    EXPECT_EQ(healer->listIlvHealth[1]->coin(), 5000);
    EXPECT_TRUE(healer->listIlvHealth[0]->buttonText->interactable());
}

TEST_F(Village, TheRabbitSetsOffAfterHalfASecondWalkingLeftAndTurnsAtTheEnds) {
    startVillageRun();
    PopupVillage* village = canvas().showPopupVillage({});
    const float start = village->rabbitContainer->position().x;
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(village->rabbitContainer->position().x, start) << "still for the first half second";
    stepSeconds(0.2);
    EXPECT_LT(village->rabbitContainer->position().x, start);
    EXPECT_FALSE(village->isRabbitMovingRight());
    // Long enough for the rabbit to reach the left end and turn, but not to come back to the right
    // one.
    stepSeconds(8);
    EXPECT_TRUE(village->isRabbitMovingRight()) << "it turned at the left end";
    // The picture faces left by default, so walking right mirrors it with a scale of -1.
    EXPECT_FLOAT_EQ(village->rabbit->localScale().x, -1);
    // The last check allows 5 units past the left marker, as a step of movement need not end
    // exactly on it.
    EXPECT_GE(village->rabbitContainer->position().x, village->maxLeft->position().x - 5);
}

}  // namespace
}  // namespace game
