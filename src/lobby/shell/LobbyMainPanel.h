#pragma once
// The lobby's paged screen: five pages side by side, one page bar along the bottom, the world page in front
// at first. A locked page cannot be entered: its button shows what unlocks it, a drag onto it ends on the
// nearest open page that way or snaps back. Turning a page picks the music group and tells the HUD which
// kind of page is in front. One panel per lobby scene, reached through instance().
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/events/UpwardRequests.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/audio/MusicPlayer.h"
#include "src/ui/popups/BackPressListener.h"
#include "src/ui/scrolling/ScrollRectBase.h"

namespace game {

class LobbyPageView;
class LobbyPageScrollbarItem;

// Which lobby music a page turn starts; the other two pause. None leaves the music as it is.
enum class LobbyMusicGroup { None, Battle, Relic, Research };

class LobbyMainPanel : public SingletonBehaviour<LobbyMainPanel>,
                       public BackPressListener,
                       public IEventListener<CheckNotificationEvent>,
                       public IEventListener<OnProductPackageRewarded>,
                       public IEventListener<OpenShopPageRequest> {
public:
    static constexpr int PAGE_SHOP_INDEX = 0;
    static constexpr int PAGE_HERO_INDEX = 1;
    static constexpr int PAGE_WORLD_INDEX = 2;
    static constexpr int PAGE_RELIC_INDEX = 3;
    static constexpr int PAGE_DUNGEON_INDEX = 4;
    static constexpr float DESIGN_WIDTH = 1080.0f;
    static constexpr float DESIGN_HEIGHT = 1920.0f;
    static constexpr float BGM_FADE_DURATION = 0.5f;
    static constexpr float kGuideSeconds = 1.5f;
    static constexpr float kHideDelay = 0.5f;

    ScrollRectBase* scrollView = nullptr;
    engine::RectTransform* cellMatch = nullptr;
    engine::RectTransform* scrollBarHand = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    bool extendScrollbarMainPage = false;
    float scrollbarHandPadding = 0;
    std::vector<LobbyPageView*> pageViews;
    std::vector<LobbyPageScrollbarItem*> scrollBarItems;
    MusicPlayer* bgmRelic = nullptr;
    MusicPlayer* bgmBattle = nullptr;
    MusicPlayer* bgmResearch = nullptr;
    int pageCount = 0;
    bool isInitialized = false;

    float pageButtonWidth() const { return pageButtonWidth_; }
    int currentPageIndex() const { return currentPageIndex_; }

    // Unlock rules by the player's progress; pages without a rule are always open.
    static bool checkPageUnlocked(int page);
    // The sentence the locked page's button shows.
    static std::string lockedPageGuide(int page);
    static LobbyHud hudOfPage(int page);
    static LobbyMusicGroup musicGroupOfTurn(int from, int to);

    // Nothing for the page in front or a locked page, whoever asks.
    void goToPage(int nextPage);
    void showLockedPageGuide(int page);
    // The page a drag settled on.
    void EndDragItem(int page);
    void onScrollValueChanged(engine::Vector2 position);

    bool onBackPress() override { return false; }
    void OnEvent(CheckNotificationEvent) override { refreshNotifications(); }
    void OnEvent(OnProductPackageRewarded) override { refreshNotifications(); }
    // Heard from waking on, active or not, and only by the registered panel, as instance() would reach it.
    void OnEvent(OpenShopPageRequest) override {
        if (instance() == this) goToPage(PAGE_SHOP_INDEX);
    }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Routine init(LobbyMainPanel* self);
    static engine::Routine refreshNextFrame(LobbyMainPanel* self);
    void switchBgmByPage(int from, int to);
    void refreshNotifications();

    float pageButtonWidth_ = DESIGN_WIDTH;
    int currentPageIndex_ = 0;
};

}  // namespace game
