#include "src/ui/popups/CanvasGlobal.h"

#include <exception>

#include "engine/platform/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "src/data/DataEvents.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/ui/tutorial/TutorialDirector.h"

namespace game {

void CanvasGlobal::awake() {
    SingletonBehaviour<CanvasGlobal>::awake();
    if (instance() != this) return;
    if (engine::CanvasGroup* group = groupSceneTransition.get()) group->gameObject()->setActive(false);
    buyStaminaRequests_ = DataEvents::listen<BuyStaminaPopupRequest>([](const BuyStaminaPopupRequest&) {
        if (CanvasGlobal* global = instance()) global->showPopupBuyStamina();
    });
}

void CanvasGlobal::onDestroy() {
    if (buyStaminaRequests_) DataEvents::unlisten<BuyStaminaPopupRequest>(*buyStaminaRequests_);
    SingletonBehaviour<CanvasGlobal>::onDestroy();
}

std::string CanvasGlobal::templatePath(std::string_view id) { return engine::Resources::join(kPopupFolder, id); }

Popup* CanvasGlobal::cachedPopup(std::string_view key) const {
    auto found = GOCache.find(key);
    engine::GameObject* go = found == GOCache.end() ? nullptr : found->second.get();
    return go ? go->getComponent<Popup>() : nullptr;
}

namespace {
void reportWrongClass(const PopupKind& kind, std::string_view wanted) {
    engine::Debug::logError("CanvasGlobal: the popup \"" + kind.cacheKey + "\" is not a " + std::string(wanted));
}
}  // namespace

Popup* CanvasGlobal::obtain(const PopupKind& kind, engine::Transform* parent, bool (*isWanted)(Popup*),
                            std::string_view wanted) {
    if (Popup* cached = cachedPopup(kind.cacheKey)) {
        if (isWanted(cached)) return cached;
        reportWrongClass(kind, wanted);
        return nullptr;
    }
    std::shared_ptr<engine::Template> source = engine::Resources::load<engine::Template>(kind.templatePath);
    if (!source) {
        engine::Debug::logError("CanvasGlobal: no popup template at \"" + kind.templatePath + "\" (popup \"" +
                                kind.cacheKey + "\"): that window is not built");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::instantiate(*source, parent);
    Popup* popup = go ? go->getComponent<Popup>() : nullptr;
    if (!popup || !isWanted(popup)) {
        if (!popup) engine::Debug::logError("CanvasGlobal: the template at \"" + kind.templatePath + "\" holds no popup");
        else reportWrongClass(kind, wanted);
        if (go) engine::Object::destroy(go);
        return nullptr;
    }
    if (!popup->preventCaching) GOCache[kind.cacheKey] = go;
    return popup;
}

void CanvasGlobal::present(Popup& popup, engine::Transform* parent) {
    engine::GameObject* go = popup.gameObject();
    if (parent && go->transform()->parent() != parent) go->transform()->setParent(parent, true);
    go->setActive(true);
    popup.Open();
}

Popup* CanvasGlobal::showPopupNamed(std::string_view className) {
    const PopupKind kind{"game::" + std::string(className), templatePath(className)};
    engine::Transform* parent = canvasTransform.get();
    Popup* popup = obtain(kind, parent, [](Popup*) { return true; }, Popup::kCacheKey);
    if (popup) present(*popup, parent);
    return popup;
}

void CanvasGlobal::clearPopupCache(std::string_view id) {
    if (id.empty()) return;
    if (auto found = GOCache.find(id); found != GOCache.end()) GOCache.erase(found);
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
    if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(engine::GameObject* closingPopup) {
    CanvasLocal* local = CanvasLocal::instance();
    if (!local) return;
    for (const auto& [key, ref] : GOCache) {
        engine::GameObject* go = ref.get();
        if (go && go->activeSelf() && go != closingPopup) {
            local->setRaycastBlockerEnabled(true);
            return;
        }
    }
    local->setRaycastBlockerEnabled(false);
}

engine::Transform* CanvasGlobal::instanceTransform() {
    CanvasGlobal* global = instance();
    return global ? global->canvasTransform.get() : nullptr;
}

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
    if (Toast* view = toast.get()) view->show(message, lifeTime);
}

bool CanvasGlobal::loadOneTimeTutorial(const std::string& resourceName, float delay, engine::Transform* parent,
                                       std::function<void(TutorialDirector*)> onStart,
                                       std::function<void()> onEndedOrSkipped) {
    CanvasGlobal* global = instance();
    if (!global) {
        engine::Debug::logError("CanvasGlobal: no global canvas to show the tutorial \"" + resourceName + "\"");
        return false;
    }
    if (engine::PlayerPrefs::getInt(resourceName, 0) >= 1 || global->pendingTutorials_.contains(resourceName))
        return false;
    global->pendingTutorials_.insert(resourceName);
    engine::Ref<engine::Transform> under(parent);
    const bool hasParent = parent != nullptr;
    engine::Tweens::delayedCall(
        delay,
        [global, resourceName, under, hasParent, onStart = std::move(onStart),
         onEndedOrSkipped = std::move(onEndedOrSkipped)] {
            global->pendingTutorials_.erase(resourceName);
            // A parent that went away in the meantime takes the tutorial nowhere.
            if (hasParent && !under) return;
            engine::Transform* target = hasParent ? under.get() : instanceTransform();
            if (TutorialDirector* director = global->createTutorial(resourceName, target, onEndedOrSkipped))
                if (onStart) onStart(director);
        },
        true)
        .setLink(global->gameObject());
    return true;
}

TutorialDirector* CanvasGlobal::createTutorial(const std::string& resourceName, engine::Transform* parent,
                                               std::function<void()> onEndedOrSkipped) {
    const std::string path = engine::Resources::join(kTutorialFolder, resourceName);
    std::shared_ptr<engine::Template> source = engine::Resources::load<engine::Template>(path);
    if (!source) {
        engine::Debug::logError("CanvasGlobal: no tutorial template at \"" + path + "\"");
        return nullptr;
    }
    engine::PlayerPrefs::setInt(resourceName, 1);
    try {
        engine::PlayerPrefs::save();
    } catch (const std::exception& e) {
        // The flag stays written for the next save; a refusal by the disk was told by the store, once.
        if (!engine::PlayerPrefs::saveFailing())
            engine::Debug::logError(std::string("CanvasGlobal: the store refused to save a tutorial's flag: ") + e.what());
    }
    engine::GameObject* go = engine::Object::instantiate(*source, parent);
    TutorialDirector* director = go ? go->getComponent<TutorialDirector>() : nullptr;
    if (!director) {
        engine::Debug::logError("CanvasGlobal: the template at \"" + path + "\" holds no tutorial director");
        if (go) engine::Object::destroy(go);
        return nullptr;
    }
    director->onTutEndedOrSkipped = std::move(onEndedOrSkipped);
    return director;
}

void CanvasGlobal::showTutorialSummonHero() { showPopup<Popup>(kTutorialSummonHeroId); }
void CanvasGlobal::showPopupGetDungeonTicket() { showPopup<Popup>(kGetDungeonTicketId); }
Popup* CanvasGlobal::showPopupLoadingBlocker() { return showPopup<Popup>(kLoadingBlockerId); }
Popup* CanvasGlobal::showPopupBuyStarterPack() { return showPopup<Popup>(kBuyStarterPackId); }
Popup* CanvasGlobal::showPopupBuyRemoveAdPack() { return showPopup<Popup>(kBuyRemoveAdPackId); }

}  // namespace game
