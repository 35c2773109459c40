// The hero summon: grade weights and the every-25th Legendary, the deal's payment and grants, presentations,
// and a window that goes away before its cards have opened.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/lobby/summoning/PanelSummonHero.h"
#include "src/lobby/summoning/PopupNewCard.h"
#include "src/lobby/summoning/PopupSummonHero.h"
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"
#include "tests/lobby/HeroScreensFixture.h"
#include "tests/lobby/RelaunchFixture.h"

namespace game {
namespace {

// Checks the summon at two levels: the static draw functions called directly, and whole windows
// driven frame by frame. A test sets a ticket or diamond balance, opens the window through show or
// the panel's buttons, then lets settle run the deal to its end. Outcomes are read from the
// balances, the stored summon count and totalCards, so a total must be taken before the cards open
// and compared after they have. The relaunch fixture repeats the flow across a quit to check what
// is stored.
class Summon : public testing::HeroScreensFixture {
protected:
    // Spare cards plus owned heroes: a card of a hero not owned yet unlocks it instead of being kept.
    static int totalCards() {
        // Either result of a card raises this sum by exactly one: a duplicate adds a spare, and a
        // first card turns the owned term from 0 to 1. That is why a deal of ten can be checked as
        // before + 10 whichever heroes come up.
        int sum = 0;
        for (const HeroAsset& h : PersistenceAsset::instance().listHero) sum += cards(h.id) + (HeroHelper::heroLevels().isOwned(h.id) ? 1 : 0);
        return sum;
    }
    // The update call takes a change and not a new balance, so the current value is subtracted
    // first: from 50 to a target of 299 it passes 249.
    static void setDiamonds(int amount) { DiamondResource::update(amount - DiamondResource::value(), true, true); }
    static void setTickets(int amount) { SummonHelper::updateTicket(amount - SummonHelper::getValueTicket()); }
    // Steps until the window's deal has settled, closing each presentation as it comes.
    void settle(PopupSummonHero* popup) {
        // The cap of 2000 steps turns a deal that never settles into failed expectations instead
        // of a hang. A presentation stays findable while it closes, hence the isClosing check
        // before Close.
        for (int i = 0; i < 2000 && !popup->isSettled(); ++i) {
            step();
            if (engine::GameObject* info = find("PopupInfoNewHero"))
                if (auto* p = info->getComponent<PopupInfoNewHero>(); p && !p->isClosing()) p->Close();
        }
        step(30);
    }
    static Grade gradeOf(const PopupSummonHero* popup, std::size_t card) { return popup->listCard[card]->heroAsset()->grade; }
};

TEST_F(Summon, GradeWeightsOfASeededDraw) {
    // A fixed seed repeats the same draws on each run, so the tolerance below cannot fail by
    // chance.
    engine::Random::initState(7);
    std::map<Grade, int> counts;
    constexpr int kDraws = 40000;
    // With 25 cards left to the forced Legendary and card index 0, nothing is forced, so the
    // counts reflect the weights alone.
    for (int i = 0; i < kDraws; ++i) ++counts[PopupSummonHero::drawGrade(25, 0)];
    // The weights 45, 20, 5 and 0.5 add up to 70.5, which gives Common about 0.638 and Legendary
    // about 0.007. Over 40000 draws the 0.01 tolerance is roughly four standard deviations for
    // Common.
    const std::map<Grade, double> share{{Grade::Common, 45 / 70.5}, {Grade::Rare, 20 / 70.5}, {Grade::Epic, 5 / 70.5}, {Grade::Legendary, 0.5 / 70.5}};
    for (const auto& [grade, expected] : share) EXPECT_NEAR(counts[grade] / double(kDraws), expected, 0.01) << static_cast<int>(grade);
    EXPECT_EQ(counts[Grade::None], 0);
}

TEST_F(Summon, ThePityCardOfADealOfTen) {
    struct Case {
        int openedBefore;
        int legendaryIndex;  // -1: none forced within ten
    };
    // The counter can only be added to, so this remembers what earlier cases contributed: 15, then
    // 9, 1 and 15 more. The cases must therefore stay in ascending order of openedBefore.
    int opened = 0;
    for (const Case c : {Case{0, -1}, Case{15, 9}, Case{24, 0}, Case{25, -1}, Case{40, 9}}) {
        SummonHelper::increasingNumberOfSummonHero(c.openedBefore - opened);
        opened = c.openedBefore;
        const int left = SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero();
        if (c.legendaryIndex < 0) {
            EXPECT_GT(left, 10) << c.openedBefore;
            continue;
        }
        // The remaining count starts at one and the card index at zero. After 15 opened cards 10
        // remain, so the forced card is index 9, the last of the ten.
        EXPECT_EQ(left, c.legendaryIndex + 1) << c.openedBefore;
        EXPECT_EQ(PopupSummonHero::drawGrade(left, c.legendaryIndex), Grade::Legendary) << c.openedBefore;
    }
}

TEST_F(Summon, LightAndShadowHeroesOnlyOnceOwned) {
    for (int i = 0; i < 300; ++i) {
        // Cycles through the grade values 1 to 4, giving each grade 75 draws.
        const HeroAsset* hero = PopupSummonHero::drawHero(static_cast<Grade>(1 + i % 4));
        ASSERT_NE(hero, nullptr);
        if (hero->elemental == Elemental::Light || hero->elemental == Elemental::Shadow) {
            EXPECT_TRUE(HeroHelper::heroLevels().isOwned(hero->id));
        }
    }
}

TEST_F(Summon, AGradeWithoutASummonableHeroFallsToAnotherGrade) {
    // Every Legendary made unowned Light: the grade has nothing to draw.
    for (HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (hero.grade == Grade::Legendary) {
            // Both changes are needed: a Light hero that is owned can still be drawn, so the level
            // is set to 0 as well.
            hero.elemental = Elemental::Light;
            HeroHelper::heroLevels().setLevel(hero.id, 0);
        }
    const HeroAsset* hero = PopupSummonHero::drawHero(Grade::Legendary);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->grade, Grade::Epic);
    // After 24 opened cards the first card of the next deal is the forced Legendary, so the
    // fallback is also exercised inside a real deal, which must still grant ten cards.
    SummonHelper::increasingNumberOfSummonHero(24);
    setTickets(10);
    PopupSummonHero* popup = PopupSummonHero::show(10);
    ASSERT_NE(popup, nullptr);
    const int before = totalCards();
    settle(popup);
    EXPECT_EQ(totalCards(), before + 10);
}

TEST_F(Summon, TenfoldOpensItselfGrantsTenAndPresentsNewHeroesOnce) {
    setTickets(10);
    auto* panel = openPage(scenekit::kSummonPanelTemplate)->getComponent<PanelSummonHero>();
    ASSERT_TRUE(panel->buttonSummonX10Ticket->interactable());
    const int before = totalCards();
    panel->onClickButtonSummonX10(true);
    step();
    auto* popup = find("PopupSummonHero")->getComponent<PopupSummonHero>();
    // The tickets are gone one step after the press, while the cards are still unopened: payment
    // belongs to the start of the deal, not to the opening of cards.
    EXPECT_EQ(SummonHelper::getValueTicket(), 0);
    EXPECT_FALSE(popup->onBackPress());
    // Rebuilds the presentation list from the dealt cards. An unowned Rare dealt twice is listed
    // once, while a Legendary is listed each time it is dealt, owned or not. This has to run
    // before settle, because opening the cards changes which heroes are owned.
    std::vector<const HeroAsset*> expected;
    for (const auto& card : popup->listCard) {
        const HeroAsset* h = card->heroAsset();
        const bool listed = std::find(expected.begin(), expected.end(), h) != expected.end();
        if ((!listed && !HeroHelper::heroLevels().isOwned(h->id)) || h->grade == Grade::Legendary) expected.push_back(h);
    }
    EXPECT_EQ(popup->listNewHero, expected);
    settle(popup);
    EXPECT_EQ(totalCards(), before + 10);
    EXPECT_EQ(SummonHelper::getNumberOfSummonHero(), 10);
    EXPECT_TRUE(popup->isSettled());
    panel->updateUi();
    // Ten opened cards out of 25 leave 15, and the panel's description must show that number after
    // its refresh.
    EXPECT_NE(panel->textDescription->text().find("15"), std::string::npos) << panel->textDescription->text();
}

TEST_F(Summon, NineTicketsShowTheDiamondPairOfTheTenfold) {
    setTickets(9);
    auto* panel = openPage(scenekit::kSummonPanelTemplate)->getComponent<PanelSummonHero>();
    EXPECT_FALSE(panel->nodeSummonX10->isPositive());
    EXPECT_TRUE(panel->nodeSummonX1->isPositive());
    // One ticket short of ten, the ticket handler is called directly although its pair is not the
    // one shown. It must neither take tickets nor open a window.
    panel->onClickButtonSummonX10(true);
    step();
    EXPECT_EQ(SummonHelper::getValueTicket(), 9);
    EXPECT_EQ(find("PopupSummonHero"), nullptr);
}

TEST_F(Summon, SingleModeFirstTapIsPaidLaterTapsCostOrAreRefused) {
    // Leaves 299 diamonds once the opening payment is made, which is too little for another single
    // card.
    setDiamonds(PopupSummonHero::kPriceSingle + 299);
    auto* panel = openPage(scenekit::kSummonPanelTemplate)->getComponent<PanelSummonHero>();
    // The setter takes no value, so it is called only while skipping is off.
    if (!SummonHelper::isSkipNewHeroAnimation()) SummonHelper::setSkipNewHeroAnimation();
    panel->onClickButtonSummonX1(false);
    step(30);
    auto* popup = find("PopupSummonHero")->getComponent<PopupSummonHero>();
    EXPECT_EQ(DiamondResource::value(), 299);
    EXPECT_FALSE(popup->onBackPress());
    const int before = totalCards();
    // The first tap opens the card already paid for at the panel button, so the balance stays at
    // 299.
    popup->listCard[0]->onClick();
    settle(popup);
    EXPECT_EQ(totalCards(), before + 1);
    EXPECT_EQ(DiamondResource::value(), 299);
    // The second tap would cost diamonds that are not there: no card is granted, the card stays
    // face down, a toast explains it, and isBusy is false so the window is not left blocked.
    popup->listCard[1]->onClick();
    step(60);
    EXPECT_EQ(totalCards(), before + 1);
    EXPECT_FALSE(popup->listCard[1]->isFaceUp());
    EXPECT_FALSE(lastToast().empty());
    EXPECT_FALSE(popup->isBusy);
}

TEST_F(Summon, AWindowGoneMidDealStillGrantsItsPaidCards) {
    setTickets(10);
    PopupSummonHero* popup = PopupSummonHero::show(10);
    const int before = totalCards();
    step(20);
    // Deactivating the window in the middle of the deal must grant whatever has been paid for but
    // not yet opened. One step later all ten cards and the summon count are in place.
    popup->gameObject()->setActive(false);
    step();
    EXPECT_EQ(totalCards(), before + 10);
    EXPECT_EQ(SummonHelper::getNumberOfSummonHero(), 10);
}

TEST_F(Summon, TheRevealShowsTheNameOnlyAfterOpening) {
    PopupNewCard* popup = PopupNewCard::show(hero(3));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->onBackPress());
    EXPECT_FALSE(popup->textCardName->gameObject()->activeSelf());
    popup->onClickButtonOpen();
    // While the card is opening neither button face is shown. The negative one appears with the
    // name, within 0.3 seconds.
    EXPECT_FALSE(popup->nodeButtonOpen_Ok->itemPositive->activeSelf());
    EXPECT_FALSE(popup->nodeButtonOpen_Ok->itemNegative->activeSelf());
    stepSeconds(0.3);
    EXPECT_TRUE(popup->textCardName->gameObject()->activeSelf());
    EXPECT_TRUE(popup->nodeButtonOpen_Ok->itemNegative->activeSelf());
}

// The pity count is in the store file: a relaunch after 24 opened cards deals a Legendary first.
class SummonRestart : public testing::LobbyRelaunch {};

TEST_F(SummonRestart, ThePityCountSurvivesARelaunch) {
    launch();
    SummonHelper::updateTicket(20);
    PopupSummonHero* popup = PopupSummonHero::show(10);
    step(600);
    popup->gameObject()->setActive(false);
    // The deal counted 10 cards, and 14 more bring the counter to 24, one short of the forced
    // Legendary.
    SummonHelper::increasingNumberOfSummonHero(14);
    ASSERT_EQ(SummonHelper::getNumberOfSummonHero(), 24);
    quit();
    launch();
    // Read after the relaunch, so the count and the ticket balance both have to come from storage.
    // With one card remaining, index 0 of the next deal is the Legendary.
    EXPECT_EQ(SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero(), 1);
    EXPECT_EQ(SummonHelper::getValueTicket(), 20);
    popup = PopupSummonHero::show(10);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->listCard[0]->heroAsset()->grade, Grade::Legendary);
    quit();
}

}  // namespace
}  // namespace game
