/*
 * Drives the summon popup from the grade gamble to the list of heroes and on to the party. Each
 * try costs 30 diamonds and compares one random draw with the cube of the current rate: a win
 * raises the grade, a failure raises the rate by 0.1. The fixture opens the popup, overwrites its
 * random starting state with setState, and uses nextDraw to pick seeds whose outcome is known
 * beforehand. The later tests pick a hero or close the list, then check party size, stars and a
 * callback that must run once.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/events/shops/PopupSelectSummonMercenary.h"
#include "src/events/shops/PopupSummonMercenary.h"
#include "tests/events/OfferFixture.h"

namespace game {
namespace {

class SummonMercenary : public testing::OfferFixture {
protected:
    // Opens the gamble and waits out the background cycle.
    PopupSummonMercenary* open(int diamonds) {
        player->updateGem(static_cast<float>(diamonds), false);
        popup = PopupSummonMercenary::show([this] { ++callbacks; });
        // Clicks are tested only after the cycle: at 0.5 seconds the popup is not ready yet, at
        // 1.8 it is, as the first test shows.
        stepSeconds(1.8);
        return popup;
    }
    // Replaces both grade and rate, so a test doesn't depend on whether the popup started at Rare
    // or Epic.
    void setState(Grade grade, float rate) { popup->mercenaryData = {grade, rate}; }
    // The next draw of the shared source, without spending it: the same seed replayed.
    static float nextDraw(unsigned seed) {
        // Seeds, reads one value, then seeds again, so the next draw made by the popup is exactly
        // the value returned. This holds only while nothing else draws in between, so the click
        // should follow directly.
        engine::Random::initState(seed);
        const float r = engine::Random::value();
        engine::Random::initState(seed);
        return r;
    }
    PopupSummonMercenary* popup = nullptr;
    int callbacks = 0;
};

TEST_F(SummonMercenary, StartsAtRareOrEpicWithTheGradesBaseRateAfterTheCycle) {
    startOffers({2});
    player->updateGem(100, false);
    popup = PopupSummonMercenary::show([] {});
    stepSeconds(0.5);
    EXPECT_FALSE(popup->isReady());
    EXPECT_FALSE(popup->buttonSummon->interactable());
    stepSeconds(1.3);
    ASSERT_TRUE(popup->isReady());
    const Grade g = popup->mercenaryData.currentGrade;
    ASSERT_TRUE(g == Grade::Rare || g == Grade::Epic);
    EXPECT_FLOAT_EQ(popup->mercenaryData.currentSuccessRate, g == Grade::Rare ? 0.5f : 0.3f);
    EXPECT_TRUE(popup->buttonUpGrade->interactable());
}

// One try: the state set before the click and the state expected after it.
struct TryRow {
    Grade grade;
    float rate;
    Grade gradeAfter;
    float rateAfter;
};

TEST_F(SummonMercenary, ATrySucceedsOnlyWhenTheDrawIsWithinTheRateCubed) {
    startOffers({2});
    open(1000);
    // Seeds whose first draw falls between rate³ and rate, and below rate³, for a rate of 0.5.
    unsigned between = 0, below = 0;
    // Zero marks a seed as not found yet, so the search starts at 1. It ends when both are found
    // or at 5000, and the assertion below catches the second case.
    for (unsigned seed = 1; (!between || !below) && seed < 5000; ++seed) {
        const float r = nextDraw(seed);
        // A draw such as 0.3 would win against the plain rate of 0.5 but loses against 0.125, so
        // this seed tells the two rules apart.
        if (!between && r > 0.125f && r <= 0.5f) between = seed;
        if (!below && r <= 0.125f) below = seed;
    }
    ASSERT_TRUE(between && below);
    const std::vector<std::pair<unsigned, TryRow>> rows{
        {between, {Grade::Rare, 0.5f, Grade::Rare, 0.6f}},
        {below, {Grade::Rare, 0.5f, Grade::Epic, 0.3f}},
    };
    for (const auto& [seed, row] : rows) {
        setState(row.grade, row.rate);
        // Called for its seeding alone; the returned draw was already used to choose the seed.
        nextDraw(seed);
        popup->OnClickGradeUp();
        EXPECT_EQ(popup->mercenaryData.currentGrade, row.gradeAfter) << "seed " << seed;
        EXPECT_FLOAT_EQ(popup->mercenaryData.currentSuccessRate, row.rateAfter) << "seed " << seed;
    }
}

TEST_F(SummonMercenary, OverManyTriesTheSuccessShareIsTheRateCubed) {
    startOffers({2});
    open(1000000);
    engine::Random::initState(7);
    int successes = 0;
    constexpr int kTries = 4000;
    for (int i = 0; i < kTries; ++i) {
        // Reset before each try, because a win would move on to Epic and a failure would raise the
        // rate, and the share would no longer be that of 0.5.
        setState(Grade::Rare, 0.5f);
        popup->OnClickGradeUp();
        if (popup->mercenaryData.currentGrade == Grade::Epic) ++successes;
    }
    // About 500 wins in 4000 are expected, and the tolerance accepts 420 to 580. The fixed seed
    // makes the count repeatable. The tries cost 120000 diamonds, well within the million given.
    EXPECT_NEAR(static_cast<double>(successes) / kTries, 0.125, 0.02);
}

TEST_F(SummonMercenary, AFailureAtNinetyFivePercentCapsTheRateAndTheNextTrySucceeds) {
    startOffers({2});
    open(1000);
    // Looks for a draw above 0.95 cubed, about 0.857, so the first try is sure to fail. The rate
    // would then be 1.05 and must stop at 1.
    unsigned seed = 1;
    while (nextDraw(seed) <= 0.95f * 0.95f * 0.95f) ++seed;
    setState(Grade::Rare, 0.95f);
    popup->OnClickGradeUp();
    EXPECT_EQ(popup->mercenaryData.currentGrade, Grade::Rare);
    EXPECT_FLOAT_EQ(popup->mercenaryData.currentSuccessRate, 1.0f);
    // One cubed is still 1, so this try wins whatever is drawn and needs no chosen seed.
    popup->OnClickGradeUp();
    EXPECT_EQ(popup->mercenaryData.currentGrade, Grade::Epic);
    EXPECT_FLOAT_EQ(popup->mercenaryData.currentSuccessRate, 0.3f);
}

TEST_F(SummonMercenary, EpicToLegendaryKeepsTheRateAndRemovesTheButton) {
    startOffers({2});
    open(1000);
    // A rate of 1 makes the win certain. Unlike the step from Rare to Epic, this one doesn't set
    // the rate back to a base value.
    setState(Grade::Epic, 1.0f);
    popup->OnClickGradeUp();
    EXPECT_EQ(popup->mercenaryData.currentGrade, Grade::Legendary);
    EXPECT_FLOAT_EQ(popup->mercenaryData.currentSuccessRate, 1.0f);
    EXPECT_FALSE(popup->buttonUpGrade->gameObject()->activeSelf());
    // Read after the paid try, with 970 left, so an unchanged amount shows that the top grade
    // stops the click, not a lack of diamonds.
    const int diamonds = player->currencyDiamondInt();
    popup->OnClickGradeUp();
    EXPECT_EQ(player->currencyDiamondInt(), diamonds);
}

TEST_F(SummonMercenary, EveryTryCostsThirtyAndTheButtonStopsWhenShort) {
    startOffers({2});
    open(70);
    setState(Grade::Rare, 0.0f);
    popup->OnClickGradeUp();
    EXPECT_EQ(player->currencyDiamondInt(), 40);
    // The second try wins and still costs 30, so the price doesn't depend on the outcome: 70, 40,
    // 10.
    setState(Grade::Rare, 1.0f);
    popup->OnClickGradeUp();
    EXPECT_EQ(player->currencyDiamondInt(), 10);
    // The button is read after a frame has passed, with 10 diamonds left against a price of 30.
    step();
    EXPECT_FALSE(popup->buttonUpGrade->interactable());
    // Calls the handler directly, past the disabled button, so the handler itself must refuse. The
    // grade is Epic here, so there would still be a step to buy.
    popup->OnClickGradeUp();
    EXPECT_EQ(player->currencyDiamondInt(), 10);
}

TEST_F(SummonMercenary, SummonListsTheReachedGradeButNotThreeStarPartyHeroes) {
    startOffers({3, 5});
    // Hero 3 reaches three stars and must drop out of the list, while hero 5, also held, stays
    // eligible.
    hero(3)->setData(player, hero(3)->heroAsset, 3);
    // Opening with no diamonds shows that the summon itself needs none; only the tries are paid.
    open(0);
    setState(Grade::Rare, 0.5f);
    popup->OnClickSummon();
    stepSeconds(1);
    auto* pick = dynamic_cast<PopupSelectSummonMercenary*>(queue->currentPopup.get());
    ASSERT_NE(pick, nullptr);
    std::vector<int> listed;
    for (const auto& h : pick->listHero()) listed.push_back(h->id());
    std::vector<int> expected;
    const auto& heroes = PersistenceAsset::instance().listHero;
    // The list runs backwards through the asset's heroes, and the vectors are compared element by
    // element, so order counts as well as content.
    for (auto it = heroes.rbegin(); it != heroes.rend(); ++it)
        if (it->grade == Grade::Rare && it->id != 3) expected.push_back(it->id);
    EXPECT_EQ(listed, expected);
    // A held hero below three stars is shown as the party's own record.
    for (const auto& h : pick->listHero())
        if (h->id() == 5) {
            // Compares addresses, so a copy with equal values would fail.
            EXPECT_EQ(h.get(), hero(5));
        }
    // The list is still open, so the opener must not have been told yet.
    EXPECT_EQ(callbacks, 0);
}

// One pick: the party beforehand, the hero chosen, and the party size, stars and farewell popup
// expected afterwards.
struct PickRow {
    const char* name;
    std::vector<int> party;
    bool fillParty;
    int picked;
    std::size_t partySize;
    int starAfter;  // 0: not in the party
    bool farewell;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of PickRow. It prints
// the row's name in place of its raw bytes.
void PrintTo(const PickRow& row, std::ostream* os) { *os << row.name; }

class SummonPick : public SummonMercenary, public ::testing::WithParamInterface<PickRow> {};

// The diamonds bought a hero: it joins, merges a star up into the held one, or, with six others held, waits
// in the run's queue for the farewell choice.
TEST_P(SummonPick, GrantsTheHeroClosesTheListAndRunsTheCallbackOnce) {
    const PickRow& row = GetParam();
    scenekit::registerVillageTemplates();
    startOffers(row.party);
    // Fills up to six with the lowest ids not yet held. From a party of 2 it adds 1, 3, 4, 5 and
    // 6. The picked id is skipped, so that hero is still new to the full party.
    for (int id = 1; row.fillParty && player->listHero.size() < 6; ++id)
        if (!hero(id) && id != row.picked) {
            auto extra = std::make_shared<RHero>();
            extra->setData(player, PersistenceAsset::instance().getHero(id), 1);
            player->onPurchasedHero(extra);
        }
    open(0);
    // The list holds heroes of the reached grade, so the picked ids in the table must be Rare
    // ones.
    setState(Grade::Rare, 0.5f);
    popup->OnClickSummon();
    stepSeconds(1);
    auto* pick = dynamic_cast<PopupSelectSummonMercenary*>(queue->currentPopup.get());
    ASSERT_NE(pick, nullptr);
    // Starts one past the end, meaning not found, which the assertion after the loop turns into a
    // failure before pick uses the index.
    std::size_t index = pick->listHero().size();
    for (std::size_t i = 0; i < pick->listHero().size(); ++i)
        if (pick->listHero()[i]->id() == row.picked) index = i;
    ASSERT_LT(index, pick->listHero().size());
    pick->pick(index);
    // The repeated pick must do nothing. If it granted again, the joined hero would merge to two
    // stars and the callback count would be 2.
    pick->pick(index);
    stepSeconds(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(player->listHero.size(), row.partySize);
    RHero* granted = hero(row.picked);
    EXPECT_EQ(granted ? granted->star : 0, row.starAfter);
    EXPECT_EQ(CanvasGlobal::instance()->isAlreadyShown<PopupFairwellHero>(), row.farewell);
}
// The row names become part of the test names, so they must be unique and contain only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, SummonPick,
                         ::testing::Values(PickRow{"Joins", {2}, false, 3, 2, 1, false},
                                           PickRow{"MergesIntoTheHeldOne", {2, 3}, false, 3, 2, 2, false},
                                           PickRow{"AFullPartyAsksForAFarewell", {2}, true, 33, 6, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the list by its close button picks nothing: the party stays as it was and the opener hears once.
TEST_F(SummonMercenary, TheCloseButtonLeavesTheListWithoutAHero) {
    startOffers({2});
    open(0);
    setState(Grade::Rare, 0.5f);
    popup->OnClickSummon();
    stepSeconds(1);
    auto* pick = dynamic_cast<PopupSelectSummonMercenary*>(queue->currentPopup.get());
    ASSERT_NE(pick, nullptr);
    stepSeconds(1);
    // Closing may destroy the list or only hide it, so it's held through a Ref and the check below
    // accepts either outcome.
    engine::Ref<PopupSelectSummonMercenary> list(pick);
    engine::GameObject* close = find("ButtonClose");
    ASSERT_NE(close, nullptr);
    // The lookup goes by name alone, so this makes sure the button belongs to the list and not to
    // another popup.
    ASSERT_TRUE(close->transform()->isChildOf(pick->transform()));
    close->getComponent<engine::Button>()->onClick.invoke();
    stepSeconds(1);
    EXPECT_FALSE(list && list->gameObject()->activeInHierarchy());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(player->listHero.size(), 1u);
}

// The label shows the rate itself, as a whole percentage, not the chance it gives.
TEST_F(SummonMercenary, TheRateShownRisesByTenAfterEachFailedTry) {
    startOffers({2});
    open(1000);
    setState(Grade::Rare, 0.5f);
    for (const int shown : {60, 70, 80, 90}) {
        // The search restarts each round because the rate has risen: the draw must exceed 0.125,
        // then 0.216, 0.343 and 0.512. Its last call leaves the source seeded for the click.
        unsigned seed = 1;
        while (nextDraw(seed) <= PopupSummonMercenary::chanceOf(popup->mercenaryData.currentSuccessRate)) ++seed;
        popup->OnClickGradeUp();
        // Stops at once on an unexpected win, since the labels of the later rounds build on each
        // failure before them.
        ASSERT_EQ(popup->mercenaryData.currentGrade, Grade::Rare);
        EXPECT_EQ(popup->textGrade->text(), CommonUtils::FormatString(engine::Texts::get("offers.summon.rate"), shown));
    }
    EXPECT_FLOAT_EQ(PopupSummonMercenary::chanceOf(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(PopupSummonMercenary::chanceOf(0.3f), 0.027f);
}

}  // namespace
}  // namespace game
