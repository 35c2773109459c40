// The daily quest star bar: the daily reset on the first update of a day, the fill and the picked node.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/ui/resources/UiProgessionMilestoneQuest.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;
using engine::GameObject;

// A recording node: it keeps the star of the last milestone it was given and counts how often it
// was told to hide. The initial -1 marks a node that was never filled.
class Node : public ILvMilestoneReward {
public:
    int star = -1;
    int hides = 0;
    void setData(UiProgessionMilestoneQuest*, const QuestMilestoneReward& milestone) override { star = milestone.star; }
    void hideInfoReward() override { ++hides; }
};

class MilestoneBarTest : public datatest::DataTest {
protected:
    // Wires a bar with at most three nodes, or fewer when the milestone list is shorter, so node i
    // can be compared with milestone i.
    UiProgessionMilestoneQuest* bar() {
        GameObject* go = GameObject::createUi("Bar");
        auto* b = go->addComponent<UiProgessionMilestoneQuest>();
        b->sliderProgession = go->addComponent<engine::Slider>();
        b->textDailyQuestStarValue = GameObject::createUi("Stars", go->transform())->addComponent<engine::Text>();
        const std::size_t count = std::min<std::size_t>(3, QuestHelper::listMilestone().size());
        // The vector gets its final size before addresses are taken; growing it later could move
        // the nodes and leave the bar with dangling pointers.
        nodes.resize(count);
        for (Node& n : nodes) b->listMilestone.push_back(&n);
        return b;
    }
    std::vector<Node> nodes;
};

TEST_F(MilestoneBarTest, TheFirstUpdateOfADayResetsTheStars) {
    ASSERT_FALSE(QuestHelper::listMilestone().empty());
    auto* b = bar();
    // This first update settles the current day, so the one after the 24 hours is the first of a
    // new day and clears the 7 stars.
    b->updateUi();
    QuestHelper::setClaimedDailyQuestStar(7);
    advanceHours(24);
    b->updateUi();
    EXPECT_EQ(QuestHelper::getClaimedDailyQuestStar(), 0);
    EXPECT_EQ(b->textDailyQuestStarValue->text(), "0 stars");
    EXPECT_FLOAT_EQ(b->sliderProgession->value(), 0);
    // No time passes before the next update, so these stars must survive it: the reset happens
    // once a day, not on every update.
    QuestHelper::setClaimedDailyQuestStar(7);
    b->updateUi();
    EXPECT_EQ(QuestHelper::getClaimedDailyQuestStar(), 7);
    EXPECT_EQ(b->claimedStarCount, 7);
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].star, QuestHelper::listMilestone()[i].star);
    // The last wired node marks a full bar. If its milestone were 10 stars, 7 would fill 0.7; if
    // it were 5, the fill would stop at 1.
    const float threshold = static_cast<float>(QuestHelper::listMilestone()[nodes.size() - 1].star);
    EXPECT_FLOAT_EQ(b->sliderProgession->value(), std::min(7 / threshold, 1.0f));
}

TEST_F(MilestoneBarTest, PickingANodeHidesThePreviousOne) {
    auto* b = bar();
    ASSERT_GE(nodes.size(), 2u);
    b->onClick(&nodes[0]);
    b->onClick(&nodes[1]);
    EXPECT_EQ(nodes[0].hides, 1);
    EXPECT_EQ(nodes[1].hides, 0);
    EXPECT_EQ(b->currentPickILvMilestone(), &nodes[1]);
}

}  // namespace
