#include "src/shop/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/core/utils/CommonUtils.h"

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

bool AdManager::showRewardedVideo(const std::string& itemId, std::function<void(bool rewarded)> onResult) {
    if (!rewardedAdPlayer_) return false;
    rewardedAdPlayer_(itemId, std::move(onResult));
    return true;
}

void AdManager::initializeAds() {
    if (initialized_) return;
    initialized_ = true;
}

}  // namespace game
