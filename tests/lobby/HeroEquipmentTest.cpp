// Hero equipment rows: the cap, the prices by level, single and batch level-ups.
#include <gtest/gtest.h>

#include "src/data/quests/AchievementHelper.h"
#include "src/lobby/progression/ILvHeroEquipment.h"
#include "src/lobby/progression/PanelEquipment.h"
#include "src/lobby/progression/PopupForge.h"
#include "src/lobby/progression/PopupListEquipment.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/shop/popups/PopupSource.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// These tests cover hero equipment: the rows in the hero information window, the popup that lists
// all pieces, and the forge window opened from the equipment tab. The row tests write hero level,
// piece level and stones straight into the stores, bind the row again with setData, and then read
// its cap and price or press its level-up. Two purses are involved: enhancement stones kept per
// profession, and advancement stones shared by all heroes. The window is opened once per test and
// reused, so a row shows old values until it is bound again.
class HeroEquipment : public testing::HeroScreensFixture {
protected:
    static constexpr int kHero = 2;  // a Common Vanguard, owned from the start

    // Opens the window on the first call and finds the row by its stat afterwards. Since later
    // calls return the same row, a caller that has changed the stores must call setData on it.
    // Returns null when no row has that stat.
    ILvHeroEquipment* row(StatType stat) {
        if (!info) {
            info = PopupHeroInfo::show(hero(kHero));
            step(2);
        }
        for (ILvHeroEquipment* r : info->panelEquipment->listILvEquipment)
            if (r->statBuff == stat) return r;
        return nullptr;
    }
    // Passing a profession reads that profession's enhancement stones; the call without an
    // argument reads the advancement stones.
    static int enhancement() { return EquipmentHelper::getReserveStone(hero(kHero).profession); }
    static int advancement() { return EquipmentHelper::getReserveStone(); }

    // Null until row opens the window, or until a test opens it for another hero and stores it
    // here.
    PopupHeroInfo* info = nullptr;
};

// Hero level and piece level go in; the cap, the kind of stone and the price of the next step are
// expected out.
struct RowCase {
    int heroLevel;
    int equipmentLevel;
    int cap;
    bool advancement;
    int price;
};

TEST_F(HeroEquipment, TheCapFollowsTheHeroLevelAndEveryFifthStepCostsAdvancementStones) {
    // The cap is 5 times the hero level and stops at 20: hero 3 gives 15, and heroes 4, 5 and 25
    // all give 20. A normal step costs 4 times the piece level plus 1, so level 16 costs 65. A
    // piece at a multiple of 5 needs advancement stones, 2 for each five levels plus 1, so level
    // 15 costs 7. The price is shown even when the piece is at its cap, as for hero 1 with a piece
    // at level 5.
    const std::vector<RowCase> cases = {
        {1, 1, 5, false, 5},  {1, 4, 5, false, 17}, {1, 5, 5, true, 3},   {2, 5, 10, true, 3},  {3, 10, 15, true, 5},
        {4, 15, 20, true, 7}, {4, 16, 20, false, 65}, {5, 19, 20, false, 77}, {25, 20, 20, true, 9},
    };
    for (const RowCase& c : cases) {
        HeroHelper::heroLevels().setLevel(kHero, c.heroLevel);
        EquipmentHelper::setLevel(kHero, StatType::Def, c.equipmentLevel);
        ILvHeroEquipment* r = row(StatType::Def);
        r->setData(hero(kHero));
        EXPECT_EQ(r->maxLevelCanUpgrade, c.cap) << "hero " << c.heroLevel << " piece " << c.equipmentLevel;
        EXPECT_EQ(r->isAdvancement, c.advancement) << "hero " << c.heroLevel << " piece " << c.equipmentLevel;
        EXPECT_EQ(r->price, c.price) << "hero " << c.heroLevel << " piece " << c.equipmentLevel;
    }
}

TEST_F(HeroEquipment, TheRowShowsTheBonusTheStatReallyTakes) {
    EquipmentHelper::setLevel(kHero, StatType::Hp, 3);
    ILvHeroEquipment* r = row(StatType::Hp);
    r->setData(hero(kHero));
    EXPECT_FLOAT_EQ(r->buffValue, 60) << "two steps of 30 above level 1";
    // The row must agree with the helper that computes the bonus, so the shown number cannot drift
    // from it.
    EXPECT_FLOAT_EQ(r->buffValue, EquipmentHelper::getStatBuffValueByLevel(hero(kHero), StatType::Hp).value);
}

TEST_F(HeroEquipment, AHeroNotOwnedShowsLevelZeroLockedAndRefuses) {
    // The window is opened here for hero 23, as row would open it for the owned hero.
    info = PopupHeroInfo::show(hero(23));
    step(2);
    ILvHeroEquipment* r = info->panelEquipment->listILvEquipment.front();
    EXPECT_EQ(r->equipmentLevel, 0);
    // The normal price formula gives 4 times 0 plus 1 at level 0.
    EXPECT_EQ(r->price, 1);
    EXPECT_TRUE(r->nodeUpgrade->item1->activeSelf());
    // Both level-up handlers return the number of levels gained, so 0 means refused.
    EXPECT_EQ(r->onClickBatchLevelUp(), 0);
    EXPECT_EQ(lastToast(), engine::Texts::get("lobbyHeroes.toast.notEnoughStones"));
}

// A refused level-up opens "where to get" for the stone that is short, with its rows.
TEST_F(HeroEquipment, ARefusalOpensWhereToGetTheShortStone) {
    const struct {
        const char* name;
        int equipmentLevel;
        bool batch;
        RewardType stone;
    } cases[] = {
        {"enhancement, one level", 1, false, RewardType::EquipmentEnhancementStone},
        {"advancement, one level", 5, false, RewardType::EquipmentAdvancementStone},
        {"advancement, batch", 10, true, RewardType::EquipmentAdvancementStone},
    };
    // Hero level 4 puts the cap at 20, above every piece level in the table, so the refusals come
    // from missing stones and not from the cap.
    HeroHelper::heroLevels().setLevel(kHero, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentHelper::setLevel(kHero, StatType::Atk, c.equipmentLevel);
        ILvHeroEquipment* r = row(StatType::Atk);
        r->setData(hero(kHero));
        EXPECT_EQ(c.batch ? r->onClickBatchLevelUp() : r->onClickLevelUp(), 0);
        step(2);
        engine::GameObject* go = engine::GameObject::find("PopupSource");
        ASSERT_TRUE(go && go->activeInHierarchy());
        auto* source = go->getComponent<PopupSource>();
        std::vector<SourceGotoType> rows;
        for (const auto& s : source->listSource) rows.push_back(s->gotoType);
        // Both stones have the same two sources in the same order, so the item text checked next
        // is what tells which stone the window is about.
        EXPECT_EQ(rows, (std::vector<SourceGotoType>{SourceGotoType::ReserveStoneShop, SourceGotoType::ReserveStonePatrol}));
        EXPECT_EQ(source->textItemInfo->text(), engine::Texts::get("reward.description." + enumName(c.stone)));
        // The window is closed and given a second to go away, or the next case could find this one
        // by its name.
        source->Close();
        stepSeconds(1);
    }
}

TEST_F(HeroEquipment, OneTapRaisesOneLevelAndSpendsItsStones) {
    HeroHelper::heroLevels().setLevel(kHero, 4);
    EquipmentHelper::setReserveStone(hero(kHero).profession, 20);
    row(StatType::Atk);  // the equipment tab is hidden until chosen
    ASSERT_TRUE(tap("TabEquipment"));
    ASSERT_TRUE(tap("ButtonLevelUpAtk"));
    EXPECT_EQ(EquipmentHelper::getLevel(kHero, StatType::Atk), 2);
    // The step from level 1 to 2 costs 5 of the 20 stones.
    EXPECT_EQ(enhancement(), 15);
}

// Starting levels and both purses, then the levels gained and what must be left in each purse.
struct BatchCase {
    const char* what;
    int heroLevel;
    int startLevel;
    int enhancementStones;
    int advancementStones;
    int raised;
    int enhancementLeft;
    int advancementLeft;
};

TEST_F(HeroEquipment, ABatchGoesAsFarAsTheStonesAndTheCapReach) {
    // In the second case 13 and 17 stones lead from level 3 to 5, where the next step needs 3
    // advancement stones and none are held, so 70 enhancement stones stay unused. The third pays
    // 17 to reach level 5, 3 advancement stones to reach 6, and 25 to reach 7, emptying both
    // purses. In the last, hero level 1 caps the piece at 5: four steps cost 44 in total and the
    // advancement stones are not touched.
    const std::vector<BatchCase> cases = {
        // 1->2 costs 5, 2->3 9, 3->4 13: 27 stones for three levels, one short of the fourth.
        {"three levels of stones", 4, 1, 27 + 16, 0, 3, 16, 0},
        {"stops at an advancement it cannot pay", 4, 3, 100, 0, 2, 100 - 13 - 17, 0},
        {"passes an advancement it can pay", 4, 4, 17 + 25, 3, 3, 0, 0},
        {"stops at the cap", 1, 1, 1000, 1000, 4, 1000 - 5 - 9 - 13 - 17, 1000},
    };
    for (const BatchCase& c : cases) {
        HeroHelper::heroLevels().setLevel(kHero, c.heroLevel);
        EquipmentHelper::setLevel(kHero, StatType::Atk, c.startLevel);
        EquipmentHelper::setReserveStone(hero(kHero).profession, c.enhancementStones);
        EquipmentHelper::setReserveStone(c.advancementStones);
        ILvHeroEquipment* r = row(StatType::Atk);
        r->setData(hero(kHero));
        // The achievement keeps growing from case to case, so the check is made against its value
        // just before the press.
        const float achievement = AchievementHelper::getCurrentValue(AchievementType::UpgradeEquipment);
        // The counter is created after the set-up and lives for one case, so it counts the events
        // of this batch alone.
        datatest::EventCounter<OnHeroDataChanged> changes;
        Toast::clearRecent();
        EXPECT_EQ(r->onClickBatchLevelUp(), c.raised) << c.what;
        EXPECT_EQ(EquipmentHelper::getLevel(kHero, StatType::Atk), c.startLevel + c.raised) << c.what;
        EXPECT_EQ(enhancement(), c.enhancementLeft) << c.what;
        EXPECT_EQ(advancement(), c.advancementLeft) << c.what;
        EXPECT_EQ(changes.count, c.raised) << c.what << ": every level raises its own event";
        EXPECT_FLOAT_EQ(AchievementHelper::getCurrentValue(AchievementType::UpgradeEquipment), achievement + static_cast<float>(c.raised))
            << c.what;
        EXPECT_EQ(Toast::recent().size(), 1u) << c.what << ": one toast for the whole batch";
    }
}

TEST_F(HeroEquipment, TheTabBadgeFollowsTheStones) {
    row(StatType::Atk);
    PanelEquipment* panel = info->panelEquipment;
    // Tab 1 is the equipment tab.
    info->uiTab->onClickTab(1);
    EquipmentHelper::setReserveStone(hero(kHero).profession, 0);
    // Setting stones raises no event for the hero, so the first state is refreshed by hand. The
    // second half leaves the refresh to the event, which is the path under test.
    panel->updateAlarm();
    EXPECT_FALSE(panel->alarm->activeSelf());
    EquipmentHelper::setReserveStone(hero(kHero).profession, 5);
    OnHeroDataChanged::trigger(&hero(kHero));
    EXPECT_TRUE(panel->alarm->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class EquipmentList : public testing::HeroScreensFixture {};

TEST_F(EquipmentList, TheFirstPieceIsChosenAndChoosingAnotherMovesTheMarker) {
    // The call returns a general popup type, so the cast also confirms that the right window came
    // up.
    auto* popup = dynamic_cast<PopupListEquipment*>(global->showPopupListEquipment());
    ASSERT_NE(popup, nullptr);
    step(2);
    ASSERT_EQ(popup->listItem.size(), PersistenceAsset::instance().listEquipment.size());
    ILvEquipment* first = popup->listItem[0];
    ILvEquipment* second = popup->listItem[1];
    EXPECT_EQ(popup->selectedItem, first);
    EXPECT_TRUE(first->markerSelecting->activeSelf());
    // Positive is the side that shows a piece's effect; the other side is the look without
    // equipment.
    EXPECT_TRUE(popup->nodePanelEffect_NoEquipment->isPositive());
    const EquipmentAsset& piece = *second->equipmentAsset();
    // Cells are named after the piece's id, not after their place in the list.
    ASSERT_TRUE(tap("Equipment" + std::to_string(piece.id)));
    EXPECT_EQ(popup->selectedItem, second);
    EXPECT_FALSE(first->markerSelecting->activeSelf());
    EXPECT_EQ(popup->panelEquipmentEffect->textName->text(), engine::Texts::get(piece.displayName));
    EXPECT_EQ(popup->panelEquipmentEffect->textEffect->text(),
              EquipmentHelper::getEquipmentEffect(piece, [](std::string_view key) { return engine::Texts::get(key); }));
}

TEST_F(EquipmentList, WithoutCellsItShowsTheNoEquipmentLook) {
    auto* popup = dynamic_cast<PopupListEquipment*>(global->showPopupListEquipment());
    ASSERT_NE(popup, nullptr);
    // The objects are destroyed and the list is cleared as well, because otherwise selectFirst
    // would be handed pointers to destroyed cells.
    for (ILvEquipment* item : popup->listItem) engine::Object::destroy(item->gameObject());
    popup->listItem.clear();
    popup->selectFirst();
    EXPECT_FALSE(popup->nodePanelEffect_NoEquipment->isPositive());
}

class Forge : public testing::HeroScreensFixture {};

TEST_F(Forge, TheEquipmentTabOpensTheForgeAndItsCloseOrTheBackKeyShutsIt) {
    struct Case {
        const char* name;
        bool byBackKey;
    };
    PopupHeroInfo* info = PopupHeroInfo::show(hero(2));
    step(2);
    ASSERT_NE(info, nullptr);
    // The forge button sits on the equipment tab, so that tab has to be chosen before the tap.
    info->uiTab->onClickTab(1);
    step();
    for (const Case& c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tap("ButtonForge"));
        engine::GameObject* window = find("PopupForge");
        // The window may be destroyed by closing, not just hidden. The handle is therefore a Ref,
        // and the final check accepts both outcomes.
        engine::Ref<PopupForge> forge(window ? window->getComponent<PopupForge>() : nullptr);
        ASSERT_TRUE(forge);
        EXPECT_TRUE(forge->gameObject()->activeInHierarchy());
        stepSeconds(0.5);
        // A true result means the window took the back key for itself.
        if (c.byBackKey) EXPECT_TRUE(forge->onBackPress());
        else ASSERT_TRUE(tap("ButtonCloseForge"));
        stepSeconds(1);
        EXPECT_FALSE(forge && forge->gameObject()->activeInHierarchy());
        // Closing the forge must leave the hero information open underneath; the second case also
        // relies on it.
        EXPECT_TRUE(info->gameObject()->activeInHierarchy());
    }
}

}  // namespace
}  // namespace game
