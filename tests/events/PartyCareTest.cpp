// The party's care: the farewells of a full party or hand with their refunds, the reward claim, the revival
// graves and the card information.
#include <gtest/gtest.h>

#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/units/DamageInfo.h"
#include "src/core/events/EventManager.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/events/claims/ILvReviveHero.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/events/claims/PopupFairwellMagicCard.h"
#include "src/events/claims/PopupMagicCardInfo.h"
#include "src/events/claims/PopupMecenaryRevival.h"
#include "tests/events/VillageFixture.h"

namespace game {
namespace {

// Counts the OnRemoveHero events sent while it exists. It registers its own address with the event
// manager and takes it out again in the destructor, so a test that ends early leaves no dangling
// listener behind.
struct Removals : IEventListener<OnRemoveHero> {
    int heard = 0;
    Removals() { EventManager::AddListener<OnRemoveHero>(this); }
    ~Removals() override { EventManager::RemoveListener<OnRemoveHero>(this); }
    void OnEvent(OnRemoveHero) override { ++heard; }
};

// Prices come from a plain function of the grade, so the engine fixture is enough and no run is
// started.
class RefundTable : public engine::testing::EngineFixture {};

TEST_F(RefundTable, FarewellRefundsAndRevivalPricesFollowTheGrade) {
    // The table the amounts in the tests below come from: a released Legendary gives 80, and
    // reviving an Epic hero costs 40. A grade of None has a price as well.
    const struct {
        Grade grade;
        int diamonds;
    } rows[] = {{Grade::Common, 10}, {Grade::Rare, 20}, {Grade::Epic, 40}, {Grade::Legendary, 80}, {Grade::None, 500}};
    for (const auto& r : rows) EXPECT_EQ(HeroHelper::getPriceDiamond(r.grade), r.diamonds);
}

class Farewell : public testing::VillageFixture {
protected:
    // Compares designs only; the star is left out, so a merged hero still counts as present.
    bool partyHas(int id) {
        for (const auto& member : player->listHero)
            if (member->id() == id) return true;
        return false;
    }
};

TEST_F(Farewell, ReleasingAPartyMemberTakesTheNewcomerInAndRefundsTheMemberOnce) {
    // Starting with hero 13 puts him at index 0, which is the row released below; fillParty then
    // brings the party to six.
    startVillageRun({13});  // a Legendary first
    fillParty();
    // Created after the party is filled, so only removals caused by the farewell are counted.
    Removals removals;
    bool done = false;
    // With true as the last argument the farewell is up without a step. The merge test below
    // passes false and has to step before it looks.
    player->checkToAddToListHero(offer(19), false, true);
    auto* farewell = canvas().GOCache["game::PopupFairwellHero"]->getComponent<PopupFairwellHero>();
    ASSERT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>());
    farewell->setOnClosedListener([&] { done = true; });
    // The back key must not close the window, as the newcomer would be left without a decision.
    EXPECT_FALSE(farewell->onBackPress());
    EXPECT_EQ(player->listHero.size(), 6u) << "the newcomer waits for the choice";
    farewell->onClickButtonRelease(0);
    // The first choice stands. If this click counted, a second member would go, and if the next
    // one did, the newcomer would be turned away as well.
    farewell->onClickButtonRelease(1);
    farewell->onClickButtonReleasePurchasingHero();
    EXPECT_EQ(player->listHero.size(), 6u);
    EXPECT_FALSE(partyHas(13));
    EXPECT_TRUE(partyHas(19));
    EXPECT_EQ(removals.heard, 1);
    EXPECT_EQ(player->currencyDiamondInt(), 0) << "the refund comes after the close";
    // The closing and the refund both need time. Hero 13 is Legendary, so 80 diamonds arrive, and
    // they arrive once.
    settle(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(player->currencyDiamondInt(), 80);
    EXPECT_EQ(removals.heard, 1) << "the removal is announced once";
}

TEST_F(Farewell, LettingTheNewcomerGoKeepsThePartyAndRefundsTheNewcomersGrade) {
    startVillageRun();
    fillParty();
    player->checkToAddToListHero(offer(9), false, true);  // Rare
    auto* farewell = canvas().GOCache["game::PopupFairwellHero"]->getComponent<PopupFairwellHero>();
    farewell->onClickButtonReleasePurchasingHero();
    settle(6);
    EXPECT_FALSE(partyHas(9));
    EXPECT_EQ(player->listHero.size(), 6u);
    // 20 is the Rare price of hero 9, so the refund follows the hero who was turned away and not
    // one of the party.
    EXPECT_EQ(player->currencyDiamondInt(), 20);
}

TEST_F(Farewell, AHeroOfAHeldDesignMergesInsteadOfAskingAndAQueuedFarewellWaitsItsTurn) {
    startVillageRun({6, 8});
    fillParty();
    // Hero 6 is already held at star 1, so the offer at star 2 raises him in place. The party
    // stays at six and no choice is needed, full as it is.
    player->checkToAddToListHero(offer(6, 2), false, false);
    EXPECT_EQ(player->listHero.size(), 6u);
    EXPECT_EQ(player->listHero[0]->star, 2);
    EXPECT_FALSE(canvas().isAlreadyShown<PopupFairwellHero>());

    player->checkToAddToListHero(offer(19), false, false);
    // Both newcomers meet a full party, so two farewells are due but only one window can show at a
    // time.
    player->checkToAddToListHero(offer(12), false, false);
    step(2);
    ASSERT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>());
    auto* first = canvas().GOCache["game::PopupFairwellHero"]->getComponent<PopupFairwellHero>();
    // Turning hero 19 away leaves the party unchanged and still full, so the farewell for hero 12
    // is needed after all.
    first->onClickButtonReleasePurchasingHero();
    settle(6);
    ASSERT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>()) << "the second farewell follows the first";
    auto* second = canvas().GOCache["game::PopupFairwellHero"]->getComponent<PopupFairwellHero>();
    // Index 5 is the last of the six members; he makes room for hero 12.
    second->onClickButtonRelease(5);
    settle(6);
    EXPECT_TRUE(partyHas(12));
    EXPECT_FALSE(partyHas(19));
}

TEST_F(Farewell, TheCardFarewellSwapsOrLetsGoAndRefundsByTheCardsGrade) {
    startVillageRun();
    // Six cards fill the hand, so the seventh has to ask which one goes.
    for (int id = 1; id <= 6; ++id) player->addMagicCard({card(id), 1});  // card 5 is Epic
    player->checkToAddMagicCard({card(7), 1}, false);
    auto* farewell = canvas().GOCache["game::PopupFairwellMagicCard"]->getComponent<PopupFairwellMagicCard>();
    ASSERT_TRUE(canvas().isAlreadyShown<PopupFairwellMagicCard>());
    EXPECT_FALSE(farewell->onBackPress());
    farewell->onClickButtonRelease(4);
    // Ignored, because index 4 has been released already. Card 5 is Epic and brings 40, and card 1
    // stays at the front.
    farewell->onClickButtonRelease(0);
    settle();
    ASSERT_EQ(player->listCardStarHolder.size(), 6u);
    // The new card joins at the end of the hand and doesn't take the place of the released one.
    EXPECT_EQ(player->listCardStarHolder.back().magicCardAsset, card(7));
    EXPECT_EQ(player->listCardStarHolder[0].magicCardAsset, card(1));
    EXPECT_EQ(player->currencyDiamondInt(), 40);

    player->checkToAddMagicCard({card(8), 1}, false);
    farewell = canvas().GOCache["game::PopupFairwellMagicCard"]->getComponent<PopupFairwellMagicCard>();
    farewell->onClickButtonReleasePurchasingHero();
    settle();
    // Card 8 was let go and adds 20 to the 40 from before, while the hand keeps card 7 at its end.
    EXPECT_EQ(player->currencyDiamondInt(), 60);
    EXPECT_EQ(player->listCardStarHolder.back().magicCardAsset, card(7));
}

class Claim : public testing::VillageFixture {};

TEST_F(Claim, OneClaimAddsEveryCardOnceAfterTheFlip) {
    startVillageRun({6});
    std::vector<std::shared_ptr<RHero>> heroes;
    // One hero the party already holds and one it doesn't, so a single claim covers a merge and a
    // join.
    heroes.push_back(offer(6, 2));
    heroes.push_back(offer(9));
    bool closed = false;
    PopupClaimCardReward* claim = canvas().showPopupClaimCardReward(
        std::move(heroes), {{card(1), 1}, {card(2), 1}}, [&] { closed = true; });
    // The claim button stays hidden until the cards have been turned, which the steps below allow
    // for.
    EXPECT_FALSE(claim->buttonClaim->activeSelf());
    EXPECT_FALSE(claim->onBackPress());
    settle(2);
    ASSERT_TRUE(claim->buttonClaim->activeSelf());
    claim->onClickClaim();
    // A second click before the window has closed must not add the cards again.
    claim->onClickClaim();
    EXPECT_EQ(player->listHero.size(), 2u) << "hero 6 merged, hero 9 joined";
    EXPECT_EQ(player->listHero[0]->star, 2);
    EXPECT_EQ(player->listCardStarHolder.size(), 2u);
    settle();
    EXPECT_TRUE(closed);
    // Counted again after the close, since the closing must not hand out the heroes a second time.
    EXPECT_EQ(player->listHero.size(), 2u);
}

TEST_F(Claim, NothingToFlipShowsTheClaimAtOnce) {
    startVillageRun();
    PopupClaimCardReward* claim = canvas().showPopupClaimCardReward({}, {}, {});
    // Checked without a step: with no card to turn, no flip would ever end and bring up the
    // button.
    EXPECT_TRUE(claim->buttonClaim->activeSelf()) << "an empty reward would otherwise hold the board for ever";
}

class Revival : public testing::VillageFixture {};

TEST_F(Revival, GravesFollowTheDiamondsAndARevivalHappensOnce) {
    startVillageRun({2});
    // 60 diamonds cover the Epic hero at 40 and the Rare one at 20 together, but not the Legendary
    // at 80.
    player->updateGem(60, false);
    std::vector<std::shared_ptr<RHero>> fallen;
    fallen.push_back(offer(6));   // Epic, 40
    fallen.push_back(offer(1));   // Rare, 20
    fallen.push_back(offer(13));  // Legendary, 80
    // Taking away the full health leaves each hero at nothing, so the later check for full health
    // shows that the revival restored it.
    for (auto& hero : fallen) hero->updateHp(-hero->maxHp);
    PopupMecenaryRevival* revival = canvas().showPopupMecenaryRevival(std::move(fallen));
    const auto& rows = revival->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->buttonRevive->interactable());
    EXPECT_TRUE(rows[1]->buttonRevive->interactable());
    EXPECT_FALSE(rows[2]->buttonRevive->interactable());
    rows[0]->onClickButton();
    // The second click is not charged: 60 less 40 leaves 20, which is exactly what the next row
    // costs.
    rows[0]->onClickButton();
    EXPECT_EQ(player->currencyDiamondInt(), 20);
    EXPECT_TRUE(rows[0]->isRevived());
    EXPECT_FALSE(rows[0]->buttonRevive->interactable());
    // The rows follow the purse after each payment. This one stays on only because a balance equal
    // to the price is accepted.
    EXPECT_TRUE(rows[1]->buttonRevive->interactable()) << "exactly the price is enough";
    ASSERT_EQ(player->listHero.size(), 2u);
    EXPECT_TRUE(player->listHero[1]->isFullHp());
    rows[1]->onClickButton();
    EXPECT_EQ(player->currencyDiamondInt(), 0);
    // The open rows react to the new balance without being built again, which turns on the row at
    // 80 but not the one already used.
    player->updateGem(500, true);
    EXPECT_FALSE(rows[0]->buttonRevive->interactable()) << "a revived row stays off";
    EXPECT_TRUE(rows[2]->buttonRevive->interactable());
}

TEST_F(Revival, ReviveIntoAFullPartyQueuesAFarewell) {
    startVillageRun();
    fillParty();
    player->updateGem(100, false);
    std::vector<std::shared_ptr<RHero>> fallen;
    fallen.push_back(offer(19));
    PopupMecenaryRevival* revival = canvas().showPopupMecenaryRevival(std::move(fallen));
    revival->rows()[0]->onClickButton();
    // The revival is paid at once, 100 less 40, even though the party has no room and the hero
    // still depends on the farewell.
    EXPECT_EQ(player->currencyDiamondInt(), 60);
    step(2);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupFairwellHero>());
}

// A hero who fell in a won board battle has left the party, and the revival window that follows shows him.
TEST_F(Revival, AWonBattleHandsItsFallenToTheRevivalWindow) {
    scenekit::registerRunTemplates();
    startVillageRun({6, 8});
    player->updateGem(100, false);
    GcBattle::fight(101, {}, false, 120, BattleType::None);
    // The battle takes a while to begin, so it is awaited for at most 240 steps before units are
    // hit.
    for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
    GcBattle* battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr);
    step();
    // One hit far above any health, without a source unit or element, stands in for a whole fight.
    auto kill = [](Character* unit) { unit->takeDamage(nullptr, DamageInfo::make(1e9, Elemental::None), EffectType::None); };
    // Loops over a copy, because a death may change the battle's own list while the loop is
    // running.
    for (RHero* hero : std::vector<RHero*>(battle->listHero()))
        if (hero->id() == 8) kill(hero->heroBattleToon());
    // The hero's death has to be dealt with before the enemy falls, or the battle could be won
    // with him still counted as standing.
    step();
    ASSERT_NE(battle->mainEnemy(), nullptr);
    kill(battle->mainEnemy());
    PopupMecenaryRevival* revival = nullptr;
    // Other windows may come up after a win. Each one is closed to let the queue move on, until
    // the revival window shows or 960 steps have passed.
    for (int i = 0; i < 120 * 8 && !revival; ++i) {
        step();
        Popup* shown = queue->currentPopup.get();
        // A window that is hidden or already closing is skipped, so Close is not called on it
        // again while it goes.
        if (!shown || !shown->gameObject()->activeInHierarchy() || shown->isClosing()) continue;
        revival = dynamic_cast<PopupMecenaryRevival*>(shown);
        if (!revival) shown->Close();
    }
    ASSERT_NE(revival, nullptr);
    // Hero 6 survived, so hero 8 is the only row.
    ASSERT_EQ(revival->rows().size(), 1u);
    EXPECT_EQ(player->getHero(8), nullptr) << "the fallen hero has left the party";
    ASSERT_EQ(player->listHero.size(), 1u);
    revival->rows()[0]->onClickButton();
    EXPECT_NE(player->getHero(8), nullptr) << "and comes back when revived";
}

class CardInfo : public testing::VillageFixture {};

TEST_F(CardInfo, AnElementCardListsOnlyItsHeroesAndACardWithoutOneListsThemAll) {
    startVillageRun({6, 8, 3});  // Electro, Fire, Water
    PopupMagicCardInfo* info = canvas().showPopupMagicCardInfo({card(34), 1});  // a Fire card
    EXPECT_TRUE(info->hasCondition());
    EXPECT_TRUE(info->condition->activeSelf());
    EXPECT_FALSE(info->textNoCondition->activeSelf());
    // Of the three heroes only hero 8 is Fire, and the list in the window holds him alone.
    EXPECT_EQ(info->targetCount(), 1);
    EXPECT_EQ(info->layoutTarget->childCount(), 1);
    EXPECT_FALSE(info->onBackPress());
    info->Close();
    settle(1);
    info = canvas().showPopupMagicCardInfo({card(1), 1});
    EXPECT_FALSE(info->hasCondition());
    EXPECT_TRUE(info->textNoCondition->activeSelf());
    // Card 1 sets no element, so the whole party of three counts as its target.
    EXPECT_EQ(info->layoutTarget->childCount(), 3);
    EXPECT_FALSE(info->textNoTarget->activeSelf());
}

TEST_F(CardInfo, TheDungeonVariantListsTheWholeTeamAndMarksWhomTheCardMisses) {
    startVillageRun({8, 16, 3, 7, 15});  // two Fire, three Water
    engine::GameObject* go = engine::GameObject::createUi("Slot");
    auto* slot = go->addComponent<ILvMagicCardInventory>();
    slot->setData(MagicCardBuffEntry{card(34), 1}, false);
    slot->onClickInDungeon();
    ASSERT_TRUE(canvas().isAlreadyShown<PopupMagicCardInfoDungeon>());
    auto* info = canvas().GOCache["game::PopupMagicCardInfoDungeon"]->getComponent<PopupMagicCardInfoDungeon>();
    EXPECT_EQ(info->layoutTarget->childCount(), 5);
    // The list keeps all five heroes and marks the three Water ones, where the other window would
    // have left them out.
    EXPECT_EQ(info->notAffectedCount(), 3);
    EXPECT_FALSE(info->onBackPress());
}

TEST_F(CardInfo, ASlotShowsItsStarsFadesTheNewestAndOpensInformationOnlyWhenFilled) {
    startVillageRun();
    engine::GameObject* go = engine::GameObject::createUi("Slot");
    auto* slot = go->addComponent<ILvMagicCardInventory>();
    // A slot built by hand has no star images, so five are added before setData switches them.
    for (int i = 0; i < 5; ++i)
        slot->listStar.push_back(engine::GameObject::createUi("Star", go->transform())->addComponent<engine::Image>());
    slot->onClick();
    EXPECT_FALSE(canvas().isAlreadyShown<PopupMagicCardInfo>()) << "an empty slot opens nothing";
    slot->setData(MagicCardBuffEntry{card(1), 3}, true);
    // Three stars light the images at index 0 to 2 and leave 3 and 4 off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(slot->listStar[i]->gameObject()->activeSelf(), i < 3);
    // The newest star is the one at index 2. With true passed to setData it starts fully
    // transparent and has faded in after 1.3 seconds.
    EXPECT_FLOAT_EQ(slot->listStar[2]->color().a, 0);
    stepSeconds(1.3);
    EXPECT_FLOAT_EQ(slot->listStar[2]->color().a, 1);
    // The slot is filled now, so this shows that the flag alone is enough to keep the window shut.
    slot->showMagicCardInfo = false;
    slot->onClick();
    EXPECT_FALSE(canvas().isAlreadyShown<PopupMagicCardInfo>());
    slot->showMagicCardInfo = true;
    slot->onClick();
    EXPECT_TRUE(canvas().isAlreadyShown<PopupMagicCardInfo>());
}

}  // namespace
}  // namespace game
