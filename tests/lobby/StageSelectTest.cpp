// The stage window's stepper and raid, and the travel map's cards.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/ArtTable.h"
#include "engine/resources/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/ButtonText.h"

#include "src/data/resources/GoldResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/lobby/stages/ILvNodeStage.h"
#include "src/lobby/stages/PopupSelectStageV2.h"
#include "src/lobby/stages/PopupStory.h"
#include "src/lobby/stages/PopupTravel.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// Checks the stage window's stepper, map preview and raid, the travel map's list, single stage
// nodes and the story pages. Stage indexes start at 0, and the reached stage is the highest one
// that can be entered; the ones below it are cleared, and only those can be raided or pay their
// chest. A test sets the reached stage first and opens the window afterwards, so that the panel
// starts from it. Costs and rewards are then read as changes in the shared resource counters.
class StageSelect : public testing::HeroScreensFixture {
protected:
    PanelSelectStageV2* open() {
        PopupSelectStageV2* popup = PopupSelectStageV2::show();
        step(2);
        // Gives null when the window did not open, which the tests check before they use the
        // panel.
        return popup ? popup->panelSelectStage.get() : nullptr;
    }
};

// The enter and raid buttons' stamina cost stands beside the stamina's picture, left of the number.
TEST_F(StageSelect, TheStaminaCostShowsTheStaminasPicture) {
    StageHelper::setReached(4);
    PanelSelectStageV2* panel = open();
    ASSERT_NE(panel, nullptr);
    // The window opens on the reached stage, which has no raid. One step back, to a cleared stage,
    // brings the raid button up so its picture can be checked as well.
    panel->onClickButtonPrevStage();
    for (ButtonText* button : {panel->buttonEnter.get(), panel->buttonRaid.get()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->gameObject()->name());
        engine::Transform* icon = button->transform()->find("IconStamina");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
        EXPECT_EQ(icon->gameObject()->getComponent<engine::Image>()->sprite()->name, "Stamina");
        const std::string cost = std::to_string(StaminaHelper::getStaminaCostForStage(panel->stageInfo.stageIndex));
        bool beside = false;
        // The cost is found by its text, as the helper gives it. It must have exactly the icon's y
        // and a larger x, so a cost placed on another line or left of the icon fails.
        for (engine::Text* t : button->getComponentsInChildren<engine::Text>())
            if (t->text() == cost)
                beside = t->transform()->localPosition().y == icon->localPosition().y && t->transform()->localPosition().x > icon->localPosition().x;
        EXPECT_TRUE(beside) << "no cost " << cost << " on the picture's line, right of it";
    }
}

TEST_F(StageSelect, TheStepperStaysBetweenStageOneAndTheReachedStage) {
    struct Case {
        int reached;
        int shown;  // after the steps
        int steps;  // + next, - previous
        bool prev, next, raid;
    };
    // From 4, two steps back end at 2 with all three buttons on. Nine steps back stop at 0, where
    // the previous button is gone. From 19, the last stage, five steps forward stay at 19.
    for (const Case c : {Case{0, 0, 0, false, false, false}, Case{0, 0, 3, false, false, false}, Case{4, 4, 0, true, false, false},
                         Case{4, 2, -2, true, true, true}, Case{4, 0, -9, false, true, true}, Case{19, 19, 5, true, false, false}}) {
        StageHelper::setReached(c.reached);
        PanelSelectStageV2* panel = open();
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            // A step is made only while its button is shown, as a player could. The limits
            // therefore rest on the buttons hiding at the right moment, and the surplus steps do
            // nothing.
            if (c.steps > 0 && panel->buttonNextStage->activeSelf()) panel->onClickButtonNextStage();
            if (c.steps < 0 && panel->buttonPrevStage->activeSelf()) panel->onClickButtonPrevStage();
        }
        EXPECT_EQ(panel->stageInfo.stageIndex, c.shown) << c.reached << " " << c.steps;
        EXPECT_EQ(panel->buttonPrevStage->activeSelf(), c.prev) << c.reached << " " << c.steps;
        EXPECT_EQ(panel->buttonNextStage->activeSelf(), c.next) << c.reached << " " << c.steps;
        EXPECT_EQ(panel->buttonRaid->gameObject()->activeSelf(), c.raid) << c.reached << " " << c.steps;
        // The next case sets another reached stage, so it needs a newly opened window and not this
        // one.
        PopupSelectStageV2::instance()->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(StageSelect, TheMapPreviewIsTheShownStagesMapAndChangesOnlyWithTheMap) {
    StageHelper::setReached(19);
    PanelSelectStageV2* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::Transform* container = panel->mapPreviewContainer.get();
    ASSERT_NE(container, nullptr);
    // Also checks on each reading that a single preview stands in the container, so an old one
    // left beside the new one is caught. Without a picture it gives an empty string.
    auto picture = [&] {
        EXPECT_EQ(container->childCount(), 1);
        const engine::Image* image = container->childCount() ? container->getChild(0)->gameObject()->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string();
    };
    // Stages 14 and 15 are the end of the first map, 16 the start of the second.
    struct Case {
        int stageIndex;
        int mapId;
        bool rebuilt;
    };
    int before = 0;
    // From 13 to 14 the map stays 1 and the preview object must be kept. 15 belongs to map 2 and
    // 14 to map 1 again, so both build a new one. The flag of the first case is not checked, as
    // nothing comes before it.
    for (const Case c : {Case{13, 1, true}, Case{14, 1, false}, Case{15, 2, true}, Case{14, 1, true}}) {
        panel->showStage(c.stageIndex);
        step();
        const std::string shown = picture();
        const std::string drawn = "maps/preview/" + std::to_string(c.mapId);
        EXPECT_NE(engine().system<engine::ArtTable>().find(drawn), nullptr) << drawn << " has a picture";
        EXPECT_EQ(shown, engine::Resources::load<engine::Sprite>(drawn)->name) << c.stageIndex;
        // The object's id is compared and not its picture, because a preview rebuilt for the same
        // map would show the same picture. 0 means there is none.
        const int now = container->childCount() ? container->getChild(0)->gameObject()->instanceId() : 0;
        if (before) {
            EXPECT_EQ(now != before, c.rebuilt) << c.stageIndex;
        }
        before = now;
    }
}

TEST_F(StageSelect, ARaidPaysATicketAndStaminaForTheStagesRewards) {
    StageHelper::setReached(3);
    PanelSelectStageV2* panel = open();
    panel->showStage(1);
    // Each refusal lacks one thing only: first the ticket, with 20 stamina at hand, then the
    // stamina, with 4 where the raid costs 5. What the player does have must stay untouched.
    StaminaHelper::setStamina(20);
    RaidTicketResource::setValue(0, true);
    EXPECT_FALSE(panel->onClickButtonRaid());
    EXPECT_EQ(StaminaHelper::stamina(), 20);
    EXPECT_FALSE(lastToast().empty());
    RaidTicketResource::setValue(2, true);
    StaminaHelper::setStamina(4);
    EXPECT_FALSE(panel->onClickButtonRaid());
    EXPECT_EQ(RaidTicketResource::value(), 2);
    StaminaHelper::setStamina(20);
    const int gold = GoldResource::value();
    // Read before the raid, so the gold gained can be compared with what was promised.
    const std::vector<PackageItem> rewards = PanelSelectStageV2::getRaidRewards(1);
    ASSERT_FALSE(rewards.empty());
    EXPECT_TRUE(panel->onClickButtonRaid());
    EXPECT_EQ(RaidTicketResource::value(), 1);
    EXPECT_EQ(StaminaHelper::stamina(), 15);
    int goldReward = 0;
    // The list may hold more than one gold entry, so the amounts are added up.
    for (const PackageItem& item : rewards)
        if (item.rewardType == RewardType::Gold) goldReward += item.amount;
    EXPECT_EQ(GoldResource::value(), gold + goldReward);
    // The reached stage itself is entered, not raided.
    panel->showStage(3);
    // One ticket and 15 stamina are left, enough for another raid, so the refusal comes from the
    // stage alone.
    EXPECT_FALSE(panel->onClickButtonRaid());
    EXPECT_EQ(RaidTicketResource::value(), 1);
}

TEST_F(StageSelect, TheTravelMapPutsAHeaderBeforeEachMap) {
    StageHelper::setReached(2);
    PopupTravel* popup = PopupTravel::show();
    ASSERT_NE(popup, nullptr);
    step(2);
    int headers = 0;
    int stages = 0;
    for (std::size_t i = 0; i < popup->listItem.size(); ++i) {
        // The stages counter moves only on stage cards, so it is also the index the next card must
        // have, whatever headers lie between.
        const ILvTravel* item = popup->listItem[i].get();
        if (item->isCountryHeader) {
            ++headers;
            continue;
        }
        EXPECT_EQ(item->stageInfo.stageIndex, stages);
        // With 2 reached, cards 0 to 2 are unlocked but only 0 and 1 are completed: the reached
        // stage is open and not yet done.
        EXPECT_EQ(item->groupUnlocked->activeSelf(), stages <= 2);
        EXPECT_EQ(item->isCompleted, stages < 2);
        ++stages;
    }
    EXPECT_EQ(stages, 20);
    EXPECT_EQ(headers, 2);
    EXPECT_TRUE(popup->listItem.front()->isCountryHeader);
    // The first header takes place 0 and the first map's stages follow it, so the second header
    // stands at their count plus 1. With 15 stages that is place 16.
    EXPECT_TRUE(popup->listItem[static_cast<std::size_t>(StageHelper::listMap().front().stageCount) + 1]->isCountryHeader);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Builds single stage nodes without the travel map, with just the chest states and the selected
// mark that these tests read.
class StageNode : public testing::HeroScreensFixture {
protected:
    ILvNodeStage* node(int stageIndex) {
        engine::GameObject* go = engine::GameObject::createUi("Node" + std::to_string(stageIndex), local->transform());
        auto* n = go->addComponent<ILvNodeStage>();
        engine::GameObject* chest = engine::GameObject::createUi("Chest", go->transform());
        auto* states = chest->addComponent<ItemNode3>();
        states->item1 = engine::GameObject::createUi("Locked", chest->transform());
        states->item2 = engine::GameObject::createUi("Claimable", chest->transform());
        states->item3 = engine::GameObject::createUi("Claimed", chest->transform());
        n->nodeRewardChest = states;
        n->markerSelected = engine::GameObject::createUi("Selected", go->transform());
        // Comes last, when the chest and the mark are in place for it to work on.
        n->setData(StageHelper::getStageInfo(stageIndex));
        return n;
    }
};

TEST_F(StageNode, TheChestPaysOnceAndOnlyForAClearedStage) {
    StageHelper::setReached(3);
    ILvNodeStage* third = node(2);
    EXPECT_EQ(StageHelper::getRewardAmount(third->stageInfo), 300);
    const int diamonds = DiamondResource::value();
    EXPECT_TRUE(third->onClickToClaimReward());
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    // The second claim is refused by its return value, and the diamonds must stay where the first
    // one left them.
    EXPECT_FALSE(third->onClickToClaimReward());
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    EXPECT_TRUE(third->nodeRewardChest->item3->activeSelf());
    // The reached stage and one beyond it are not cleared yet.
    EXPECT_FALSE(node(3)->onClickToClaimReward());
    EXPECT_FALSE(node(7)->onClickToClaimReward());
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
}

TEST_F(StageNode, TappingTheSelectedNodeAgainClearsTheSelection) {
    ILvNodeStage* a = node(0);
    ILvNodeStage* b = node(1);
    a->onClick();
    // The selection is shared by all nodes through a static, so tapping b also has to clear the
    // mark on a.
    EXPECT_EQ(ILvNodeStage::selectedNode(), a);
    b->onClick();
    EXPECT_EQ(ILvNodeStage::selectedNode(), b);
    EXPECT_FALSE(a->markerSelected->activeSelf());
    // A second tap works as a switch here and leaves no node selected at all.
    b->onClick();
    EXPECT_EQ(ILvNodeStage::selectedNode(), nullptr);
    EXPECT_FALSE(b->markerSelected->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class Story : public testing::HeroScreensFixture {};

TEST_F(Story, PagesInTurnThenTheStartButton) {
    global->showPopupStory();
    step(2);
    auto* popup = find("PopupStory")->getComponent<PopupStory>();
    ASSERT_EQ(popup->listUiStory.size(), 3u);
    // A false answer means the back key does not close the story.
    EXPECT_FALSE(popup->onBackPress());
    EXPECT_TRUE(popup->listUiStory[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->listUiStory[1]->gameObject()->activeSelf());
    for (int page = 0; page < 3; ++page) {
        EXPECT_FALSE(popup->buttonStart->activeSelf());
        // The button to go on appears once the page's text is complete. Skipping the animation
        // completes it at once, so the test needn't wait.
        popup->listUiStory[static_cast<std::size_t>(page)]->skipTextAnimation();
        EXPECT_TRUE(popup->listUiStory[static_cast<std::size_t>(page)]->buttonNext->activeSelf());
        popup->onClickButtonNextStory();
        step(2);
        // After the last page there is no next one to look at, and index 3 would lie outside the
        // list.
        if (page < 2) {
            EXPECT_TRUE(popup->listUiStory[static_cast<std::size_t>(page + 1)]->gameObject()->activeSelf());
        }
    }
    EXPECT_TRUE(popup->buttonStart->activeSelf());
    // Three pages have the indexes 0 to 2, so 3 is one past the last. Only there does the start
    // button show; it was hidden on each page before.
    EXPECT_EQ(popup->storyIndex, 3);
}

}  // namespace
}  // namespace game
