// Plain popup windows the factory opens under fixed ids: a title, a text and a close button.
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/Popup.h"

namespace game::scenekit {
namespace {

engine::GameObject* messageWindow(std::string_view id, const std::string& title, const std::string& content) {
    engine::GameObject* go = windowFrame(std::string(id), {900, 640});
    auto* popup = go->addComponent<Popup>();
    label("Title", go->transform(), title, {0, 260}, 56);
    label("Content", go->transform(), content, {0, 40}, 40);
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", go->transform(), text("popup.close"), {0, -220}, {420, 120}, kNeutralColor)
        ->onClick.addListener([self] {
            if (Popup* p = self.get()) p->Close();
        });
    return go;
}

void addMessageWindow(std::string_view id, std::string titleKey, std::string contentKey) {
    engine::Templates::add(CanvasGlobal::templatePath(id), [id, titleKey, contentKey] {
        return messageWindow(id, text(titleKey), text(contentKey));
    });
}

}  // namespace

void registerPopupTemplates() {
    addMessageWindow(CanvasGlobal::kTutorialSummonHeroId, "popup.tutorialSummonHero.title",
                     "popup.tutorialSummonHero.content");
    addMessageWindow(CanvasGlobal::kGetDungeonTicketId, "popup.getDungeonTicket.title",
                     "popup.getDungeonTicket.content");
    // The loading blocker covers the screen with its own backdrop and offers no way out but the back key.
    engine::Templates::add(CanvasGlobal::templatePath(CanvasGlobal::kLoadingBlockerId), [] {
        engine::GameObject* go = engine::GameObject::createUi(std::string(CanvasGlobal::kLoadingBlockerId));
        go->rectTransform()->stretchToParent();
        addFlatImage(go, {0, 0, 0, 0.6f});
        auto* popup = go->addComponent<Popup>();
        popup->hasPrivateBackground = true;
        label("Loading", go->transform(), text("popup.loading"), {0, 0}, 60);
        return go;
    });
}

}  // namespace game::scenekit
