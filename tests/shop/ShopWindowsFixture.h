/*
 * Brings up scenes, the global canvas and a store object with its granting, then lets tests find
 * windows by object name and work them through their own buttons. Rewarded ads are answered inside
 * the very call that shows them, while windows and purchases need frames stepped before their
 * effect can be checked. The clock, the ad manager, the toast history and the data modules are
 * reached through static calls, so a test and the code it exercises share them.
 */
#pragma once
// The shop's windows over the global canvas, with the store and the granting running, on a set clock;
// rewarded ads answered as the test says.
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/ads/AdNetworkAdapter.h"
#include "src/shop/offers/PopupShop.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/offers/IapMeta.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"
#include "tests/data/DataFixture.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {

// Every rewarded ad is watched through, or closed early.
class AnsweringAds : public AdNetworkAdapter {
public:
    explicit AnsweringAds(bool watched) : watched_(watched) {}
    bool isRewardedReady() override { return true; }
    void showRewarded() override {
        if (!rewardedCallback) return;
        rewardedCallback(AdCallbackResult::ShowSucceeded, "");
        // Closed comes last in both cases: a watched ad gives ShowSucceeded, Rewarded, Closed, one
        // closed early gives ShowSucceeded, Closed. The middle result is the sole difference a
        // listener can go by.
        if (watched_) rewardedCallback(AdCallbackResult::Rewarded, "");
        rewardedCallback(AdCallbackResult::Closed, "");
    }

private:
    bool watched_;
};

// The windows' world over data modules already started: the battle pass, the scenes, the global canvas
// and the store with its granting.
class ShopCanvasFixture : public ShopFixture {
protected:
    void startShopWindows() {
        BattlePassHelper::init();
        registerScenes();
        scenekit::buildCanvasGlobal();
        // Both components are on the object before startShop runs, so the client and the granting
        // are in place when the shop starts.
        auto* store = engine::GameObject::create("Store");
        store->addComponent<CpsIap>();
        store->addComponent<IapMeta>();
        startShop();
        step(4);
    }
};

class ShopWindows : public ShopCanvasFixture {
protected:
    ShopWindows() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        datatest::startModules();
        startShopWindows();
        // Drops toasts raised during start-up, so toasted answers for what the test itself caused.
        Toast::clearRecent();
        setNow(2026, 3, 10);
    }
    static void setNow(int y, int mo, int d, int h = 10) { engine::Clock::setNow(engine::DateTime(y, mo, d, h)); }
    static void answerAds(bool watched) { AdManager::instance()->setRewardedAdapter(std::make_shared<AnsweringAds>(watched)); }
    // Null covers a window that was not found, is destroyed, or is hidden itself or through a
    // parent, so one call serves to check both presence and absence.
    static engine::GameObject* live(const std::string& name) {
        engine::GameObject* go = engine::GameObject::find(name);
        return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
    }
    bool shown(const std::string& owner, const std::string& path) {
        engine::GameObject* go = live(owner);
        engine::Transform* at = go ? go->transform()->find(path) : nullptr;
        return at && at->gameObject()->activeInHierarchy();
    }
    // Taps as a player could: a missing, hidden or disabled button gives false and nothing is
    // pressed. The second stepped afterwards lets the effect arrive before the caller looks.
    bool press(const std::string& owner, const std::string& path) {
        engine::GameObject* go = live(owner);
        engine::Transform* at = go ? go->transform()->find(path) : nullptr;
        engine::Button* button = at ? at->gameObject()->getComponent<engine::Button>() : nullptr;
        if (!button || !button->interactable() || !button->gameObject()->activeInHierarchy()) return false;
        button->press();
        stepSeconds(1);
        return true;
    }
    // Closing one window may leave another of the same name, so the search is repeated. The limit
    // of four ends the loop even if a window stays open.
    void closeAll(const char* name) {
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* go = live(name);
            if (!go) break;
            go->getComponent<Popup>()->Close();
            stepSeconds(1);
        }
    }
    static bool toasted(const char* key) {
        for (const auto& toast : Toast::recent())
            if (toast.text == engine::Texts::get(key)) return true;
        return false;
    }
    // Null means the shop was not live after three frames, so callers assert on the result before
    // using it.
    PopupShop* openShop() {
        CanvasGlobal::instance()->showPopup<PopupShop>();
        step(3);
        engine::GameObject* go = live("PopupShop");
        return go ? go->getComponent<PopupShop>() : nullptr;
    }
};

}  // namespace game::testing
