/*
 * Tests the evolution window, where a three-star party hero is given up for another hero and the
 * price is paid in diamonds. Each window test starts the offers with a small party, opens the
 * window for a hero, and reads the option cells for price, candidates and button state. The
 * fixture keeps the opened window in a shared field that the option lookup reads, so the window
 * has to be opened first. A table covers prices and candidates; the single tests cover merging,
 * refusals, the candidate panel and who may evolve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "src/board/player/RHero.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/shops/ILvEvolution.h"
#include "src/events/shops/ILvHeroEvoluable.h"
#include "src/events/shops/PanelShowHeroesEvoluable.h"
#include "src/events/shops/PopupEvolution.h"
#include "src/ui/toast/Toast.h"
#include "tests/events/OfferFixture.h"

namespace game {
namespace {

class EvolutionOption : public testing::OfferFixture {
protected:
    // Opens the window for a party hero raised to three stars.
    PopupEvolution* open(int heroId) {
        // The hero joins the party at three stars first, because the window is then given the
        // party's own object and not a copy.
        player->addHero(PersistenceAsset::instance().getHero(heroId), 3);
        popup = PopupEvolution::show(hero(heroId)->shared_from_this());
        return popup;
    }
    // Looks the cell up by its type, so tests do not depend on the order of the options. Gives
    // null when no cell has that type.
    ILvEvolution* option(EvolutionType type) {
        for (const auto& cell : popup->listILvEvolution)
            if (cell->evolutionType == type) return cell.get();
        return nullptr;
    }
    // Keeps the order of the candidates, so comparing the result with a list also checks their
    // order.
    static std::vector<int> ids(const ILvEvolution& cell) {
        std::vector<int> out;
        for (const auto& c : cell.candidates) out.push_back(c->id());
        return out;
    }
    // The window opened last; null until open has run, and option reads it without checking.
    PopupEvolution* popup = nullptr;
};

// One option of one hero with what it must cost and offer. An empty candidate list is a valid
// expectation, as for hero 4's class option.
struct OptionRow {
    int heroId;
    EvolutionType type;
    int price;
    std::vector<int> candidates;  // owned heroes 1-20, in design-data order
};
class EvolutionOptions : public EvolutionOption, public ::testing::WithParamInterface<OptionRow> {};

TEST_P(EvolutionOptions, PriceAndCandidatesFollowTheOptionsRule) {
    startOffers({2});
    ASSERT_NE(open(GetParam().heroId), nullptr);
    ILvEvolution* cell = option(GetParam().type);
    ASSERT_NE(cell, nullptr);
    // The price depends on the hero's grade and on the option: random costs 10 for the Common hero
    // 4 and 40 for the Epic hero 6, and class or elemental costs 10 more than that.
    EXPECT_EQ(cell->evolutionPrice, GetParam().price);
    // A hero is never its own candidate in these rows: the exclusive list for hero 4 is 1, 9, 10,
    // 12, 13, 18, and for hero 12 it is the same without 12.
    EXPECT_EQ(ids(*cell), GetParam().candidates);
}
// Hero 4 is a Common Fire Striker, hero 6 an Epic Electro Arcanist, hero 12 an Epic Shadow Ronin.
INSTANTIATE_TEST_SUITE_P(
    Table, EvolutionOptions,
    ::testing::Values(OptionRow{4, EvolutionType::Random, 10, {3, 5, 16}}, OptionRow{4, EvolutionType::Class, 20, {}},
                      OptionRow{4, EvolutionType::Elemental, 20, {16}},
                      OptionRow{4, EvolutionType::Exclusive, 300, {1, 9, 10, 12, 13, 18}},
                      OptionRow{6, EvolutionType::Random, 40, {20}}, OptionRow{6, EvolutionType::Class, 50, {20}},
                      OptionRow{6, EvolutionType::Elemental, 50, {}},
                      OptionRow{12, EvolutionType::Exclusive, 300, {1, 9, 10, 13, 18}}));

TEST_F(EvolutionOption, TheExclusiveOptionStandsFirstAndOnlyForEpicHeroes) {
    startOffers({2});
    open(4);
    EXPECT_EQ(popup->listILvEvolution.front()->evolutionType, EvolutionType::Exclusive);
    // The cell is there for a Common hero too, and the table even reads its candidates; it is just
    // switched off. Code that takes the first cell must therefore not assume that it is visible.
    EXPECT_FALSE(popup->listILvEvolution.front()->gameObject()->activeSelf());
    player->onRemoveHero(hero(4));
    open(6);
    EXPECT_TRUE(popup->listILvEvolution.front()->gameObject()->activeSelf());
}

TEST_F(EvolutionOption, APartyCandidateIsOneStarUpAndTheEvolutionMergesIntoIt) {
    startOffers({16});
    player->updateGem(25, false);
    open(4);
    ILvEvolution* cell = option(EvolutionType::Elemental);
    ASSERT_EQ(ids(*cell), std::vector<int>{16});
    // The candidate shows the star count after the merge, not the one hero 16 has in the party
    // now.
    EXPECT_EQ(cell->candidates[0]->star, 2);
    ASSERT_TRUE(cell->buttonPrice->interactable());
    cell->onClickButtonEvolution();
    EXPECT_EQ(hero(4), nullptr);
    ASSERT_NE(hero(16), nullptr);
    EXPECT_EQ(hero(16)->star, 2);
    // Hero 4 leaves and hero 16 rises in place, so the party goes from two heroes to one and gains
    // no second copy of 16.
    EXPECT_EQ(player->listHero.size(), 1u);
    // 25 diamonds less the elemental price of 20 leave 5.
    EXPECT_EQ(player->currencyDiamondInt(), 5);
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(EvolutionOption, AThreeStarPartyCopyIsNoCandidate) {
    startOffers({16});
    // Raises the party's hero 16 to three stars in place. With no star left to gain it drops out
    // of both lists: elemental goes from 16 to nothing, and random from 3, 5, 16 to 3, 5.
    hero(16)->setData(player, hero(16)->heroAsset, 3);
    open(4);
    EXPECT_EQ(ids(*option(EvolutionType::Elemental)), std::vector<int>{});
    EXPECT_EQ(ids(*option(EvolutionType::Random)), (std::vector<int>{3, 5}));
}

TEST_F(EvolutionOption, TooFewDiamondsLeaveThePriceButtonOffAndTheHeroInPlace) {
    startOffers({2});
    // 19 is one short of the elemental price of 20 but covers the random price of 10, so one
    // window shows both button states.
    player->updateGem(19, false);
    open(4);
    EXPECT_TRUE(option(EvolutionType::Random)->buttonPrice->interactable());
    ILvEvolution* cell = option(EvolutionType::Elemental);
    EXPECT_FALSE(cell->buttonPrice->interactable());
    // Calling the handler directly goes past the disabled button, so the handler has to check the
    // price itself.
    cell->onClickButtonEvolution();
    EXPECT_NE(hero(4), nullptr);
    EXPECT_EQ(player->currencyDiamondInt(), 19);
}

TEST_F(EvolutionOption, AnOptionWithoutCandidatesRefusesWithAToast) {
    startOffers({2});
    // 100 diamonds cover the price, so the refusal can come from nothing but the missing
    // candidates.
    player->updateGem(100, false);
    open(4);
    option(EvolutionType::Class)->onClickButtonEvolution();
    ASSERT_FALSE(Toast::recent().empty());
    EXPECT_EQ(Toast::recent().back().text, engine::Texts::get("offers.evolution.noCandidate"));
    EXPECT_NE(hero(4), nullptr);
    EXPECT_EQ(player->currencyDiamondInt(), 100);
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(EvolutionOption, ThePanelListsTheCandidatesAndReusesItsCells) {
    startOffers({2});
    open(4);
    PanelShowHeroesEvoluable* panel = popup->panelShowHeroesEvoluable.get();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    option(EvolutionType::Exclusive)->onClickShowHeroEvoluable();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->shownCount(), 6);
    EXPECT_FALSE(panel->nodeDescription->activeSelf());
    // All six cells are in use at this moment, so each of them must hold a hero. The loop has to
    // run before a shorter list is shown.
    for (const auto& cell : panel->listHeroEvoluable) {
        ASSERT_TRUE(cell && cell->hero);
        EXPECT_EQ(cell->textPower->text(), std::to_string(HeroHelper::getHeroPower(*cell->hero)));
        int stars = 0;
        for (const auto& star : cell->listStar) stars += star->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(stars, cell->hero->star);
    }
    option(EvolutionType::Random)->onClickShowHeroEvoluable();
    EXPECT_EQ(panel->shownCount(), 3);
    // Three heroes are shown, but the six cells made for the longer list are kept for reuse. The
    // number of cells therefore says nothing about how many are visible; shownCount does.
    EXPECT_EQ(panel->listHeroEvoluable.size(), 6u);
    option(EvolutionType::Class)->onClickShowHeroEvoluable();
    EXPECT_EQ(panel->shownCount(), 0);
    EXPECT_FALSE(panel->nodeDescription->activeSelf());
}

TEST_F(EvolutionOption, AReusedWindowListsEachCandidateOnce) {
    startOffers({2});
    open(4);
    // Filling the same window again has to clear the old candidates first, or the list would read
    // 3, 5, 16, 3, 5, 16.
    popup->setData(hero(4)->shared_from_this());
    EXPECT_EQ(ids(*option(EvolutionType::Random)), (std::vector<int>{3, 5, 16}));
}

TEST_F(EvolutionOption, OnlyThreeStarHeroesBelowLegendaryMayEvolve) {
    startOffers({2});
    const HeroAsset* common = PersistenceAsset::instance().getHero(4);
    const HeroAsset* legendary = PersistenceAsset::instance().getHero(20);
    // Star count and grade are both needed: the second check fails on stars alone and the third on
    // grade alone.
    EXPECT_TRUE(PopupEvolution::canEvolve(RHero(common, 3)));
    EXPECT_FALSE(PopupEvolution::canEvolve(RHero(common, 2)));
    EXPECT_FALSE(PopupEvolution::canEvolve(RHero(legendary, 3)));
}

}  // namespace
}  // namespace game
