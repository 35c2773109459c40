// The hero collection: which heroes each group holds, their order, and the badges as balances move.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutRebuilder.h"

#include "src/lobby/collections/ButtonTabElemental.h"
#include "src/lobby/collections/ILvLobbyHeroCard.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/collections/UiListHeroCard.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// These tests check the hero collection page at three levels: the static filter and sort
// functions, the cells of a live page, and the badge rules behind each cell. Page tests open the
// page through the fixture, drive it with taps or gold changes, then compare the list component's
// hero lists and cards with what the static functions return. Heroes are compared by id, which
// this helper pulls out in list order, so a failure prints numbers and not pointers. All progress
// lives in shared stores, so levels, cards and stones must be set before the step that reads them.
std::vector<int> ids(const UiListHeroCard::HeroList& heroes) {
    std::vector<int> out;
    for (const HeroAsset* h : heroes) out.push_back(h->id);
    return out;
}

class HeroCollection : public testing::HeroScreensFixture {};

// One group to ask for. Element 0 switches the element filter off, as the two size checks after
// the loop show.
struct FilterCase {
    bool owned;
    int elemental;
    std::vector<int> expected;  // in design order
};

TEST_F(HeroCollection, EachGroupHoldsTheHeroesOfItsOwnershipAndElementInDesignOrder) {
    // Giving hero 23 a level is what makes it owned, so the owned group grows from its starting 20
    // to 21 and hero 23 turns up among the owned Water heroes.
    HeroHelper::heroLevels().setLevel(23, 1);  // a Water hero found later
    const std::vector<FilterCase> cases = {
        {true, static_cast<int>(Elemental::Water), {3, 7, 15, 23}},
        {false, static_cast<int>(Elemental::Water), {34}},
        {true, static_cast<int>(Elemental::Light), {1, 9, 13}},
        {false, static_cast<int>(Elemental::Light), {28, 46}},
        {false, static_cast<int>(Elemental::None) + 7, {}},
    };
    for (const FilterCase& c : cases) {
        // The ids in the table serve as a set. Walking the whole hero list and keeping those ids
        // rebuilds them in design order, so reordering the hero data does not break the table.
        std::vector<int> expected;
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (std::find(c.expected.begin(), c.expected.end(), h.id) != c.expected.end()) expected.push_back(h.id);
        EXPECT_EQ(ids(UiListHeroCard::listHeroes(c.owned, c.elemental)), expected) << "owned " << c.owned << " element " << c.elemental;
    }
    // The two groups must split the full list without overlap: 21 owned, and the rest not owned.
    EXPECT_EQ(UiListHeroCard::listHeroes(true, 0).size(), 21u);
    EXPECT_EQ(UiListHeroCard::listHeroes(false, 0).size(), PersistenceAsset::instance().listHero.size() - 21);
}

struct SortCase {
    bool gradeAscending;
    bool levelAscending;
    std::vector<int> expected;
};

// The level sort runs second and must leave the grade blocks where they are. In the first case
// hero 13 has the lowest level, 1, yet stays last because its grade is the highest; inside the
// Commons, hero 4 at level 3 comes before hero 2 at level 7.
TEST_F(HeroCollection, GradeOrdersTheGroupAndLevelOrdersInsideEachGrade) {
    // Commons 2 and 4, Rares 1 and 3, Legendary 13.
    HeroHelper::heroLevels().setLevel(2, 7);
    HeroHelper::heroLevels().setLevel(4, 3);
    HeroHelper::heroLevels().setLevel(1, 2);
    HeroHelper::heroLevels().setLevel(3, 9);
    HeroHelper::heroLevels().setLevel(13, 1);
    const std::vector<SortCase> cases = {
        {true, true, {4, 2, 1, 3, 13}},
        {true, false, {2, 4, 3, 1, 13}},
        {false, true, {13, 1, 3, 4, 2}},
        {false, false, {13, 3, 1, 2, 4}},
    };
    for (const SortCase& c : cases) {
        // The list is built anew for each case, so no case starts from the order the previous one
        // left.
        UiListHeroCard::HeroList heroes = {&hero(1), &hero(2), &hero(3), &hero(4), &hero(13)};
        UiListHeroCard::sortByGrade(heroes, c.gradeAscending);
        UiListHeroCard::sortByLevel(heroes, c.levelAscending);
        EXPECT_EQ(ids(heroes), c.expected) << "grade up " << c.gradeAscending << " level up " << c.levelAscending;
    }
}

TEST_F(HeroCollection, ThePanelFiltersAndFlipsItsSortsAndOnlyHidesCells) {
    engine::GameObject* page = openPage(scenekit::kHeroCollectionTemplate);
    auto* list = page->getComponent<UiListHeroCard>();
    ASSERT_EQ(list->listOwnedCard.size(), 20u);
    EXPECT_TRUE(list->isGradeAscending);
    EXPECT_LE(list->listOwnedHero.front()->grade, list->listOwnedHero.back()->grade);

    ASSERT_TRUE(tap("ButtonSortGrade"));
    EXPECT_FALSE(list->isGradeAscending);
    EXPECT_EQ(list->listOwnedHero.front()->grade, Grade::Legendary);
    // Cells are bound to heroes by position, so after a sort the first cell must show the first
    // hero of the list.
    EXPECT_EQ(list->listOwnedCard.front()->heroAsset, list->listOwnedHero.front());

    ASSERT_TRUE(tap("TabElemental1"));  // Fire
    // Choosing a tab replaces the list with a fresh filter result, so the grade order set by the
    // earlier tap is gone.
    EXPECT_EQ(ids(list->listOwnedHero), ids(UiListHeroCard::listHeroes(true, 1))) << "a filter keeps design order";
    EXPECT_EQ(list->listOwnedHero.size(), 4u);
    int shown = 0;
    // Each active cell adds 1 to the sum, so this counts the visible cells: 4 of the 20.
    for (ILvLobbyHeroCard* card : list->listOwnedCard) shown += card->gameObject()->activeSelf();
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(list->listOwnedCard.size(), 20u) << "cells beyond the list are hidden, never destroyed";
    ASSERT_TRUE(tap("TabElemental0"));
    // Going back to tab 0 brings all 20 heroes back, which the kept cells can show again.
    EXPECT_EQ(list->listOwnedHero.size(), 20u);
}

// The list's first heading stands right under the sort buttons: a band of empty page between them read as a
// missing row.
TEST_F(HeroCollection, TheListStartsRightUnderTheSortButtons) {
    engine::GameObject* page = openPage(scenekit::kHeroCollectionTemplate);
    // The layout is forced now because the corners are read in the same frame.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(page->rectTransform());
    engine::Transform* sort = page->transform()->find("ButtonSortGrade");
    engine::GameObject* title = find("OwnedTitle");
    ASSERT_TRUE(sort && title);
    engine::Vector3 above[4], heading[4];
    sort->gameObject()->rectTransform()->getWorldCorners(above);
    title->rectTransform()->getWorldCorners(heading);
    // Corner 0 is at the bottom and corner 1 at the top, with y growing upwards. The gap is
    // therefore the bottom of the button minus the top of the heading, and is negative when they
    // overlap.
    const float gap = above[0].y - heading[1].y;
    EXPECT_GE(gap, 0) << "the heading runs under the sort buttons";
    // The limit is the heading's own height and not a fixed number, so the check still holds if
    // the page is scaled.
    EXPECT_LT(gap, heading[1].y - heading[0].y) << "an empty band above the heading";
}

TEST_F(HeroCollection, BadgesFollowTheGoldAsItChanges) {
    engine::GameObject* page = openPage(scenekit::kHeroCollectionTemplate);
    auto* list = page->getComponent<UiListHeroCard>();
    ILvLobbyHeroCard* card = nullptr;
    // The cell is searched by hero id because its place depends on the current sort.
    for (ILvLobbyHeroCard* c : list->listOwnedCard)
        if (c->heroAsset->id == 2) card = c;
    ASSERT_NE(card, nullptr);
    // Filling the cards does not refresh a cell by itself. The gold changes that follow do, so the
    // cards have to go in first.
    giveCards(2, 4);  // a level-1 hero needs 4 cards and its grade's base gold (Common: 500)
    // 499 is one gold short of the price and 500 meets it exactly, so the pair pins the comparison
    // as "at least the price".
    setGold(499);
    EXPECT_FALSE(card->markerAlarm->activeSelf());
    EXPECT_FALSE(list->hasNotification());
    setGold(500);
    EXPECT_TRUE(card->markerAlarm->activeSelf()) << "the badge lights as soon as the gold arrives";
    EXPECT_TRUE(card->iconLevelUp->gameObject()->activeSelf());
    EXPECT_TRUE(list->hasNotification());
    setGold(100);
    EXPECT_FALSE(card->markerAlarm->activeSelf()) << "and goes out when it is spent";
}

TEST_F(HeroCollection, AHeroNotOwnedShowsTheLevelUpIconButNeverTheBadge) {
    engine::GameObject* page = openPage(scenekit::kHeroCollectionTemplate);
    auto* list = page->getComponent<UiListHeroCard>();
    ILvLobbyHeroCard* card = list->listNotOwnedCard.front();
    // The icon asks whether the next level can be paid for, here with 1 card and no gold. The
    // badge also depends on ownership, so it stays dark for the same hero.
    giveCards(card->heroAsset->id, 1);  // cost 1 at level 0, price 0
    setGold(0);
    EXPECT_TRUE(card->iconLevelUp->gameObject()->activeSelf());
    EXPECT_FALSE(card->markerAlarm->activeSelf());
    EXPECT_TRUE(card->heroPreview->isGrey());
}

TEST_F(HeroCollection, AHeroAtTheTopLevelStillShowsTheBadgeForItsEquipment) {
    HeroHelper::heroLevels().setLevel(2, HeroHelper::kMaxLevel);
    // Cards and gold are far above any price, so the refusal below can come from the level cap
    // alone.
    giveCards(2, 1000);
    setGold(10'000'000);
    EXPECT_FALSE(ILvLobbyHeroCard::canLevelUpNow(hero(2)));
    EXPECT_FALSE(ILvLobbyHeroCard::hasBadge(hero(2)));
    // Enhancement stones are kept per profession, so they go to the purse of this hero's own
    // profession. With the level-up ruled out, they are the one thing that can light the badge.
    EquipmentHelper::setReserveStone(hero(2).profession, 5);  // level 1 -> 2 costs 5 enhancement stones
    EXPECT_TRUE(ILvLobbyHeroCard::hasBadge(hero(2)));
}

TEST_F(HeroCollection, TappingACardOpensItsHeroInformation) {
    openPage(scenekit::kHeroCollectionTemplate);
    // Cells are named after the hero's id, so this finds hero 4 wherever the sort has put it.
    ASSERT_TRUE(tap("HeroCard4"));
    step(2);
    PopupHeroInfo* info = PopupHeroInfo::instance();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->heroAsset->id, 4);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class ElementTabs : public testing::HeroScreensFixture {};

TEST_F(ElementTabs, EachTabShowsItsElementsIconAndTheCurrentOneDoesNothing) {
    engine::GameObject* page = openPage(scenekit::kHeroCollectionTemplate);
    engine::GameObject* fire = find("TabElemental1");
    ASSERT_NE(fire, nullptr);
    auto* tab = fire->getComponent<ButtonTabElemental>();
    ASSERT_NE(tab->icon->sprite(), nullptr);
    // Names are compared, so the test does not depend on both loads returning the same sprite
    // object.
    EXPECT_EQ(tab->icon->sprite()->name, LobbySprites::load(LobbySprites::elemental(Elemental::Fire))->name);
    auto* list = page->getComponent<UiListHeroCard>();
    // The list is put in level order first. If the tab ran its filter again, the list would fall
    // back to design order and differ from the saved copy.
    ASSERT_TRUE(tap("ButtonSortLevel"));
    // This has to be a copy: a reference would follow the live list and the comparison could not
    // fail.
    const UiListHeroCard::HeroList sorted = list->listOwnedHero;
    ASSERT_TRUE(tap("TabElemental0"));
    EXPECT_EQ(list->listOwnedHero, sorted) << "the tab already chosen changes nothing";
}

}  // namespace
}  // namespace game
