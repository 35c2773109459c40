#include "src/shop/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/utils/CommonUtils.h"

namespace game {
namespace {
engine::Ref<AdManager>& registered() {
    static engine::Ref<AdManager> ref;
    return ref;
}
}  // namespace

AdManager* AdManager::instance() {
    engine::Ref<AdManager>& ref = registered();
    if (!ref) {
        engine::GameObject* object = engine::GameObject::create("AdManager");
        engine::Object::dontDestroyOnLoad(object);
        ref = object->addComponent<AdManager>();
    }
    return ref.get();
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

}  // namespace game
