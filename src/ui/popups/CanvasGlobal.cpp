#include "src/ui/popups/CanvasGlobal.h"

#include "engine/platform/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/ui/popups/Dialog.h"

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

std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content,
                                                                  const std::string& button) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopupInternal<Dialog>(kDialogOneButtonId)) dialog->setText(title, content, button, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopupInternal<Dialog>(kDialogTwoButtonId))
        dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopupInternal<Dialog>(kDialogConfirmAdBoosterId))
        dialog->setText(engine::Texts::get("dialog.adBooster.title"), textContent,
                        engine::Texts::get("dialog.adBooster.decline"), engine::Texts::get("dialog.adBooster.accept"),
                        listener);
    return listener;
}

void CanvasGlobal::showTutorialSummonHero() { openPopupInternal<Popup>(kTutorialSummonHeroId); }
void CanvasGlobal::showPopupGetDungeonTicket() { openPopupInternal<Popup>(kGetDungeonTicketId); }
Popup* CanvasGlobal::showPopupLoadingBlocker() { return openPopupInternal<Popup>(kLoadingBlockerId); }
Popup* CanvasGlobal::showPopupBuyStarterPack() { return openPopupInternal<Popup>(kBuyStarterPackId); }
Popup* CanvasGlobal::showPopupBuyRemoveAdPack() { return openPopupInternal<Popup>(kBuyRemoveAdPackId); }

}  // namespace game
