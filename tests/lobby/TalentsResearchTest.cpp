// The talent tree gated by account level and bought in order, and the research grid learned next to a
// learned node, through their pages.
#include <gtest/gtest.h>

#include <vector>

#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/lobby/talents/ResearchHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/talents/UiListItemAbility.h"
#include "src/lobby/talents/UiListTalent.h"
#include "src/scenes/templates/lobby/LobbyProgressTemplates.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// Drives the talent tree and the research grid through their lobby pages: raise the account level
// or set the balances, tap a cell or node, confirm in its detail panel, then read back the flags,
// the markers and the balances. Talent expectations are derived from the asset rows, so they
// follow the design data, while research prices are fixed numbers. In the tree tests the level is
// raised before the page is opened. The research fixture extends the talent one to reuse its
// currency setter.
class TalentTreeTest : public testing::HeroScreensFixture {
protected:
    UiListTalent* openTree() {
        UiListTalent* list = openPage(scenekit::kTalentTreeTemplate)->getComponent<UiListTalent>();
        list->init();
        step();
        return list;
    }
    static void reachLevel(int level) {
        // XP is added as the gap between the target level's total and the current experience, so
        // successive calls should ask for rising levels.
        UserAccount::addXp(PlayerLevelCurve::getXpOfLevel(level) - UserAccount::mainUser()->experience);
    }
    static void setRedBeans(int amount) { RedBeanResource::update(amount - RedBeanResource::value(), true, true); }
    // Buys the cell through its detail panel, as a tap does.
    static void buy(UiListTalent& list, ILvTalentSingle& cell) {
        // The tap puts this cell into the detail panel, and the pay button acts on what the panel
        // holds. Without the tap the payment would not be aimed at this cell.
        cell.onClick();
        list.panelDetail->onClickButtonPay();
    }
    static ILvTalentSingle& cell(UiListTalent& list, int row, int k) { return *list.row(row)->listTalentSingle[static_cast<std::size_t>(k)].get(); }
};

TEST_F(TalentTreeTest, RowsOpenWithTheAccountLevel) {
    const std::vector<TalentAsset>& rows = PersistenceAsset::instance().listTalent;
    ASSERT_GE(rows.size(), 2u);
    const int first = rows[0].requireReached;
    struct Case {
        // The levels lie on both sides of the first row's requirement and rise from case to case,
        // as the account keeps its experience through the loop.
        int level;
        bool firstPayable;
    } cases[] = {{1, false}, {first - 1, false}, {first, true}, {first + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        reachLevel(c.level);
        UiListTalent* list = openTree();
        // Confirms that the added XP really landed on the intended side of the requirement, so a
        // wrong level is told apart from a wrong gate.
        EXPECT_EQ(UserAccount::levelRounded() >= first, c.firstPayable);
        EXPECT_EQ(cell(*list, 0, 0).isPayable(), c.firstPayable);
        EXPECT_EQ(cell(*list, 0, 0).icon->isGrey(), !c.firstPayable);
        // The second talent waits for the first whatever the level.
        EXPECT_FALSE(cell(*list, 0, 1).isPayable());
        // The tree is removed and a step run before the next case, so that each level is judged on
        // a newly opened page.
        engine::Object::destroy(list->gameObject());
        step();
    }
}

TEST_F(TalentTreeTest, TalentsAreBoughtInOrderAcrossRows) {
    const std::vector<TalentAsset>& rows = PersistenceAsset::instance().listTalent;
    // The level already satisfies the second row and the balances are ample, so only the buying
    // order can keep a talent closed.
    reachLevel(rows[1].requireReached);
    setGold(1000000);
    DiamondResource::setValue(100000, true);
    UiListTalent* list = openTree();
    // This reference is kept through the whole loop: the same cell must turn payable on the open
    // page, without the tree being reopened.
    ILvTalentSingle& next = cell(*list, 1, 0);
    EXPECT_FALSE(next.isPayable());
    const int chain = static_cast<int>(rows[0].listTalentSingle.size());
    for (int k = 0; k < chain; ++k) {
        SCOPED_TRACE(k);
        ILvTalentSingle& talent = cell(*list, 0, k);
        // Asserting at the top of each pass proves that the previous purchase opened this talent.
        // For k = 0 it is the account level that opens it.
        ASSERT_TRUE(talent.isPayable());
        const int gold = GoldResource::value();
        buy(*list, talent);
        EXPECT_TRUE(talent.isUnlocked());
        EXPECT_FALSE(list->panelDetail->groupButtonPay->activeSelf());
        // Talents can be priced in different currencies. The exact deduction is checked only for
        // those priced in gold.
        if (talent.talentSingleAsset->pricing.priceCurrency == CurrencyType::Gold) {
            EXPECT_EQ(GoldResource::value(), gold - talent.talentSingleAsset->pricing.price);
        }
    }
    EXPECT_TRUE(next.isPayable()) << "the last talent of a row opens the next row's first";
    EXPECT_FLOAT_EQ(AchievementHelper::getCurrentValue(AchievementType::UpgradeTalent), static_cast<float>(chain));
    // Buying again what is unlocked takes nothing.
    const int gold = GoldResource::value();
    buy(*list, cell(*list, 0, 0));
    EXPECT_EQ(GoldResource::value(), gold);
}

TEST_F(TalentTreeTest, ASideTalentNeedsItsRowAndTheSideTalentTwoRowsUp) {
    const std::vector<TalentAsset>& rows = PersistenceAsset::instance().listTalent;
    // Finds the first row with a side talent. If there is none the value stays -1, and the
    // assertion stops the test before it is used as an index.
    int side = -1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].hasRight) {
            side = static_cast<int>(r);
            break;
        }
    ASSERT_GE(side, 0);
    // The last row's requirement rules out the account level as a reason for the side talent being
    // closed.
    reachLevel(rows.back().requireReached);
    UiListTalent* list = openTree();
    ILvTalentSingle& right = *list->row(side)->itemRight.get();
    EXPECT_TRUE(right.gameObject()->activeSelf());
    EXPECT_FALSE(right.isPayable()) << "its row is not complete";
    // Unlocks the main talents of each row up to this one without payment. As this is the first
    // row with a side talent, no earlier side talent stands in its way.
    for (int r = 0; r <= side; ++r)
        for (const TalentSingleAsset& talent : rows[static_cast<std::size_t>(r)].listTalentSingle) TalentHelper::setTalentUnlocked(talent.id);
    // The unlocks went through the helper and not the page, so the row has to be refreshed by hand
    // before its cells are read.
    list->row(side)->updateUi();
    EXPECT_TRUE(right.isPayable());
    // Rows without one hide the side cell.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].hasRight) {
            EXPECT_FALSE(list->row(static_cast<int>(r))->itemRight->gameObject()->activeSelf()) << "row " << r;
        }
}

class ResearchGridTest : public TalentTreeTest {
protected:
    UiListItemAbility* openGrid() {
        auto* grid = openPage(scenekit::kResearchGridTemplate)->getComponent<UiListItemAbility>();
        step();
        return grid;
    }
    // Takes the flags of all nodes in index order. Comparing the whole vector also catches a node
    // that opened where it should not.
    static std::vector<bool> learnable(const UiListItemAbility& grid) {
        std::vector<bool> out;
        for (const auto& node : grid.listHolder) out.push_back(node->isUpgradable);
        return out;
    }
};

TEST_F(ResearchGridTest, NodesOpenNextToALearnedNode) {
    UiListItemAbility* grid = openGrid();
    ASSERT_EQ(grid->listHolder.size(), 12u);
    std::vector<bool> fresh(12, false);
    fresh[0] = true;
    EXPECT_EQ(learnable(*grid), fresh) << "a fresh account starts at the first node";

    // Exactly the price of ring 0 in both: learning leaves both at 0.
    AbilityHolder* first = grid->listHolder[0].get();
    setRedBeans(ResearchHelper::getAbilityPointPrice(first->ringIndex));
    setGold(ResearchHelper::getAbilityGoldPrice(first->ringIndex));
    // The node is tapped before learning, since the info panel's button acts on the node it was
    // opened for.
    first->onClick();
    EXPECT_TRUE(grid->panelAbilityInfo->buttonLearn->activeSelf());
    grid->panelAbilityInfo->onClickButtonLearn();
    EXPECT_EQ(RedBeanResource::value(), 0);
    EXPECT_EQ(GoldResource::value(), 0);
    EXPECT_TRUE(first->isUnlocked);
    // After learning, the open panel and the node must both have changed: the locked marker is
    // gone and the learn button is hidden.
    EXPECT_FALSE(first->abilityItem->markerLocked->activeSelf());
    EXPECT_FALSE(grid->panelAbilityInfo->buttonLearn->activeSelf());
    std::vector<bool> after(12, false);
    // Node 0 is false again because a learned node can no longer be learned. Its lower neighbour
    // being index 3 means rows of three, so twelve nodes form four rows.
    after[1] = after[3] = true;  // its right-hand and lower neighbours
    EXPECT_EQ(learnable(*grid), after);

    // Short of either resource: nothing is spent.
    AbilityHolder* second = grid->listHolder[1].get();
    // 100 beans cover the price of any ring tested below, so the single missing gold is what stops
    // the purchase. The beans must stay untouched too.
    setRedBeans(100);
    setGold(ResearchHelper::getAbilityGoldPrice(second->ringIndex) - 1);
    second->onClick();
    grid->panelAbilityInfo->onClickButtonLearn();
    EXPECT_FALSE(second->isUnlocked);
    EXPECT_EQ(RedBeanResource::value(), 100);

    // Saved by index: a new grid reads the same state.
    engine::Object::destroy(grid->gameObject());
    step();
    EXPECT_EQ(learnable(*openGrid()), after);
}

TEST_F(ResearchGridTest, PricesGrowByRing) {
    const struct {
        int ring, beans, gold;
    } cases[] = {{0, 10, 1500}, {1, 10, 10000}, {2, 20, 18500}, {3, 20, 27000}, {4, 30, 35500}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResearchHelper::getAbilityPointPrice(c.ring), c.beans) << c.ring;
        EXPECT_EQ(ResearchHelper::getAbilityGoldPrice(c.ring), c.gold) << c.ring;
    }
}

}  // namespace
}  // namespace game
