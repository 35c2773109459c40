// The lobby's pages: which can be entered at which progress, the page bar, the guide of a locked page, the
// HUD kind and music group of each turn, and drags that end on a locked page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/EnumNames.h"
#include "src/shop/popups/ILvSource.h"
#include "src/lobby/shell/LobbyPageScrollbarItem.h"
#include "src/lobby/shell/LobbyResourceHolder.h"
#include "src/lobby/shell/LobbyPageView.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/lobby/shell/PageHeroSubHero.h"
#include "src/ui/resources/UiResourceCoin.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/ui/widgets/UiUserProfile.h"
#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/settings/UserAccount.h"
#include "engine/ui/RectTransform.h"
#include "tests/lobby/LobbyShellFixture.h"

namespace game {
namespace {

// Records the HUD kinds in the order they are raised. It listens from construction to destruction,
// so it has to be created before openLobby to catch the event of the lobby opening, and it must
// not outlive the event manager's use of its address.
class HudLog : public IEventListener<UpdateLobbyHudEvent> {
public:
    HudLog() { EventManager::AddListener<UpdateLobbyHudEvent>(this); }
    ~HudLog() override { EventManager::RemoveListener<UpdateLobbyHudEvent>(this); }
    void OnEvent(UpdateLobbyHudEvent e) override { kinds.push_back(e.lobbyHud); }
    std::vector<LobbyHud> kinds;
};

class LobbyShell : public testing::LobbyShellFixture {
protected:
    // Reads the page's own active flag, not that of its parents. The test must have set the panel
    // from openLobby, and the page must be a valid index into pageViews.
    bool pageActive(int page) const { return panel->pageViews[static_cast<std::size_t>(page)]->gameObject()->activeSelf(); }
    LobbyMainPanel* panel = nullptr;
};

TEST_F(LobbyShell, UnlockRulesByProgress) {
    // The rows must not go down in games, because setProgress can raise the count of completed
    // games but not lower it. Rows with equal games change the reached index alone: from {2, 0} to
    // {2, 1} the hero page opens, while {3, 2} and {3, 4} open the same pages.
    const struct {
        int games;
        int reachedIndex;
        std::vector<bool> open;
    } rows[] = {
        {0, 0, {false, false, true, false, false}},  // the first visit: the world page only
        {1, 0, {false, false, true, false, false}},
        {2, 0, {true, false, true, false, false}},
        {2, 1, {true, true, true, false, false}},
        {3, 2, {true, true, true, true, false}},
        {3, 4, {true, true, true, true, false}},
        {6, 5, {true, true, true, true, true}},
    };
    for (const auto& row : rows) {
        setProgress(row.games, row.reachedIndex);
        for (int page = 0; page < 5; ++page)
            EXPECT_EQ(LobbyMainPanel::checkPageUnlocked(page), row.open[static_cast<std::size_t>(page)])
                << "games " << row.games << ", reached " << row.reachedIndex << ", page " << page;
    }
    EXPECT_TRUE(LobbyMainPanel::checkPageUnlocked(7)) << "pages without a rule are open";
}

TEST_F(LobbyShell, HudKindOfEachPage) {
    // A kind cannot be read off the page's constant: the relic page reports Challenge and the
    // dungeon page Talent. The indices -1 and 9 belong to no page and fall back to Battle.
    const struct {
        int page;
        LobbyHud hud;
    } rows[] = {
        {LobbyMainPanel::PAGE_SHOP_INDEX, LobbyHud::Shop},       {LobbyMainPanel::PAGE_HERO_INDEX, LobbyHud::Hero},
        {LobbyMainPanel::PAGE_WORLD_INDEX, LobbyHud::Battle},    {LobbyMainPanel::PAGE_RELIC_INDEX, LobbyHud::Challenge},
        {LobbyMainPanel::PAGE_DUNGEON_INDEX, LobbyHud::Talent},  {-1, LobbyHud::Battle},
        {9, LobbyHud::Battle},
    };
    for (const auto& row : rows) EXPECT_EQ(LobbyMainPanel::hudOfPage(row.page), row.hud) << "page " << row.page;
}

TEST_F(LobbyShell, MusicGroupOfEachTurn) {
    using G = LobbyMusicGroup;
    // The group depends on the page left as well as the page entered. Turning to the world page
    // (2) gives Battle. Turning right from 1 or 2 onto 3 or 4 gives Research, and turning left
    // from 2 or 3 onto 0 or 1 gives Relic. Between two neighbours on one side of the world, such
    // as 3 and 4, no group is given.
    const struct {
        int from, to;
        G group;
    } rows[] = {{0, 2, G::Battle}, {4, 2, G::Battle}, {2, 3, G::Research}, {1, 4, G::Research}, {2, 0, G::Relic},
                {3, 1, G::Relic},  {1, 0, G::None},   {0, 1, G::None},     {3, 4, G::None},     {4, 3, G::None}};
    for (const auto& row : rows) EXPECT_EQ(LobbyMainPanel::musicGroupOfTurn(row.from, row.to), row.group) << row.from << "->" << row.to;
}

TEST_F(LobbyShell, FirstVisitOpensOnTheWorldAndKeepsTheOtherPagesShut) {
    // Created before the lobby opens, so the single Battle event of the opening is in the log.
    HudLog hud;
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
    EXPECT_EQ(hud.kinds, std::vector<LobbyHud>{LobbyHud::Battle});
    for (int page = 0; page < 5; ++page) EXPECT_EQ(pageActive(page), page == 2) << page;
    EXPECT_TRUE(find("PageButton0")->transform()->find("IconLocked")->gameObject()->activeSelf());
    EXPECT_FALSE(find("PageButton2")->transform()->find("IconLocked")->gameObject()->activeSelf());

    // Earlier toasts are dropped, so lastToast can only return the one this tap raises.
    Toast::clearRecent();
    ASSERT_TRUE(tap("PageButton0"));
    EXPECT_EQ(panel->currentPageIndex(), 2);
    EXPECT_EQ(lastToast(), LobbyMainPanel::lockedPageGuide(0));
    // The digit alone is looked for, which leaves the rest of the guide's wording free to change.
    EXPECT_NE(lastToast().find('2'), std::string::npos) << "names the two games: " << lastToast();
    ASSERT_TRUE(tap("PageButton4"));
    EXPECT_NE(lastToast().find('5'), std::string::npos) << lastToast();

    // Swipes either way snap back to the world page.
    drag("PageScroll", {400, 0}, 4);
    // Read straight after the swipe: the page index must not change even for a moment, whereas the
    // scroll position needs the second below to settle.
    EXPECT_EQ(panel->currentPageIndex(), 2);
    drag("PageScroll", {-400, 0}, 4);
    stepSeconds(1);
    EXPECT_EQ(panel->currentPageIndex(), 2);
    // The position runs from 0 to 1 over five pages, so page 2 rests at 2 / 4 = 0.5.
    EXPECT_NEAR(panel->scrollView->horizontalNormalizedPosition(), 0.5f, 0.01f);
    panel->goToPage(2);
    // The count is still the one event of the opening, so the taps on locked pages and the two
    // swipes raised nothing either.
    EXPECT_EQ(hud.kinds.size(), 1u) << "the page in front raises nothing";
}

TEST_F(LobbyShell, TurningPagesFocusesTheirButtonsAndHidesTheOldPageLater) {
    setProgress(6, 5);
    HudLog hud;
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tap("PageButton4"));
    EXPECT_EQ(panel->currentPageIndex(), 4);
    EXPECT_TRUE(pageActive(2)) << "the page left waits half a second";
    // Just past the half second for which the page left stays active.
    stepSeconds(0.6);
    EXPECT_FALSE(pageActive(2));
    EXPECT_TRUE(pageActive(4));
    EXPECT_TRUE(panel->scrollBarItems[4]->fx->activeSelf());
    EXPECT_FALSE(panel->scrollBarItems[2]->fx->activeSelf());
    EXPECT_NEAR(panel->scrollBarItems[4]->scaler->localScale().x, LobbyPageScrollbarItem::kFocusedScale, 1e-3f);
    // Back before the hide is due: the pending hide is cancelled.
    ASSERT_TRUE(tap("PageButton1"));
    // Page 4 was left a moment ago and its hide is still pending. The full second that follows
    // outlasts the delay, so a hide left running would switch off the page now in front.
    ASSERT_TRUE(tap("PageButton4"));
    stepSeconds(1);
    EXPECT_TRUE(pageActive(4));
    // One entry for the opening and one for each of the three turns, 4, 1 and 4 again; cancelling
    // the hide adds none.
    EXPECT_EQ(hud.kinds, (std::vector<LobbyHud>{LobbyHud::Battle, LobbyHud::Talent, LobbyHud::Hero, LobbyHud::Talent}));
    for (LobbyPageScrollbarItem* item : panel->scrollBarItems)
        EXPECT_FLOAT_EQ(item->rectTransform->sizeDelta().x, 216) << "without the extended bar every button keeps its slot";
}

// The counters stand below the lobby and reach it only through the bus; the panel hears them even while
// it is hidden behind another window.
TEST_F(LobbyShell, TheCoinAndDiamondCountersTurnToTheShopPage) {
    setProgress(6, 5);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    // Both counters are created without a parent, outside the lobby's own objects, so nothing but
    // the event bus links them to the panel.
    engine::GameObject* coins = engine::GameObject::createUi("CoinCounter");
    engine::GameObject* diamonds = engine::GameObject::createUi("DiamondCounter");
    // The order of the rows matters: the first adds the coin component that the third fetches
    // again with getComponent.
    const struct {
        const char* counter;
        std::function<void()> tapCounter;
        bool panelActive;
    } rows[] = {
        {"coin", [coins] { coins->addComponent<UiResourceCoin>()->onClick(); }, true},
        {"diamond", [diamonds] { diamonds->addComponent<UiResourceDiamond>()->onClick(); }, true},
        {"coin, lobby hidden", [coins] { coins->getComponent<UiResourceCoin>()->onClick(); }, false},
    };
    for (const auto& row : rows) {
        // Each row starts from the hero page, so arriving at the shop can only be the work of the
        // counter.
        panel->goToPage(LobbyMainPanel::PAGE_HERO_INDEX);
        stepSeconds(1);
        ASSERT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_HERO_INDEX) << row.counter;
        // With the panel switched off the event must still reach it. No frame is stepped between
        // the click and the check, so the page has to change within the click itself. The panel is
        // switched on again afterwards for the next row.
        panel->gameObject()->setActive(row.panelActive);
        row.tapCounter();
        EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX) << row.counter;
        panel->gameObject()->setActive(true);
        stepSeconds(1);
    }
}

TEST_F(LobbyShell, ADragOntoALockedPageEndsOnTheNearestOpenPageThatWay) {
    setProgress(2, 0);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    // The drag goes left from page 2. Page 1 is locked, so the search carries on the same way and
    // stops at page 0, the shop.
    panel->EndDragItem(1);  // the hero page is still locked
    EXPECT_EQ(panel->currentPageIndex(), 0);
    panel->goToPage(2);
    // With this progress pages 3 and 4 are both locked, so the drag falls back to page 2, where it
    // began.
    panel->EndDragItem(3);  // nothing open to the right
    EXPECT_EQ(panel->currentPageIndex(), 2);
    stepSeconds(1);
    EXPECT_NEAR(panel->scrollView->horizontalNormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(LobbyShell, TheTalentPageOpensOnItsRelicList) {
    setProgress(3, 2);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    panel->goToPage(LobbyMainPanel::PAGE_RELIC_INDEX);
    stepSeconds(1);
    EXPECT_TRUE(find("PanelListRelic") != nullptr);
    // The fixture's find passes over hidden objects, as the last check of this test shows, so the
    // hidden talent panel is reached through its parent's transform instead.
    engine::GameObject* talents = panel->pageViews[3]->gameObject()->transform()->find("PanelListTalent")->gameObject();
    EXPECT_FALSE(talents->activeSelf());
    ASSERT_TRUE(tap("TabTalents"));
    EXPECT_TRUE(talents->activeSelf());
    EXPECT_EQ(find("PanelListRelic"), nullptr);
}

TEST_F(LobbyShell, TheHeroPageListsEveryHeroAndItsTabsSwapTheSubPage) {
    setProgress(2, 1);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    panel->goToPage(LobbyMainPanel::PAGE_HERO_INDEX);
    stepSeconds(1);
    PageHeroSubHero* sub = PageHeroSubHero::instance();
    ASSERT_NE(sub, nullptr);
    // One entry for each hero asset, whether or not the player owns the hero.
    EXPECT_EQ(sub->listLobbyHero.size(), PersistenceAsset::instance().listHero.size());
    // An owned hero's entry shows its card progress, one not owned its lock.
    int owned = 0;
    for (const auto& entry : sub->listLobbyHero) {
        ASSERT_NE(entry->sliderLevel, nullptr);
        const bool isOwned = HeroHelper::heroLevels().isOwned(entry->heroAsset()->id);
        // The flag counts as 0 or 1. The total is checked after the loop, so that the owned case
        // is known to have been met at least once.
        owned += isOwned;
        EXPECT_EQ(entry->sliderLevel->gameObject()->activeSelf(), isOwned) << entry->heroAsset()->id;
        EXPECT_EQ(entry->markerLocked->activeSelf(), !isOwned) << entry->heroAsset()->id;
    }
    EXPECT_GT(owned, 0);
    // Nothing has been tapped on the page yet, so it must have chosen a hero and built its figure
    // by itself.
    ASSERT_NE(sub->selectedHero->heroAsset(), nullptr);
    EXPECT_GT(sub->figureHolder->childCount(), 0);
    ASSERT_TRUE(tap("TabFormation"));
    EXPECT_FALSE(sub->gameObject()->activeSelf());
    ASSERT_TRUE(tap("TabHeroes"));
    EXPECT_TRUE(sub->gameObject()->activeSelf());
}

TEST_F(LobbyShell, CurrencyCountersTurnToTheShopOnceItIsOpen) {
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tap("CounterGold"));
    EXPECT_EQ(panel->currentPageIndex(), 2) << "the shop is still locked";
    setProgress(2, 0);
    // The progress rose while the lobby was open, and the lock is judged at the time of the press,
    // so no reopening is needed. This calls the button directly; the tap further down goes through
    // the input path.
    find("CounterDiamond")->getComponent<engine::Button>()->press();
    EXPECT_EQ(panel->currentPageIndex(), 0) << "press";
    panel->goToPage(2);
    stepSeconds(1);
    ASSERT_TRUE(tap("CounterDiamond"));
    EXPECT_EQ(panel->currentPageIndex(), 0);
}

TEST_F(LobbyShell, SourceRowsOpenTheirPlaceAndTurnToTheirPage) {
    setProgress(6, 5);
    panel = openLobby();
    ASSERT_NE(panel, nullptr);
    auto* row = engine::GameObject::create("Source")->addComponent<ILvSource>();
    // Where a row should turn the page, its from and page differ, so a missing turn is noticed.
    // None and the two values outside the enum have them equal: the click must leave the page
    // alone and open no window.
    const struct {
        SourceGotoType type;
        int from, page;
        const char* window;  // the window the row opens, or null
    } rows[] = {
        {SourceGotoType::ReserveStoneShop, 2, 0, nullptr},
        {SourceGotoType::SummonTicketPlayStage, 0, 2, nullptr},
        {SourceGotoType::RelicKeyDungeon, 2, 4, "PopupDungeonDarkMaze"},
        {SourceGotoType::SummonTicketDungeon, 1, 4, "PopupDungeonBossHunt"},
        {SourceGotoType::None, 3, 3, nullptr},
        {static_cast<SourceGotoType>(9), 1, 1, nullptr},
        {static_cast<SourceGotoType>(-1), 0, 0, nullptr},
        {SourceGotoType::RelicKeyDailyLogin, 4, 2, "PopupDailyReward"},
    };
    // Gives the name of the first of the three windows that is showing, or an empty string.
    // Looking for all three also catches a row that opens the wrong one.
    const auto openWindow = [] {
        for (const char* name : {"PopupDungeonDarkMaze", "PopupDungeonBossHunt", "PopupDailyReward"})
            if (engine::GameObject* go = engine::GameObject::find(name); go && go->activeInHierarchy()) return std::string(name);
        return std::string();
    };
    for (const auto& r : rows) {
        const std::string name = std::to_string(static_cast<int>(r.type));
        panel->goToPage(r.from);
        stepSeconds(1.5);
        row->setData(r.type, nullptr);
        row->onClick();
        EXPECT_EQ(panel->currentPageIndex(), r.page) << name;
        step(2);
        EXPECT_EQ(openWindow(), r.window ? r.window : "") << name;
        // The window is closed and given time to go, or openWindow would still find it in the next
        // row.
        if (engine::GameObject* go = r.window ? engine::GameObject::find(r.window) : nullptr) go->getComponent<Popup>()->Close();
        stepSeconds(1.5);
    }
}

TEST_F(LobbyShell, TheResourceHolderHasAPictureForEveryGradeAndProfession) {
    // The holder is looked up through its instance once the lobby scene is loaded.
    openLobby();
    LobbyResourceHolder* holder = LobbyResourceHolder::instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->iconEquipmentAdvancementStone);
    EXPECT_EQ(holder->listEventAttendanceAsset.size(), PersistenceAsset::instance().listEventAttendance.size());
    EXPECT_EQ(holder->mapIconEquipmentEnhancementStone.size(), 5u);
    for (const auto* grades : {&holder->mapGradeFrameItemPack, &holder->mapSpritePedestalGrade, &holder->mapSpriteBgGrade}) {
        // The size is asserted first because the loop below would pass on an empty map without
        // checking a single picture.
        ASSERT_EQ(grades->size(), 4u);
        for (const auto& [grade, sprite] : *grades) EXPECT_TRUE(sprite) << enumName(grade);
    }
}

// The row above the pages: the profile, the collections' bar with its toggle and the settings, clear of one
// another and above every page's title.
TEST_F(LobbyShell, TheTopRowsPiecesSitSideBySideAboveThePageTitles) {
    LobbyMainPanel* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    struct Box {
        std::string name;
        float left, bottom, right, top;
    };
    auto boxOf = [](engine::GameObject* go) {
        engine::Vector3 c[4];
        // Corners 0 and 2 are opposite: the lower left and the upper right. Together they give the
        // four sides of the box.
        go->rectTransform()->getWorldCorners(c);
        return Box{go->name(), c[0].x, c[0].y, c[2].x, c[2].y};
    };
    std::vector<Box> row;
    for (const char* name : {"UiUserProfile", "LayoutButton", "ButtonSlideBar", "ButtonSetting"}) {
        engine::GameObject* go = engine::GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_TRUE(go->activeInHierarchy()) << name;
        row.push_back(boxOf(go));
    }
    // Starting j after i compares each pair once: four pieces make six pairs.
    for (std::size_t i = 0; i < row.size(); ++i)
        for (std::size_t j = i + 1; j < row.size(); ++j) {
            const Box& a = row[i];
            const Box& b = row[j];
            // Two boxes overlap when their ranges cross on both axes. The comparisons are strict,
            // so touching edges are allowed: with a from 0 to 100 and b from 100 to 200, b.left <
            // a.right is false.
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top) << a.name << " over " << b.name;
        }
    // The lowest bottom edge in the row is the limit that the top of each title must stay under.
    float rowBottom = row.front().bottom;
    for (const Box& b : row) rowBottom = std::min(rowBottom, b.bottom);
    int titles = 0;
    for (LobbyPageView* page : lobby->pageViews) {
        engine::Transform* title = page->transform()->find("Title");
        // A page may have no title and is then skipped; the count checked after the loop makes
        // sure that at least one was measured.
        if (!title) continue;
        ++titles;
        EXPECT_LE(boxOf(title->gameObject()).top, rowBottom) << page->gameObject()->name();
    }
    EXPECT_GT(titles, 0);
    // Nothing lies over the settings button: a tap on it opens the settings.
    ASSERT_TRUE(tap("ButtonSetting"));
    stepSeconds(0.5);
    engine::GameObject* settings = find("PopupSetting");
    EXPECT_TRUE(settings && settings->activeInHierarchy());
}

TEST_F(LobbyShell, TheProfileShowsTheNameAndLevelAndFollowsARename) {
    ASSERT_NE(openLobby(), nullptr);
    // The profile fills in its texts after a delay of its own, so the test waits just past it.
    stepSeconds(UiUserProfile::kFirstUpdateSeconds + 0.1);
    UiUserProfile* profile = UiUserProfile::instance();
    ASSERT_NE(profile, nullptr);
    const UserAccount* user = UserAccount::mainUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(profile->textName->text(), user->userName);
    EXPECT_EQ(profile->textLevel->text(), std::to_string(PlayerLevelCurve::xpToLevelRounded(user->experience)));
    UserAccount::saveUsername("Renamed");
    // The profile refreshes on this event; the frame after it lets the new name reach the text.
    EventManager::TriggerEvent(UsernameUpdatedEvent{});
    step();
    EXPECT_EQ(profile->textName->text(), "Renamed");
    // The experience is added to what the user already has, so the expected level is worked out
    // from the user's total and not taken to be 3. The same rename event makes the profile read
    // the level and the slider again.
    UserAccount::addXp(PlayerLevelCurve::getXpOfLevel(3));
    EventManager::TriggerEvent(UsernameUpdatedEvent{});
    step();
    EXPECT_EQ(profile->textLevel->text(), std::to_string(PlayerLevelCurve::xpToLevelRounded(user->experience)));
    EXPECT_FLOAT_EQ(profile->sliderLevel->value(), UiUserProfile::progressOf(user->experience));
}

}  // namespace
}  // namespace game
