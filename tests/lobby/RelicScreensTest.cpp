// The relic collection, the relic window's upgrade, and the six equipped slots.
#include <gtest/gtest.h>

#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/lobby/collections/ILvLobbyEquippedRelic.h"
#include "src/lobby/collections/UiListRelic.h"
#include "src/lobby/collections/UiLobbyEquippedRelic.h"
#include "src/lobby/collections/UiLobbySelectedRelic.h"
#include "src/lobby/progression/PopupInfoRelic.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

class RelicScreens : public testing::HeroScreensFixture {
protected:
    // Must run before cell, slotIds or equip, which use the pointers set here. The slot row is
    // taken from the selected-relic panel, so the tests look at the same row that equipping
    // changes.
    void openCollection() {
        page = openPage(scenekit::kRelicCollectionTemplate);
        list = page->getComponent<UiListRelic>();
        selected = UiLobbySelectedRelic::instance();
        slots = selected->uiEquippedRelic;
    }
    // Null when the list has no cell for the relic.
    ILvLobbyRelic* cell(int relicId) {
        for (ILvLobbyRelic* c : list->listLobbyRelic)
            if (c->relicAsset()->id == relicId) return c;
        return nullptr;
    }
    // Lists the slots from first to last, with 0 for an empty one.
    std::vector<int> slotIds() const {
        std::vector<int> out;
        for (ILvLobbyEquippedRelic* s : slots->listItemEquipped) out.push_back(s->relicAsset() ? s->relicAsset()->id : 0);
        return out;
    }
    // Returns the index of the slot taken, or -1 when the six are full.
    int equip(int relicId) {
        selected->setData(relic(relicId));
        return selected->onClickButtonEquip();
    }

    engine::GameObject* page = nullptr;
    UiListRelic* list = nullptr;
    UiLobbySelectedRelic* selected = nullptr;
    UiLobbyEquippedRelic* slots = nullptr;
};

TEST_F(RelicScreens, ARelicNotOwnedShowsLevel99GreyTheEffectAtLevelZeroAndNoUpgrade) {
    PopupInfoRelic* popup = PopupInfoRelic::show(relic(3));
    step(2);
    EXPECT_EQ(popup->textLevel->text(), "Lv. 99");
    EXPECT_TRUE(popup->icon->isGrey());
    // The label reads 99, yet the description is that of level 0; the two do not go together for a
    // relic not owned.
    EXPECT_EQ(popup->textDescription->text(), PopupInfoRelic::effectAtLevel(relic(3), 0));
    EXPECT_FALSE(popup->buttonUpgrade->interactable());
}

struct RelicPriceCase {
    int level;
    int cards;
    int gold;  // a Common relic
};

TEST_F(RelicScreens, TheNextLevelCosts4LevelMinus3CardsAndTheDoublingGold) {
    // Level 5 costs 4 * 5 - 3 = 17 cards and 500 doubled four times, 8,000 gold. At level 11 ten
    // doublings would make 512,000, but the price stops at 500,000 and is the same at 19.
    const std::vector<RelicPriceCase> cases = {{1, 1, 500}, {2, 5, 1000}, {5, 17, 8000}, {11, 41, 500000}, {19, 73, 500000}};
    for (const RelicPriceCase& c : cases) {
        ownRelic(1, c.level);
        PopupInfoRelic* popup = PopupInfoRelic::show(relic(1));
        step(2);
        EXPECT_EQ(popup->upgradeCardCost, c.cards) << "level " << c.level;
        EXPECT_EQ(popup->goldPrice, c.gold) << "level " << c.level;
        // Closed at once, so that the next row's window is opened anew and reads the new level.
        popup->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(RelicScreens, AnUpgradeRefreshesEveryViewOfTheRelicAndMovesNoCell) {
    // One card and the 500 gold set below are the exact price of level 2, so both must read 0
    // after a single upgrade.
    ownRelic(1, 1, 1);
    setGold(500);
    openCollection();
    equip(1);
    ILvLobbyRelic* relicCell = cell(1);
    EXPECT_TRUE(relicCell->markerUpgradable->activeSelf());
    // Remembered to show later that the refresh leaves the cell under the same parent.
    engine::Transform* group = relicCell->transform()->parent();
    const float achievement = AchievementHelper::getCurrentValue(AchievementType::UpgradeArtifact);
    const int questSteps = QuestHelper::getRewardSnapshot(TimedRewardId::QdEnhanceArtifact).availableCount;
    ASSERT_TRUE(tap("RelicCell1"));
    // Gives the window time to open before its button is tapped.
    step(40);
    ASSERT_NE(find(PopupInfoRelic::kTemplateName), nullptr);
    ASSERT_TRUE(tap("ButtonRelicUpgrade"));
    EXPECT_EQ(RelicHelper::relicLevels().getLevel(1, 0), 2);
    EXPECT_EQ(GoldResource::value(), 0);
    EXPECT_EQ(RelicHelper::relicReservedCards().getReservedCards(1), 0);
    EXPECT_FLOAT_EQ(AchievementHelper::getCurrentValue(AchievementType::UpgradeArtifact), achievement + 1);
    // The quest counts down: the steps still available drop by one, while the achievement above
    // goes up by one.
    EXPECT_EQ(QuestHelper::getRewardSnapshot(TimedRewardId::QdEnhanceArtifact).availableCount, questSteps - 1);
    EXPECT_EQ(relicCell->textLevel->text(), "Lv. 2");
    EXPECT_FALSE(relicCell->markerUpgradable->activeSelf());
    EXPECT_EQ(slots->listItemEquipped[0]->textLevel->text(), "Lv. 2") << "the slot follows the upgrade";
    EXPECT_EQ(relicCell->transform()->parent(), group);
    EXPECT_EQ(lastToast(), engine::Texts::get("lobbyHeroes.toast.relicUpgraded"));
}

TEST_F(RelicScreens, AtTheTopLevelTheButtonIsOffAndTheBadgeIgnoresTheRelic) {
    // Cards and gold are plentiful, so the top level is the one thing that can hold the upgrade
    // back.
    ownRelic(2, RelicHelper::kMaxLevel, 1000);
    setGold(10'000'000);
    openCollection();
    EXPECT_FALSE(list->hasNotification());
    PopupInfoRelic* popup = PopupInfoRelic::show(relic(2));
    step(2);
    EXPECT_FALSE(popup->buttonUpgrade->interactable());
    // The handler is called past the disabled button and must refuse on its own.
    EXPECT_FALSE(popup->onClickButtonUpgrade());
    EXPECT_EQ(RelicHelper::relicLevels().getLevel(2, 0), RelicHelper::kMaxLevel);
}

TEST_F(RelicScreens, TheRelicBadgeFollowsTheGold) {
    ownRelic(4, 1, 1);
    openCollection();
    // One gold short of the 500 for the next level. The markers must follow both changes of gold
    // without the page being reopened.
    setGold(499);
    EXPECT_FALSE(cell(4)->markerUpgradable->activeSelf());
    EXPECT_FALSE(list->hasNotification());
    setGold(500);
    EXPECT_TRUE(cell(4)->markerUpgradable->activeSelf());
    EXPECT_TRUE(list->hasNotification());
}

TEST_F(RelicScreens, SixSlotsTakeSixRelicsAndAFreedSlotIsFilledFirst) {
    for (int id = 1; id <= 8; ++id) ownRelic(id, 1);
    openCollection();
    // Relics 1 to 6 take slots 0 to 5 in order, so each result is the id less one.
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(equip(id), id - 1);
    EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    Toast::clearRecent();
    EXPECT_EQ(equip(7), -1);
    EXPECT_EQ(lastToast(), engine::Texts::get("lobbyHeroes.toast.noFreeRelicSlot"));
    EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "a seventh changes nothing";

    selected->setData(relic(4));
    EXPECT_FALSE(selected->nodeButtonEquip->isPositive()) << "an equipped relic offers to come off";
    selected->onClickButtonUnequip();
    EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 3, 0, 5, 6}));
    // Relic 4 stood in slot 3, the one gap, so relic 8 goes there and the other relics keep their
    // places.
    EXPECT_EQ(equip(8), 3);
    EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 3, 8, 5, 6}));
    // The stored formation keeps a null for an empty slot, mapped to 0 as in slotIds, so the two
    // lists compare slot by slot.
    std::vector<int> saved;
    for (const RelicAsset* r : RelicHelper::relicFormation().listCurrentAsset()) saved.push_back(r ? r->id : 0);
    EXPECT_EQ(saved, slotIds());
}

TEST_F(RelicScreens, ThePreviewStaysBetweenTheRelicsLevelAnd20) {
    ownRelic(5, 18);
    openCollection();
    selected->setData(relic(5));
    EXPECT_EQ(selected->uiStat->level(), 18);
    selected->onClickButtonSimulatePrevLevel();
    EXPECT_EQ(selected->uiStat->level(), 18) << "never below the relic's level";
    // Two steps lead from 18 to the limit of 20, where the next button is hidden; the call after
    // that goes past the hidden button and must still change nothing.
    selected->onClickButtonSimulateNextLevel();
    selected->onClickButtonSimulateNextLevel();
    EXPECT_EQ(selected->uiStat->level(), 20);
    EXPECT_FALSE(selected->buttonSimulateNext->activeSelf());
    selected->onClickButtonSimulateNextLevel();
    EXPECT_EQ(selected->uiStat->level(), 20);
    selected->onClickButtonResetLevel();
    EXPECT_EQ(selected->uiStat->level(), 18);

    selected->setData(relic(6));  // not owned: level 0
    // The preview starts at level 1 even for a relic at level 0, unlike the relic window, which
    // describes level 0.
    EXPECT_EQ(selected->uiStat->level(), 1);
    EXPECT_EQ(selected->uiStat->textEffect->text(), PopupInfoRelic::effectAtLevel(relic(6), 1));
}

TEST_F(RelicScreens, ThePreviewAndTheRelicWindowAgreeOnALevelsEffect) {
    ownRelic(1, 7);
    openCollection();
    selected->setData(relic(1));
    PopupInfoRelic* popup = PopupInfoRelic::show(relic(1));
    step(2);
    EXPECT_EQ(selected->uiStat->textEffect->text(), popup->textDescription->text());
}

TEST_F(RelicScreens, ReenablingTheListMovesANewlyOwnedRelicToItsGroup) {
    openCollection();
    EXPECT_EQ(cell(9)->transform()->parent(), list->layoutRelicNotOwned);
    RelicHelper::relicReservedCards().updateReservedCard(9, 1);  // the first card unlocks it
    EXPECT_EQ(cell(9)->transform()->parent(), list->layoutRelicNotOwned) << "groups change only on init";
    // Switching the page off and on runs the list's init again, which sorts the cell into the
    // owned group.
    page->setActive(false);
    page->setActive(true);
    EXPECT_EQ(cell(9)->transform()->parent(), list->layoutRelicOwned);
}

}  // namespace
}  // namespace game
