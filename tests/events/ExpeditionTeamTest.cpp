// The expedition team picker: the automatic pick on a table of rosters, the packed slot row, saved teams
// per dungeon and storage, the slot limit, sorting and filtering, the empty-team refusal.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "src/board/player/RHero.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/events/dungeons/ILvHeroExpedition.h"
#include "src/events/dungeons/PanelListHeroCardShorten.h"
#include "src/events/dungeons/PanelListHeroicExplorer.h"
#include "src/events/dungeons/PanelListMagicCardSelected.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "tests/events/DungeonFixture.h"

namespace game::testing {
namespace {

// Drives the team picker through its cards, slots and buttons, and compares the four places that
// hold the team: the picker's id list, the slot row, the main player's party and the saved team in
// DungeonHelper. A change made in one of them has to reach the others, so most tests check several
// after each action.
class ExpeditionTeamTest : public DungeonFixture {
protected:
    // The player comes first because heroes picked in the window join this player's party.
    void SetUp() override { player = makeMainPlayer(); }
    // Opens the picker at level 3 and lets two steps pass before anything reads its cards. Without
    // cards it opens as for a run that has none to show.
    PopupExpeditionTeam* open(DungeonType type = DungeonType::DarkMaze,
                              std::optional<std::vector<MagicCardBuffEntry>> cards = std::nullopt) {
        PopupExpeditionTeam* popup = PopupExpeditionTeam::show(3, type, std::move(cards), nullptr);
        step(2);
        return popup;
    }
    PanelListHeroCardShorten* list(PopupExpeditionTeam* p) { return p->uiListHeroCardShorten.get(); }
    PanelListHeroicExplorer* slots(PopupExpeditionTeam* p) { return p->uiListHeroicExplorer.get(); }
    // Gives one entry per slot, with 0 for an empty one, so the result shows gaps as well as
    // heroes.
    std::vector<int> slotIds(PopupExpeditionTeam* p) {
        std::vector<int> ids;
        for (const auto& slot : slots(p)->listHeroicExplorer) ids.push_back(slot->heroAsset() ? slot->heroAsset()->id : 0);
        return ids;
    }
    // Sorted, because these tests care who is in the party and not in which order they joined.
    // Expected lists go through sorted before they are compared with it.
    std::vector<int> partyIds() {
        std::vector<int> ids;
        for (const auto& hero : player->listHero) ids.push_back(hero->id());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The hero needs a card in the list, since the result of the lookup is used unchecked.
    void tapCard(PopupExpeditionTeam* p, int heroId) { list(p)->cardOf(HeroHelper::getHeroAsset(heroId))->onClickSelected(); }
    static std::vector<int> sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    PlayerMain* player = nullptr;
};

struct RosterCase {
    const char* name;
    std::vector<int> owned;
    std::vector<int> expected;  // in pick order: front line by power, then back line by power
};

TEST_F(ExpeditionTeamTest, TheAutomaticPickTakesTheTwoStrongestFrontAndFourStrongestBack) {
    // In the mixed row the front line is 2, 3, 7 and 8, of which the two strongest, 8 and 3, go
    // in; the back line has just 1, 4 and 15, so the team stays at five. Free places are not
    // filled from the other line: five front heroes still give a team of two, and five back heroes
    // a team of four.
    const RosterCase cases[] = {
        // 3 Vanguards (8 Epic, 3 Rare, 2 Common), 1 Ronin (7), 1 Striker (4), 2 Luminars (1, 15).
        {"mixed", {2, 3, 8, 7, 4, 1, 15}, {8, 3, 1, 4, 15}},
        {"no front line", {1, 6, 9, 15, 18}, {6, 9, 18, 1}},
        {"front line only", {2, 3, 7, 8, 12}, {8, 12}},
        {"nobody", {}, {}},
    };
    for (const RosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        ownOnly(std::initializer_list<int>{});
        // An initializer list cannot be made from the row's vector, so ownership is cleared first
        // and each level is then set by hand.
        for (int id : c.owned) HeroHelper::heroLevels().setLevel(id, 1);
        PopupExpeditionTeam* p = open();
        ASSERT_NE(p, nullptr);
        p->onClickButtonAuto();
        // Nothing clears the saved team between rows, so the automatic pick has to replace what an
        // earlier row stored, down to an empty list when nobody is owned.
        EXPECT_EQ(p->listHeroicExplorerId, c.expected);
        EXPECT_EQ(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1), c.expected);
        EXPECT_EQ(partyIds(), sorted(c.expected));
        int power = 0;
        for (int id : c.expected) power += list(p)->powerOf(HeroHelper::getHeroAsset(id));
        EXPECT_EQ(p->totalPower, power);
        p->Close();
        stepSeconds(1.0);
    }
}

TEST_F(ExpeditionTeamTest, RemovingASlotPacksTheRowAndTheSavedTeam) {
    ownOnly({2, 3, 8, 7, 4, 1, 15});
    PopupExpeditionTeam* p = open();
    for (int id : {2, 3, 8, 7, 4}) tapCard(p, id);
    ASSERT_EQ(slots(p)->filledCount(), 5);
    // Read from the row rather than assumed, since heroes need not sit in the order in which they
    // were tapped.
    const std::vector<int> before = slotIds(p);
    slots(p)->listHeroicExplorer[1]->onClickButtonRemove();
    // Removing slot 1 moves the later heroes one place left and adds an empty slot at the end, so
    // a row of a, b, c, d, e, 0 becomes a, c, d, e, 0, 0 and keeps its length.
    std::vector<int> expected = before;
    expected.erase(expected.begin() + 1);
    expected.push_back(0);
    EXPECT_EQ(slotIds(p), expected);
    std::vector<int> saved = {2, 3, 8, 7, 4};
    // The saved team keeps the order of the taps and not that of the slots, so the removed hero is
    // searched by id instead of by position.
    saved.erase(std::find(saved.begin(), saved.end(), before[1]));
    EXPECT_EQ(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1), saved);
    EXPECT_EQ(player->listHero.size(), 4u);
    // The card must lose its mark as well, or the list would still show the hero as picked.
    EXPECT_FALSE(list(p)->cardOf(HeroHelper::getHeroAsset(before[1]))->isSelected());
    // An empty slot has nothing to remove, and shows no button for it.
    slots(p)->listHeroicExplorer[5]->onClickButtonRemove();
    EXPECT_EQ(player->listHero.size(), 4u);
    for (const auto& slot : slots(p)->listHeroicExplorer) {
        std::vector<engine::Button*> remove;
        for (engine::Button* b : slot->getComponentsInChildren<engine::Button>())
            if (b->gameObject()->name() == "ButtonRemove") remove.push_back(b);
        // Counts the remove buttons found below the slot: one where a hero stands, none where the
        // slot is empty.
        EXPECT_EQ(remove.size(), slot->heroAsset() ? 1u : 0u) << slot->gameObject()->name();
    }
}

TEST_F(ExpeditionTeamTest, EachStorageOfEachDungeonKeepsItsOwnTeam) {
    ownOnly({2, 3, 8, 7, 4, 1, 15});
    PopupExpeditionTeam* p = open();
    tapCard(p, 8);
    tapCard(p, 1);
    p->onClickButtonSelectHeroStorage(2);
    // Switching to an unused storage empties the party, while the team of storage 1 stays saved,
    // as the check after closing shows.
    EXPECT_TRUE(player->listHero.empty());
    // Storages are numbered from 1 but the buttons from 0, so index 1 is storage 2. The button of
    // the storage in use is off.
    EXPECT_FALSE(p->listButtonStorage[1]->interactable());
    EXPECT_TRUE(p->listButtonStorage[0]->interactable());
    tapCard(p, 4);
    p->Close();
    stepSeconds(1.0);
    // The saved list keeps the pick order 8, 1, while the party check further down reads 1, 8
    // because that helper sorts.
    EXPECT_EQ(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1), (std::vector<int>{8, 1}));
    EXPECT_EQ(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 2), (std::vector<int>{4}));
    EXPECT_TRUE(DungeonHelper::getListHeroicExplorerId(DungeonType::BossHunt, 1).empty());
    // A new picker starts on storage 1 and refills its team.
    PopupExpeditionTeam* again = open();
    EXPECT_EQ(partyIds(), (std::vector<int>{1, 8}));
    EXPECT_EQ(again->listHeroicExplorerId, (std::vector<int>{8, 1}));
    EXPECT_TRUE(list(again)->cardOf(HeroHelper::getHeroAsset(8))->isSelected());
    EXPECT_EQ(slots(again)->filledCount(), 2);
}

TEST_F(ExpeditionTeamTest, AFullRowRefusesMoreHeroesWhicheverWayTheyCome) {
    ownOnly({2, 3, 8, 7, 4, 1, 15, 6});
    PopupExpeditionTeam* p = open();
    // A row of four slots: the automatic pick of six keeps to four.
    slots(p)->listHeroicExplorer.resize(4);
    p->onClickButtonAuto();
    // Without the shorter row this roster would give six: two of the front heroes 2, 3, 7, 8 and
    // all four back heroes 1, 4, 6, 15.
    EXPECT_EQ(p->listHeroicExplorerId.size(), 4u);
    EXPECT_EQ(player->listHero.size(), 4u);
    EXPECT_EQ(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1).size(), 4u);
    int marked = 0;
    // A refused hero must not keep its mark, so the marked cards are counted across the whole list
    // and have to match the four that got a slot.
    for (const auto& [hero, card] : list(p)->mapHeroCard) marked += card->isSelected() ? 1 : 0;
    EXPECT_EQ(marked, 4);
    // A tap on another card does nothing; a tap on a picked card does nothing either.
    for (const auto& [hero, card] : list(p)->mapHeroCard) card->onClickSelected();
    EXPECT_EQ(player->listHero.size(), 4u);
    // Even a join raised directly finds no slot and is refused.
    OnToggleHeroicExplorerEvent::trigger(HeroHelper::getHeroAsset(15), 10, true);
    EXPECT_EQ(player->listHero.size(), 4u);
}

TEST_F(ExpeditionTeamTest, SortingPutsGradeFirstAndTheElementFilterKeepsTheTeam) {
    ownOnly({2, 8, 13, 16, 20, 4});
    PopupExpeditionTeam* p = open();
    PanelListHeroCardShorten* l = list(p);
    ASSERT_FALSE(l->listHeroShown.empty());
    // Before sorting, a Common hero leads the list, so a Legendary one in front afterwards shows
    // that the click did something.
    EXPECT_EQ(l->listHeroShown.front()->grade, Grade::Common);
    l->onClickSortingByGrade();
    EXPECT_EQ(l->listHeroShown.front()->grade, Grade::Legendary);
    // Compares each hero with the one before it. Grades may never rise along the list, but within
    // one grade the power goes up, so the weakest hero of a grade stands first.
    for (std::size_t i = 1; i < l->listHeroShown.size(); ++i) {
        const HeroAsset* a = l->listHeroShown[i - 1];
        const HeroAsset* b = l->listHeroShown[i];
        EXPECT_GE(a->grade, b->grade);
        if (a->grade == b->grade) {
            EXPECT_LE(l->powerOf(a), l->powerOf(b));
        }
    }
    // Hero 2 is picked before the filter goes on, so the filter hides a card that belongs to the
    // team.
    tapCard(p, 2);  // Earth
    l->onClickSortingByElemental(static_cast<int>(Elemental::Fire));
    for (const HeroAsset* hero : l->listHeroShown) EXPECT_EQ(hero->elemental, Elemental::Fire);
    // The filtered card is switched off but can still be looked up, and its hero stays in the
    // party.
    EXPECT_FALSE(l->cardOf(HeroHelper::getHeroAsset(2))->gameObject()->activeSelf());
    EXPECT_EQ(player->listHero.size(), 1u);
    // The hidden member leaves from its slot; back on all it shows unmarked.
    slots(p)->listHeroicExplorer[0]->onClickButtonRemove();
    // Hero 8 joins while the filter is still on. Its mark, and the mark hero 2 lost while hidden,
    // must both be right once the list shows everyone again.
    tapCard(p, 8);
    // 0 stands for all elements and takes the filter off.
    l->onClickSortingByElemental(0);
    EXPECT_FALSE(l->cardOf(HeroHelper::getHeroAsset(2))->isSelected());
    EXPECT_TRUE(l->cardOf(HeroHelper::getHeroAsset(8))->isSelected());
}

TEST_F(ExpeditionTeamTest, StartingWithAnEmptyTeamIsRefused) {
    ownOnly({2, 3});
    PopupExpeditionTeam* p = open();
    p->onClickButtonStartBattle();
    step();
    // The fixture clears old toasts when it is built, so this text comes from the refused start.
    // The window has to stay open so that a team can still be picked.
    EXPECT_EQ(lastToast(), engine::Texts::get("dungeon.team.empty"));
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
}

// The boss hunt shows the cards picked for it; the battle gets their buff under each card's own key.
TEST_F(ExpeditionTeamTest, TheBossHuntShowsItsCardsAndHandsTheirBuffOn) {
    ownOnly({2, 8});
    PopupExpeditionTeam* maze = open();
    EXPECT_FALSE(maze->uiListMagicCardSelected->gameObject()->activeSelf());
    maze->Close();
    stepSeconds(1.0);
    std::vector<MagicCardBuffEntry> cards;
    for (const MagicCardAsset& card : PersistenceAsset::instance().listMagicCard) {
        // Takes the first two cards that buff heroes and carry values; a card without values would
        // have no buff for the last loop to find.
        if (card.buffTarget.entity != EntityType::Hero || card.valueIncrement.listValue.empty()) continue;
        // The entry points into the asset list itself, which is why the loop runs over references.
        // The address of a loop copy would be dead by the time the window uses it.
        cards.emplace_back(&card, 3);
        if (cards.size() == 2) break;
    }
    // With no fitting card in the design data the loop at the end would check nothing and still
    // pass.
    ASSERT_FALSE(cards.empty());
    // The cards are copied into the window, so the list is still there for the checks below.
    PopupExpeditionTeam* hunt = open(DungeonType::BossHunt, cards);
    EXPECT_TRUE(hunt->uiListMagicCardSelected->gameObject()->activeSelf());
    const auto& strip = hunt->uiListMagicCardSelected->listMagicCardSlot;
    // Slots fill from the front: with two cards the first two are on and the rest are off.
    for (std::size_t i = 0; i < strip.size(); ++i) EXPECT_EQ(strip[i]->gameObject()->activeSelf(), i < cards.size());
    for (const MagicCardBuffEntry& card : cards) {
        // The buff is asked for under the key built from the card itself, so a buff stored under
        // another key reads as zero and fails the check. Either a flat value or a percentage is
        // enough.
        const BuffValue v = hunt->magicCardBuff.getBuffValue(MagicCardHelper::buildTargetKey(*card.magicCardAsset));
        EXPECT_TRUE(v.value != 0 || v.percent != 0) << card.magicCardAsset->id;
    }
}

}  // namespace
}  // namespace game::testing
