// What the lobby's pages hold: the shop with its daily offers and summon panel, the dungeons, the talent tree
// and research on the talent page, and the tabs of a two-group page.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/events/dungeons/PopupDarkMazeDungeon.h"
#include "src/lobby/shell/PageResearch.h"
#include "src/lobby/shell/PageShop.h"
#include "src/lobby/shell/PageTalent.h"
#include "src/lobby/shell/PageWorld.h"
#include "src/lobby/talents/UiListTalent.h"
#include "tests/lobby/LobbyShellFixture.h"

namespace game {
namespace {

class LobbyPages : public testing::LobbyShellFixture {
protected:
    // The cast gives null when the page at that index is of another class, so a null check in a
    // test is a type check as well. The panel must be set from openLobby first, and the index is
    // not checked against the number of pages.
    template <class T>
    T* page(int index) const {
        return dynamic_cast<T*>(panel->pageViews[static_cast<std::size_t>(index)]);
    }
    LobbyMainPanel* panel = nullptr;
};

TEST_F(LobbyPages, EachPageIsItsOwnClass) {
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(page<PageShop>(LobbyMainPanel::PAGE_SHOP_INDEX), nullptr);
    EXPECT_NE(page<PageWorld>(LobbyMainPanel::PAGE_WORLD_INDEX), nullptr);
    EXPECT_NE(page<PageTalent>(LobbyMainPanel::PAGE_RELIC_INDEX), nullptr);
}

TEST_F(LobbyPages, TheShopSetsUpItsPanelsBeforeItIsFirstShown) {
    // Two completed games with stage index 0 reached are enough to open the shop, so the goToPage
    // below is not turned away.
    setProgress(2, 0);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    PageShop* shop = page<PageShop>(LobbyMainPanel::PAGE_SHOP_INDEX);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->panelShop, nullptr);
    ASSERT_NE(shop->panelSummon, nullptr);
    // The page object is still inactive here, so the set-up checked next cannot depend on the page
    // having been shown.
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    PanelDailyShop* daily = shop->panelShop->panelDailyShop.get();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isInitialized);
    EXPECT_FALSE(shop->panelSummon->buttonSummonX1Diamond->m_Text->text().empty()) << "the diamond price is set at set-up";

    panel->goToPage(LobbyMainPanel::PAGE_SHOP_INDEX);
    stepSeconds(1);
    EXPECT_NE(find("ShopPage"), nullptr);
    EXPECT_NE(find("SummonPanel"), nullptr);
    EXPECT_NE(find("PanelDailyShop"), nullptr);
}

TEST_F(LobbyPages, ADungeonCellOnTheDungeonPageOpensItsEntry) {
    setProgress(6, 5);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(find("ILvSelectDungeonDarkMaze"), nullptr) << "the page is hidden until turned to";
    panel->goToPage(LobbyMainPanel::PAGE_DUNGEON_INDEX);
    stepSeconds(1);
    ASSERT_TRUE(tap("ILvSelectDungeonDarkMaze"));
    stepSeconds(1);
    EXPECT_NE(find(PopupDarkMazeDungeon::kTemplateName), nullptr);
}

TEST_F(LobbyPages, TheTalentTabHoldsTheTreeAndOpensResearch) {
    setProgress(3, 2);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    PageTalent* talent = page<PageTalent>(LobbyMainPanel::PAGE_RELIC_INDEX);
    ASSERT_NE(talent, nullptr);
    ASSERT_NE(talent->panelListTalent, nullptr);
    EXPECT_FALSE(talent->panelListTalent->listILvTalent.empty());
    panel->goToPage(LobbyMainPanel::PAGE_RELIC_INDEX);
    stepSeconds(1);
    // The page opens on its relic tab, where the research entrance is hidden; the tap on
    // TabTalents brings it out, and the tap on it then opens the grid.
    EXPECT_EQ(find("EntranceResearch"), nullptr) << "under the talent tab only";
    ASSERT_TRUE(tap("TabTalents"));
    EXPECT_TRUE(talent->panelListTalent->gameObject()->activeSelf());
    ASSERT_TRUE(tap("EntranceResearch"));
    EXPECT_NE(find("ResearchGrid"), nullptr);
    ASSERT_TRUE(tap("TabRelics"));
    EXPECT_EQ(find("ResearchGrid"), nullptr);
}

TEST_F(LobbyPages, TheResearchPageShowsOneGroupPerTab) {
    engine::GameObject* root = engine::GameObject::createUi("Research");
    // The page is wired up while inactive, so that its tab and both groups are already filled in
    // when setActive(true) brings it to life.
    root->setActive(false);
    auto* research = root->addComponent<PageResearch>();
    auto* tabs = root->addComponent<UiButtonTab>();
    research->uiTab = tabs;
    engine::GameObject* abilities[] = {engine::GameObject::createUi("AbilityA", root->transform()),
                                       engine::GameObject::createUi("AbilityB", root->transform())};
    engine::GameObject* second = engine::GameObject::createUi("Second", root->transform());
    // Two objects in the first group show that a tab switches the whole list and not just its
    // first entry.
    for (engine::GameObject* go : abilities) research->listGroupAbility.emplace_back(go);
    research->listGroupPandora.emplace_back(second);
    root->setActive(true);
    step();
    EXPECT_EQ(tabs->tabIndex(), 0);
    for (engine::GameObject* go : abilities) EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // Called directly because this bare page has no tab buttons to tap. Index 1 must hide both
    // ability objects and show the one in listGroupPandora.
    tabs->onClickTab(1);
    for (engine::GameObject* go : abilities) EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

}  // namespace
}  // namespace game
