// A research node shows its locked and learnable marks from its holder, and the last tapped node is the one
// selected: tapping another moves the mark, tapping the same keeps it, and a node gone meanwhile is skipped.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/lobby/talents/AbilityHolder.h"
#include "src/lobby/talents/ILvResearchAbility.h"
#include "src/lobby/talents/UiListItemAbility.h"

namespace game {
namespace {

// Builds research nodes from bare game objects, feeds them through setData and onClick, and reads
// the result back from their three marker objects. A node is a cell parented under an object that
// carries its AbilityHolder. The nodes share one selection, kept in the UiListItemAbility that
// SetUp creates before a test makes its first node. A test can therefore follow the selected mark
// from one cell to the next.
class ResearchNode : public engine::testing::EngineFixture {
protected:
    void SetUp() override { engine::GameObject::createUi("UiListItemAbility")->addComponent<UiListItemAbility>(); }
    ILvResearchAbility* node(const std::string& name) {
        engine::GameObject* go = engine::GameObject::createUi(name);
        auto* holder = go->addComponent<AbilityHolder>();
        auto* cell = engine::GameObject::createUi("Cell", go->transform())->addComponent<ILvResearchAbility>();
        cell->markerLocked = engine::GameObject::createUi("Locked", cell->transform());
        cell->markerUpgradable = engine::GameObject::createUi("Upgradable", cell->transform());
        cell->markerSelected = engine::GameObject::createUi("Selected", cell->transform());
        // Switched off by hand, so an active mark later on is the work of a tap and not the state
        // the object was created in.
        cell->markerSelected->setActive(false);
        cell->setData(holder);
        return cell;
    }
    static bool selected(ILvResearchAbility* cell) { return cell->markerSelected->activeSelf(); }
};

TEST_F(ResearchNode, ItsMarksFollowTheHoldersState) {
    struct Case {
        bool unlocked, upgradable;
    } const cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    ILvResearchAbility* cell = node("A");
    // One cell goes through all four combinations, so setData must also take back the marks of the
    // case before. From {false, true} to {true, false} both marks go from on to off.
    for (const Case& c : cases) {
        cell->holder->isUnlocked = c.unlocked;
        cell->holder->isUpgradable = c.upgradable;
        cell->setData(cell->holder.get());
        EXPECT_EQ(cell->markerLocked->activeSelf(), !c.unlocked) << c.unlocked << c.upgradable;
        EXPECT_EQ(cell->markerUpgradable->activeSelf(), c.upgradable) << c.unlocked << c.upgradable;
    }
}

TEST_F(ResearchNode, TheLastTappedNodeIsTheOneSelected) {
    ILvResearchAbility* a = node("A");
    ILvResearchAbility* b = node("B");
    ILvResearchAbility* c = node("C");
    a->onClick();
    EXPECT_TRUE(selected(a));
    b->onClick();
    EXPECT_FALSE(selected(a));
    EXPECT_TRUE(selected(b));
    b->onClick();
    EXPECT_TRUE(selected(b)) << "tapping the selected node keeps it selected";
    // The cell's parent is the object holding the AbilityHolder, so the whole node goes while it
    // is still the selected one. From here on b must not be used.
    engine::Object::destroy(b->gameObject()->transform()->parent()->gameObject());
    step();
    c->onClick();
    EXPECT_TRUE(selected(c)) << "a selection that is gone is skipped";
    EXPECT_FALSE(selected(a));
    EXPECT_EQ(UiListItemAbility::instance()->selectedCell.get(), c);
}

}  // namespace
}  // namespace game
