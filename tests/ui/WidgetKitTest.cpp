// The small widgets: switches, tabs and steppers, markers forwarded by their manager, and notification dots.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/ui/scrolling/UiButtonTab.h"
#include "src/ui/scrolling/UiPrevNext.h"
#include "src/ui/widgets/INotificationSource.h"
#include "src/ui/widgets/ItemNode3.h"
#include "src/ui/widgets/ItemNodeText.h"
#include "src/ui/widgets/ItemRewardInGame.h"
#include "src/ui/widgets/MarkerAlarm.h"
#include "src/ui/widgets/MarkerLevel.h"
#include "src/ui/widgets/MarkerLockingDouble.h"
#include "src/ui/widgets/MarkerLockingSingle.h"
#include "src/ui/widgets/MarkerManager.h"
#include "src/ui/widgets/NotificationNode.h"

namespace {
using namespace game;
using engine::GameObject;

// Checks widgets built in code, without scene files: a test creates the objects, assigns the
// public fields a widget needs, calls it and reads back active flags, label text and callback
// counts. The two fixtures split the work. The first covers switches, tabs, the stepper and the
// markers, with the default text table loaded; the second builds trees of notification nodes whose
// state comes from a stub source the test can change between refreshes. Objects start active when
// created, so tests that expect something to be shown switch it off first.
class WidgetKitTest : public engine::testing::EngineFixture {
protected:
    // The table is in place before a test body runs, so text that widgets take from it reads as in
    // the default file.
    WidgetKitTest() { engine::Texts::load(engine::Texts::defaultFile()); }
    // Builds a parent with two children and puts the component on the "on" child. Both children
    // exist before reset() runs, because the tests use itemPositive and itemNegative without
    // assigning them.
    ItemNode* node(const char* name) {
        GameObject* parent = GameObject::create(name);
        GameObject* positive = GameObject::create("on", parent->transform());
        GameObject::create("off", parent->transform());
        auto* n = positive->addComponent<ItemNode>();
        n->reset();
        return n;
    }
};

TEST_F(WidgetKitTest, NodesSwitchTheirSides) {
    ItemNode* n = node("Node");
    ASSERT_NE(n->itemNegative, nullptr);
    // With the positive side off, toggle() has to turn it on and hide the negative side, which is
    // still active from its creation.
    n->itemPositive->setActive(false);
    n->toggle();
    EXPECT_TRUE(n->isPositive());
    EXPECT_FALSE(n->itemNegative->activeSelf());
    // Inactive is a third state, not the negative one: both sides go dark.
    n->setInactive();
    EXPECT_FALSE(n->itemPositive->activeSelf());
    EXPECT_FALSE(n->itemNegative->activeSelf());

    auto* three = GameObject::create("Three")->addComponent<ItemNode3>();
    three->item1 = GameObject::create("a");
    three->item2 = GameObject::create("b");
    three->item3 = GameObject::create("c");
    three->setState(TriState::State2);
    EXPECT_FALSE(three->item1->activeSelf());
    EXPECT_TRUE(three->item2->activeSelf());
    EXPECT_FALSE(three->item3->activeSelf());
}

TEST_F(WidgetKitTest, TextNodesChainAndSkipMissingLabels) {
    auto* n = GameObject::create("TextNode")->addComponent<ItemNodeText>();
    n->itemPositive = GameObject::create("pos");
    n->itemNegative = GameObject::create("neg");
    auto* label = GameObject::createUi("label", n->itemNegative->transform())->addComponent<engine::Text>();
    // There is no label under "pos", so the first call has nothing to write to and must still
    // return the node for the next call in the chain.
    ItemNodeText& same = n->setTextPositive("ignored").setTextNegative("Locked");
    EXPECT_EQ(&same, n);
    EXPECT_EQ(label->text(), "Locked");

    auto* amount = GameObject::create("Amount")->addComponent<ItemRewardInGame>();
    amount->text_Amount = GameObject::createUi("t")->addComponent<engine::Text>();
    // The amount is written plainly, with its sign and no digit grouping.
    amount->setData(-12345);
    EXPECT_EQ(amount->text_Amount->text(), "-12345");
}

TEST_F(WidgetKitTest, TabsSelectOneAndReportEveryClick) {
    auto* tabs = GameObject::create("Tabs")->addComponent<UiButtonTab>();
    for (const char* name : {"t0", "t1", "t2"}) tabs->listButtonTab.push_back(node(name));
    int changes = 0;
    // Setting the data counts as a change: the callback runs once before any click.
    tabs->setData(2, [&] { ++changes; });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tabs->tabIndex(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs->listButtonTab[static_cast<std::size_t>(i)]->isPositive(), i == 2);
    // Clicking the tab that is already selected still reports, so callers can't take the callback
    // as proof of a new index.
    tabs->onClickTab(2);
    EXPECT_EQ(changes, 2);
    // An index past the last tab is kept as given, neither clamped nor refused. With three tabs, 7
    // matches none of them and all go to their negative side.
    tabs->onClickTab(7);
    EXPECT_EQ(tabs->tabIndex(), 7);
    for (ItemNode* t : tabs->listButtonTab) EXPECT_FALSE(t->isPositive());
}

TEST_F(WidgetKitTest, StepperTable) {
    auto* stepper = GameObject::create("Stepper")->addComponent<UiPrevNext>();
    stepper->buttonPrev = GameObject::create("prev");
    stepper->buttonNext = GameObject::create("next");
    int switches = 0;
    // Three steps give indexes 0 to 2. Unlike the tabs, init() sets the buttons without running
    // the callback.
    stepper->setMaxCount(3).init(0, [&] { ++switches; });
    EXPECT_FALSE(stepper->buttonPrev->activeSelf());
    EXPECT_TRUE(stepper->buttonNext->activeSelf());
    EXPECT_EQ(switches, 0);
    struct Row {
        bool next;
        int index;
        bool prevShown, nextShown;
    };
    // Each row is one press and the state after it, carried on from the row before: 0, 1, 2, 2, 1,
    // 0, 0. The third and last rows press beyond an end, where the index stays put.
    const Row rows[] = {{true, 1, true, true}, {true, 2, true, false}, {true, 2, true, false}, {false, 1, true, true}, {false, 0, false, true}, {false, 0, false, true}};
    int expectedSwitches = 0;
    for (const Row& row : rows) {
        row.next ? stepper->onClickButtonNext() : stepper->onClickButtonPrev();
        EXPECT_EQ(stepper->currentIndex(), row.index);
        EXPECT_EQ(stepper->buttonPrev->activeSelf(), row.prevShown);
        EXPECT_EQ(stepper->buttonNext->activeSelf(), row.nextShown);
        // The callback runs on every press, even one that leaves the index unchanged, so six
        // presses give six switches.
        EXPECT_EQ(switches, ++expectedSwitches);
    }
    // With a single step the index is at both ends at once, so neither button shows.
    stepper->setMaxCount(1).init(0, {});
    EXPECT_FALSE(stepper->buttonPrev->activeSelf());
    EXPECT_FALSE(stepper->buttonNext->activeSelf());
}

TEST_F(WidgetKitTest, TheManagerForwardsToPresentKindsOnly) {
    GameObject* row = GameObject::create("Row");
    auto* lock = row->addComponent<MarkerLockingSingle>();
    lock->markerLocked = GameObject::create("lock");
    lock->markerLocked->setActive(false);
    auto* manager = row->addComponent<MarkerManager>();
    // The row has no level marker yet; the call must pass without effect and leave the manager
    // usable.
    manager->setMarkerLevel(5, MarkerTextType::ShortText);
    manager->setMarkerLocked(true);
    EXPECT_TRUE(lock->markerLocked->activeSelf());

    // This marker joins the row after the manager has already forwarded calls, so a set of markers
    // collected once when the manager was added would miss it.
    auto* alarm = row->addComponent<MarkerAlarm>();
    alarm->alarm = GameObject::create("alarm");
    alarm->alarm->setActive(false);
    manager->setMarkerLocked(false).setMarkerAlarm(true);
    EXPECT_FALSE(lock->markerLocked->activeSelf());
    EXPECT_TRUE(alarm->alarm->activeSelf());
    EXPECT_EQ(ComponentExtensions::getMarkerManager(row), manager);
}

TEST_F(WidgetKitTest, LevelsUseCustomOrBuiltInFormats) {
    GameObject* row = GameObject::create("Row");
    auto* level = row->addComponent<MarkerLevel>();
    level->textLevel = GameObject::createUi("lv")->addComponent<engine::Text>();
    auto* manager = row->addComponent<MarkerManager>();
    // The custom format belongs to the one text type it was given for: ShortText turns 7 into
    // "[7]", while LongText below keeps its built-in wording.
    manager->initMarkerLevel(MarkerTextType::ShortText, "[{0}]").setMarkerLevel(7, MarkerTextType::ShortText);
    EXPECT_EQ(level->textLevel->text(), "[7]");
    manager->setMarkerLevel(7, MarkerTextType::LongText);
    EXPECT_EQ(level->textLevel->text(), "Level 7");
    manager->setMarkerLevel(12, MarkerTextType::NumberOnly);
    EXPECT_EQ(level->textLevel->text(), "12");
    // The format asks for a second value but only the level is supplied. The label then shows the
    // format unfilled, not a partial "3 of {1}".
    manager->initMarkerLevel(MarkerTextType::NumberOnly, "{0} of {1}").setMarkerLevel(3, MarkerTextType::NumberOnly);
    EXPECT_EQ(level->textLevel->text(), "{0} of {1}");
}

TEST_F(WidgetKitTest, LockedContentAndDoubleLocks) {
    auto* lock = GameObject::create("Row")->addComponent<MarkerLockingDouble>();
    lock->textLockedContent = GameObject::createUi("why")->addComponent<engine::Text>();
    lock->initLockedContent("Clear stage 3");
    // Empty content is skipped, so the earlier reason stays on the label.
    lock->initLockedContent("");
    EXPECT_EQ(lock->textLockedContent->text(), "Clear stage 3");
    GameObject* both = GameObject::create("both");
    GameObject* open = GameObject::create("open");
    lock->listUnlocked = {open, both};
    lock->listLocked = {both};
    // An object in both lists ends up hidden when unlocked: the locked list has the last word over
    // the unlocked one.
    lock->setLocked(false);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(both->activeSelf());
}

// Refreshing only counts the call and leaves `has` alone, so a test can tell a node's stored state
// from what its source says now.
class Source : public engine::Behaviour, public INotificationSource {
public:
    bool has = false;
    bool enabledSource = true;
    int refreshes = 0;
    void refreshNotification() override { ++refreshes; }
    bool hasNotification() const override { return has; }
    bool isNotificationEnabled() const override { return enabledSource; }
};

class DotTest : public engine::testing::EngineFixture {
protected:
    NotificationNode* dot(const char* name) {
        GameObject* go = GameObject::create(name);
        auto* n = go->addComponent<NotificationNode>();
        n->iconAlarm = GameObject::create(std::string(name) + "Dot");
        // Starts dark, so a dot found lit was lit by a refresh.
        n->iconAlarm->setActive(false);
        return n;
    }
};

TEST_F(DotTest, ARootLightsWithAnyEnabledChild) {
    NotificationNode* root = dot("root");
    NotificationNode* a = dot("a");
    NotificationNode* b = dot("b");
    a->gameObject()->addComponent<Source>();
    b->gameObject()->addComponent<Source>()->has = true;
    root->addSubNode(a);
    root->addSubNode(b);
    // The root has no source of its own and lights through b alone. One call on the root also
    // settles the children's dots.
    root->refreshNotification();
    EXPECT_TRUE(root->iconAlarm->activeSelf());
    EXPECT_TRUE(b->iconAlarm->activeSelf());
    EXPECT_FALSE(a->iconAlarm->activeSelf());
}

TEST_F(DotTest, ADisabledSourceHidesItsDotAndLeavesChildren) {
    NotificationNode* root = dot("root");
    auto* rootSource = root->gameObject()->addComponent<Source>();
    NotificationNode* b = dot("b");
    auto* bSource = b->gameObject()->addComponent<Source>();
    bSource->has = true;
    root->addSubNode(b);
    root->refreshNotification();
    EXPECT_TRUE(root->hasNotification());
    rootSource->enabledSource = false;
    bSource->has = false;
    // The disabled source stops the pass at the root: b is not visited, so its dot keeps the state
    // of the first refresh although its source has nothing left to report.
    root->refreshNotification();
    EXPECT_FALSE(root->iconAlarm->activeSelf());
    EXPECT_TRUE(b->iconAlarm->activeSelf());  // not refreshed
    EXPECT_EQ(bSource->refreshes, 1);
}

TEST_F(DotTest, TwiceAddedNodesRefreshTwiceAndStateWaitsForARefresh) {
    NotificationNode* root = dot("root");
    NotificationNode* a = dot("a");
    auto* source = a->gameObject()->addComponent<Source>();
    root->addSubNode(a);
    root->addSubNode(a);
    root->refreshNotification();
    // Duplicates are not merged: one refresh of the root reaches the same child twice, so a caller
    // that adds a node again pays for it on each pass.
    EXPECT_EQ(source->refreshes, 2);
    EXPECT_FALSE(root->hasNotification());
    source->has = true;
    // The node answers from its last refresh and doesn't ask the source again, so a change at the
    // source shows only after the next pass.
    EXPECT_FALSE(a->hasNotification());
    root->refreshNotification();
    EXPECT_TRUE(root->hasNotification());
}

}  // namespace
