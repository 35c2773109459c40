// The lobby hero entries and cells: their badge, lock look, progress and count title.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "src/lobby/collections/ILvLobbyAcquirableHero.h"
#include "src/lobby/collections/ILvLobbyAcquiredHero.h"
#include "src/lobby/collections/ILvLobbyHero.h"
#include "src/lobby/collections/ILvReplacingFormationHero.h"
#include "src/lobby/collections/PopupReplacingFormationHero.h"
#include "src/lobby/collections/UiTitleHeroCount.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// These tests build single hero cells and the count title by hand, without a page, and check what
// they show. Each one wires the child objects a component needs, binds a hero with setData, and
// reads the resulting markers, tints and texts. Several then change a store silently and raise
// OnHeroDataChanged, first for another hero and then for the cell's own, to prove that a cell
// listens for its hero alone. The wiring has to come before setData, because that call already
// writes to the children.
class HeroEntries : public testing::HeroScreensFixture {
protected:
    ILvLobbyHero* entry(int heroId) {
        engine::GameObject* go = engine::GameObject::createUi("Entry", local->transform());
        auto* e = go->addComponent<ILvLobbyHero>();
        e->markerAlarm = engine::GameObject::createUi("Alarm", go->transform());
        e->markerLocked = engine::GameObject::createUi("Locked", go->transform());
        engine::GameObject* slider = engine::GameObject::createUi("Slider", go->transform());
        slider->addComponent<engine::Slider>();
        e->sliderLevel = slider->addComponent<SliderText>();
        e->sliderLevel->reset();
        e->listTintLockingGraphic.push_back(go->addComponent<engine::Image>());
        e->setData(hero(heroId));
        return e;
    }
};

// One level and card count for hero 2, with the badge expected for them.
struct BadgeCase {
    const char* what;
    int level;
    int cards;
    bool badge;
};

TEST_F(HeroEntries, TheBadgeAsksForCardsBelowTheTopLevelAndNotForGold) {
    // With no gold at all, a lit badge proves that this entry looks at cards alone, unlike the
    // collection's card, which also wants the gold.
    setGold(0);
    // A level costs 4 cards times the current level, so level 3 needs 12: 12 cards light the badge
    // and 11 do not. At the top level there is no next price, and 1000 cards change nothing.
    const std::vector<BadgeCase> cases = {
        {"cards for the next level", 3, 12, true},
        {"one card short", 3, 11, false},
        {"top level with many cards", HeroHelper::kMaxLevel, 1000, false},
    };
    for (const BadgeCase& c : cases) {
        HeroHelper::heroLevels().setLevel(2, c.level);
        giveCards(2, c.cards);
        // A new entry is built for each case and reads the stores as it is bound, so no event is
        // needed here.
        EXPECT_EQ(entry(2)->markerAlarm->activeSelf(), c.badge) << c.what;
    }
}

TEST_F(HeroEntries, AHeroNotOwnedIsLockedAndGreyWithoutItsLevelBar) {
    // Hero 23 is not among the heroes owned at the start, so nothing has to be set up for the
    // locked look.
    ILvLobbyHero* e = entry(23);
    EXPECT_TRUE(e->markerLocked->activeSelf());
    EXPECT_TRUE(e->listTintLockingGraphic.front()->isGrey());
    // The whole bar object is switched off, not just emptied, since a hero without a level has no
    // progress to show.
    EXPECT_FALSE(e->sliderLevel->gameObject()->activeSelf());
    EXPECT_FALSE(e->markerAlarm->activeSelf());
}

TEST_F(HeroEntries, OnlyAnEventAboutItsOwnHeroRefreshesAnEntry) {
    ILvLobbyHero* e = entry(2);
    EXPECT_FALSE(e->markerAlarm->activeSelf());
    // This writes the store and raises no event, so the entry is now out of date on purpose. Were
    // the cards to announce themselves, the next check could not tell whose event refreshed it.
    giveCards(2, 4);
    OnHeroDataChanged::trigger(&hero(3));
    EXPECT_FALSE(e->markerAlarm->activeSelf()) << "another hero's change leaves it alone";
    OnHeroDataChanged::trigger(&hero(2));
    EXPECT_TRUE(e->markerAlarm->activeSelf());
}

TEST_F(HeroEntries, TheTitleCountsOwnedHeroesAndFollowsNewOnes) {
    engine::GameObject* go = engine::GameObject::createUi("Title", local->transform());
    // The object is switched off while the component is added, so its start-up cannot run before
    // the text field is set. Switching it on again is what fills in the first count.
    go->setActive(false);
    auto* title = go->addComponent<UiTitleHeroCount>();
    title->textTitle = go->addComponent<engine::Text>();
    go->setActive(true);
    // The total is taken from the hero data, so adding a hero to the game does not break the test.
    const std::string all = std::to_string(PersistenceAsset::instance().listHero.size());
    EXPECT_EQ(title->textTitle->text(), "20/" + all);
    // One card added through updateReservedCard is enough for hero 23 to count as owned, and the
    // title moves from 20 to 21 once the event arrives.
    HeroHelper::heroReservedCards().updateReservedCard(23, 1);
    OnHeroDataChanged::trigger(&hero(23));
    EXPECT_EQ(title->textTitle->text(), "21/" + all);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class OtherHeroCells : public testing::HeroScreensFixture {};

TEST_F(OtherHeroCells, AnAcquiredHeroFollowsItsOwnCardsOnly) {
    engine::GameObject* go = engine::GameObject::createUi("Acquired", local->transform());
    auto* cell = go->addComponent<ILvLobbyAcquiredHero>();
    auto* bar = engine::GameObject::createUi("Bar", go->transform())->addComponent<UiHeroProgression>();
    // The progress text must exist before setData, which passes the hero on to the bar. At level 1
    // the bar shows the cards held against a price of 4.
    bar->textCardProgress = bar->gameObject()->addComponent<engine::Text>();
    cell->heroProgression = bar;
    cell->setData(hero(2));
    EXPECT_EQ(bar->textCardProgress->text(), "Cards 0/4");
    giveCards(2, 3);
    OnHeroDataChanged::trigger(&hero(5));
    // The store already holds 3 cards, but the event named hero 5, so the old text must stay.
    EXPECT_EQ(bar->textCardProgress->text(), "Cards 0/4");
    OnHeroDataChanged::trigger(&hero(2));
    EXPECT_EQ(bar->textCardProgress->text(), "Cards 3/4");
}

TEST_F(OtherHeroCells, AnAcquirableHeroIsGreyAndOpensItsInformation) {
    engine::GameObject* go = engine::GameObject::createUi("Acquirable", local->transform());
    auto* cell = go->addComponent<ILvLobbyAcquirableHero>();
    cell->imageCard = go->addComponent<engine::Image>();
    cell->setData(hero(23));
    EXPECT_TRUE(cell->imageCard->isGrey());
    // The handler is called directly, as this bare cell is not part of a page that could be
    // tapped.
    cell->onClick();
    ASSERT_NE(PopupHeroInfo::instance(), nullptr);
    EXPECT_EQ(PopupHeroInfo::instance()->heroAsset->id, 23);
}

TEST_F(OtherHeroCells, TheReplacementWindowKeepsItsHeroAndItsCellsOpenNothing) {
    PopupReplacingFormationHero* popup = PopupReplacingFormationHero::show(hero(4));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->heroAsset->id, 4);
    // The cell is placed inside the window's own layout, where such cells belong.
    engine::GameObject* go = engine::GameObject::createUi("Cell", popup->layout);
    auto* cell = go->addComponent<ILvReplacingFormationHero>();
    cell->setData(hero(2));
    cell->onClick();
    // No test step before this opens the hero information, so a null instance shows that the click
    // opened none.
    EXPECT_EQ(PopupHeroInfo::instance(), nullptr);
}

}  // namespace
}  // namespace game
