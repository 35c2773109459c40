#pragma once
// A run with the wheels' windows registered and an ad network whose answer the test sets.
#include <string>

#include "engine/core/GameObject.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/scenes/SceneKit.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/ads/AdNetworkAdapter.h"
#include "src/shop/ads/AdNetworkTypes.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {

enum class AdAnswer { NoneReady, Refused, Rewarded };

// A rewarded-ad network whose every ad ends as the test says: never ready, closed early, or watched through.
class ScriptedRewardedAdapter : public AdNetworkAdapter {
public:
    ScriptedRewardedAdapter(AdAnswer answer, std::vector<std::string>& asked) : answer_(answer), asked_(asked) {}
    bool isRewardedReady() override { return answer_ != AdAnswer::NoneReady; }
    void showRewarded() override {
        asked_.push_back("rewarded");
        if (!rewardedCallback) return;
        rewardedCallback(AdCallbackResult::ShowSucceeded, "");
        if (answer_ == AdAnswer::Rewarded) rewardedCallback(AdCallbackResult::Rewarded, "");
        rewardedCallback(AdCallbackResult::Closed, "");
    }

private:
    AdAnswer answer_;
    std::vector<std::string>& asked_;
};

class WheelFixture : public BoardFixture {
protected:
    // The account owns its starting heroes, so that the hero slices have offers.
    void startWheels() {
        HeroHelper::instance().init();
        startAndSettle();
        scenekit::registerWheelTemplates();
    }
    void setAds(AdAnswer answer) { AdManager::instance()->setRewardedAdapter(std::make_shared<ScriptedRewardedAdapter>(answer, adsAsked)); }
    template <class T>
    T* findPopup(std::string_view name) {
        engine::GameObject* go = find(name);
        return go && go->activeInHierarchy() ? go->getComponent<T>() : nullptr;
    }

    std::vector<std::string> adsAsked;
};

}  // namespace game::testing
