#include "src/shop/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/core/utils/CommonUtils.h"
#include "src/startup/InitScript.h"

namespace game {
AdManager* AdManager::instance() {
    if (AdManager* manager = SingletonSlot<AdManager>::instance()) return manager;
    engine::GameObject* object = engine::GameObject::create("AdManager");
    engine::Object::dontDestroyOnLoad(object);
    auto* made = object->addComponent<AdManager>();
    SingletonSlot<AdManager>::claim(made, SingletonRule::FirstWins);
    return made;
}

void AdManager::startupInit() {
    engine::Ref<AdManager> self(this);
    CommonUtils::scheduledCallback(kStartupDelaySeconds, [self] {
        if (AdManager* manager = self.get()) manager->initializeAds();
    });
}

void AdManager::initializeAds() {
    if (initialized_) return;
    initialized_ = true;
}

bool AdManager::isRewardedAdReady() const {
    const InitScript* init = InitScript::instance();
    return init && init->skipAllAds;
}

void AdManager::showRewardedVideo(std::function<void(bool)> callback) {
    if (!isRewardedAdReady()) return;
    CommonUtils::scheduledCallback(0, [callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

}  // namespace game
