#pragma once
// A run with the wheels' windows registered and an ad network whose answer the test sets.
#include <string>

#include "engine/core/GameObject.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/scenes/SceneKit.h"
#include "src/shop/ads/AdManager.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {

enum class AdAnswer { NoneReady, Refused, Rewarded };

class WheelFixture : public BoardFixture {
protected:
    // The account owns its starting heroes, so that the hero slices have offers.
    void startWheels() {
        HeroHelper::instance().init();
        startAndSettle();
        scenekit::registerWheelTemplates();
    }
    void setAds(AdAnswer answer) {
        if (answer == AdAnswer::NoneReady) {
            AdManager::instance()->setRewardedAdPlayer({});
            return;
        }
        AdManager::instance()->setRewardedAdPlayer([this, answer](const std::string& itemId, std::function<void(bool)> onResult) {
            adsAsked.push_back(itemId);
            onResult(answer == AdAnswer::Rewarded);
        });
    }
    template <class T>
    T* findPopup(std::string_view name) {
        engine::GameObject* go = find(name);
        return go && go->activeInHierarchy() ? go->getComponent<T>() : nullptr;
    }

    std::vector<std::string> adsAsked;
};

}  // namespace game::testing
