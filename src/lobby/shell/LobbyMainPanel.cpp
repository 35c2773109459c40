/*
 * Drives the lobby's row of pages, along with the scroll bar, music and HUD that follow the page
 * on show. awake() sizes the bar and wires the scroll view; start() runs init(), which prepares
 * the pages one by one and then goes to the world page. Presses on the bar and finished drags both
 * lead to goToPage(), which checks range and lock before it changes currentPageIndex_. Scrolling
 * by itself just moves the bar's hand and tells the current page how far away it is.
 */
#include "src/lobby/shell/LobbyMainPanel.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/board/run/GameHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/shell/LobbyPageScrollbarItem.h"
#include "src/lobby/shell/LobbyPageView.h"
#include "src/ui/popups/BackPressHandler.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/NotificationNode.h"

namespace game {
namespace {

// The progress a locked page asks for: completed games for the shop, stages cleared for the others.
struct PageRule {
    int page;
    bool byGames;
    int needed;
};
constexpr PageRule kPageRules[] = {{LobbyMainPanel::PAGE_SHOP_INDEX, true, 2},
                                   {LobbyMainPanel::PAGE_HERO_INDEX, false, 1},
                                   {LobbyMainPanel::PAGE_RELIC_INDEX, false, 2},
                                   {LobbyMainPanel::PAGE_DUNGEON_INDEX, false, 5}};

// Null means that the page has no rule; such a page, the world page among them, counts as
// unlocked.
const PageRule* ruleOf(int page) {
    for (const PageRule& rule : kPageRules)
        if (rule.page == page) return &rule;
    return nullptr;
}

std::string formatUnlockRequirement(int n) { return CommonUtils::FormatString(engine::Texts::get("lobby.shell.requirement"), n); }

}  // namespace

// The shop's rule of 2 tests for more than 1 completed game, so the second game opens it. The
// relic page's rule of 2 needs a reached number of at least 3.
bool LobbyMainPanel::checkPageUnlocked(int page) {
    const PageRule* rule = ruleOf(page);
    if (!rule) return true;
    // Reaching stage n + 1 means n stages cleared; the shop opens after the needed number of games.
    return rule->byGames ? StageHelper::getCompleteGameCount() > rule->needed - 1 : StageHelper::reachedNumber() > rule->needed;
}

std::string LobbyMainPanel::lockedPageGuide(int page) {
    const PageRule* rule = ruleOf(page);
    if (!rule) return engine::Texts::get("lobby.shell.locked");
    const char* sentence = rule->byGames ? "lobby.shell.guideGames" : "lobby.shell.guideStages";
    // Formats twice: the number goes into the requirement text, and that text into the sentence.
    return CommonUtils::FormatString(engine::Texts::get(sentence), formatUnlockRequirement(rule->needed));
}

// The names of pages and HUDs do not match one to one: the relic page uses Challenge and the
// dungeon page Talent. The world page and unknown indices fall to Battle.
LobbyHud LobbyMainPanel::hudOfPage(int page) {
    switch (page) {
        case PAGE_SHOP_INDEX: return LobbyHud::Shop;
        case PAGE_HERO_INDEX: return LobbyHud::Hero;
        case PAGE_RELIC_INDEX: return LobbyHud::Challenge;
        case PAGE_DUNGEON_INDEX: return LobbyHud::Talent;
        default: return LobbyHud::Battle;
    }
}

// Relies on the page order, with hero before world and world before relic. World to relic gives
// Research, world to hero gives Relic, and arriving at world from elsewhere gives Battle. A turn
// that stays on one side of the world page gives None.
LobbyMusicGroup LobbyMainPanel::musicGroupOfTurn(int from, int to) {
    if (to == PAGE_WORLD_INDEX && from != PAGE_WORLD_INDEX) return LobbyMusicGroup::Battle;
    if (from <= PAGE_WORLD_INDEX && to >= PAGE_RELIC_INDEX) return LobbyMusicGroup::Research;
    if (from >= PAGE_WORLD_INDEX && to <= PAGE_HERO_INDEX) return LobbyMusicGroup::Relic;
    return LobbyMusicGroup::None;
}

void LobbyMainPanel::awake() {
    SingletonBehaviour<LobbyMainPanel>::awake();
    EventManager::AddListener<OpenShopPageRequest>(this);
    pageCount = static_cast<int>(pageViews.size());
    // The extended main page counts as two slots: five pages make six slots, and the hand is two
    // slots wide plus its padding on both sides.
    const int slots = pageCount + (extendScrollbarMainPage ? 1 : 0);
    pageButtonWidth_ = slots > 0 ? DESIGN_WIDTH / static_cast<float>(slots) : DESIGN_WIDTH;
    if (scrollBarHand)
        scrollBarHand->setSizeDelta({scrollbarHandPadding * 2 + pageButtonWidth_ * (extendScrollbarMainPage ? 2.0f : 1.0f),
                                     scrollBarHand->sizeDelta().y});
    if (scrollView) {
        scrollView->SetWhole(cellMatch, pageCount);
        engine::Ref<LobbyMainPanel> self(this);
        scrollView->ValueChanged = [self](engine::Vector2 v) {
            if (LobbyMainPanel* panel = self.get()) panel->onScrollValueChanged(v);
        };
        scrollView->EndDragItem = [self](int page) {
            if (LobbyMainPanel* panel = self.get()) panel->EndDragItem(page);
        };
    }
    GameHelper::setTimeScale(1);
    // Starts silent and raises the overall volume to 1, so the lobby fades in whichever music
    // plays.
    engine::AudioListener::setVolume(0);
    engine::Tweens::to([] { return engine::AudioListener::volume(); }, [](float v) { engine::AudioListener::setVolume(v); }, 1.0f,
                       BGM_FADE_DURATION)
        .setLink(gameObject());
}

void LobbyMainPanel::start() { startRoutine(init(this)); }

void LobbyMainPanel::onEnable() {
    BackPressHandler::addListener(this);
    EventManager::AddListener<OnProductPackageRewarded>(this);
    EventManager::AddListener<CheckNotificationEvent>(this);
    // Until init() has finished this refresh does nothing; init() then makes one of its own.
    startRoutine(refreshNextFrame(this));
}

void LobbyMainPanel::onDisable() {
    BackPressHandler::removeListener(this);
    EventManager::RemoveListener<OnProductPackageRewarded>(this);
    EventManager::RemoveListener<CheckNotificationEvent>(this);
}

engine::Routine LobbyMainPanel::init(LobbyMainPanel* self) {
    co_await engine::nextFrame();
    engine::Ref<LobbyMainPanel> ref(self);
    auto checker = [](int page) { return checkPageUnlocked(page); };
    for (int i = 0; i < self->pageCount; ++i) {
        // The bar may have fewer items than there are pages, or empty places; such a page is still
        // initialized below.
        if (i < static_cast<int>(self->scrollBarItems.size()) && self->scrollBarItems[static_cast<std::size_t>(i)]) {
            LobbyPageScrollbarItem* item = self->scrollBarItems[static_cast<std::size_t>(i)];
            item->init(i, checker, [ref](int page) {
                if (LobbyMainPanel* panel = ref.get()) panel->showLockedPageGuide(page);
            });
            item->AddButtonClick([ref](int page) {
                if (LobbyMainPanel* panel = ref.get()) panel->goToPage(page);
            });
        }
        // Each page finishes its own init before the next one begins.
        co_await self->pageViews[static_cast<std::size_t>(i)]->init(i, checker);
    }
    // Must be set before refreshNotifications(), which returns at once while it is false.
    self->isInitialized = true;
    self->goToPage(PAGE_WORLD_INDEX);
    self->refreshNotifications();
    if (self->bgmBattle) self->bgmBattle->playClip(1.0f);
}

engine::Routine LobbyMainPanel::refreshNextFrame(LobbyMainPanel* self) {
    co_await engine::nextFrame();
    self->refreshNotifications();
}

void LobbyMainPanel::showLockedPageGuide(int page) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(lockedPageGuide(page), kGuideSeconds);
}

void LobbyMainPanel::goToPage(int nextPage) {
    // Refuses silently; the guide for a locked page comes from the bar item's own callback. The
    // range check also protects the indexing of pageViews below.
    if (nextPage == currentPageIndex_ || nextPage < 0 || nextPage >= pageCount || !checkPageUnlocked(nextPage)) return;
    const int current = currentPageIndex_;
    switchBgmByPage(current, nextPage);
    if (scrollView) scrollView->SetPage(nextPage, true, {});
    pageViews[static_cast<std::size_t>(current)]->hide(kHideDelay);
    pageViews[static_cast<std::size_t>(nextPage)]->show();
    auto item = [this](int i) {
        return i < static_cast<int>(scrollBarItems.size()) ? scrollBarItems[static_cast<std::size_t>(i)] : nullptr;
    };
    if (LobbyPageScrollbarItem* from = item(current)) from->unfocus();
    if (LobbyPageScrollbarItem* to = item(nextPage)) to->focus();
    // Walks from the old page towards the new one without reaching it: from 1 to 4 it realigns
    // items 1, 2 and 3, from 4 to 1 items 4, 3 and 2.
    const int step = nextPage > current ? 1 : -1;
    for (int i = current; i != nextPage; i += step)
        if (LobbyPageScrollbarItem* between = item(i)) between->reAlignOnMainPageChanged(nextPage);
    // Changes only after the steps above have used the old index, and before the HUD event, so
    // listeners meet the new page.
    currentPageIndex_ = nextPage;
    EventManager::TriggerEvent(UpdateLobbyHudEvent{hudOfPage(nextPage)});
}

void LobbyMainPanel::EndDragItem(int page) {
    if (checkPageUnlocked(page)) {
        // goToPage() ignores the current page, so a drag that ends where it began has to be
        // snapped back into place here.
        if (page == currentPageIndex_ && scrollView) scrollView->SetPage(page, true, {});
        goToPage(page);
        return;
    }
    const int current = currentPageIndex_;
    LobbyPageView* found = nullptr;
    for (LobbyPageView* view : pageViews) {
        // The product is positive only for pages on the same side of the current one as the drop.
        // From page 2, a drop on locked page 3 can thus go on to an unlocked page 4 but never back
        // to page 1. The choice of the nearest page relies on pageViews being in index order.
        if (!view->isPageUnlocked() || (page - current) * (view->pageIndex() - current) <= 0) continue;
        found = view;
        if (page >= current) break;  // the first one going right, the last one going left
    }
    if (found) {
        goToPage(found->pageIndex());
    } else if (scrollView) {
        // Nothing is unlocked in that direction, so the view returns to the page it came from.
        scrollView->SetPage(current, true, {});
    }
}

void LobbyMainPanel::onScrollValueChanged(engine::Vector2 v) {
    if (scrollBarHand) {
        // The index of the middle page, where the hand's position is 0. With five pages it is 2,
        // so a scroll of 0, 0.5 and 1 puts the hand at -2, 0 and 2 button widths.
        const float middle = static_cast<float>((pageCount + 1) / 2 - 1);
        const float x = pageButtonWidth_ * (v.x * static_cast<float>(pageCount - 1) - middle);
        scrollBarHand->setAnchoredPosition({x, scrollBarHand->anchoredPosition().y});
    }
    // The distance is measured in pages: with five pages and page 2 current, a scroll of 0.75
    // stands at page 3 and reports 1.
    if (currentPageIndex_ < static_cast<int>(pageViews.size()))
        pageViews[static_cast<std::size_t>(currentPageIndex_)]->onScrollAway(
            std::fabs(static_cast<float>(currentPageIndex_) - v.x * static_cast<float>(pageCount - 1)));
}

void LobbyMainPanel::switchBgmByPage(int from, int to) {
    const LobbyMusicGroup group = musicGroupOfTurn(from, to);
    // None leaves all three players alone, so the music carries on across the turn. Any other
    // group starts one player and pauses the other two over the same fade time.
    if (group == LobbyMusicGroup::None) return;
    auto set = [](MusicPlayer* player, bool plays) {
        if (!player) return;
        if (plays) player->playClip(BGM_FADE_DURATION);
        else player->pause(BGM_FADE_DURATION);
    };
    set(bgmBattle, group == LobbyMusicGroup::Battle);
    set(bgmRelic, group == LobbyMusicGroup::Relic);
    set(bgmResearch, group == LobbyMusicGroup::Research);
}

void LobbyMainPanel::refreshNotifications() {
    // Events and enabling can call this before the pages have been initialized.
    if (!isInitialized) return;
    for (LobbyPageView* view : pageViews)
        if (NotificationNode* node = view->gameObject()->getComponent<NotificationNode>()) node->refreshNotification();
}

}  // namespace game
