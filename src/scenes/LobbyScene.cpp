// "Lobby": the lobby's screen.
#include "engine/ui/Button.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "src/scenes/LobbyHeroTemplates.h"
#include "src/scenes/LobbyProgressTemplates.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game::scenekit {

void buildLobby(engine::Scene&) {
    engine::GameObject* canvas = localCanvas("LobbyCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    label("Title", canvas->transform(), text("lobby.title"), {0, 600}, 80);
    engine::Button* settings = textButton("ButtonSetting", canvas->transform(), text("lobby.settings"), {380, 860},
                                          {260, 100}, kNeutralColor);
    engine::Ref<UiButtonSetting> opener(settings->gameObject()->addComponent<UiButtonSetting>());
    settings->onClick.addListener([opener] {
        if (UiButtonSetting* button = opener.get()) button->onClick();
    });
    engine::GameObject::create("PopupQueueMeta")->addComponent<PopupQueueMeta>();
    // The hero and relic collections, opened from their bar.
    engine::Object::instantiate(*engine::Templates::find(kCollectionBarTemplate), canvas->transform());
    for (std::string_view page : {kHeroCollectionTemplate, kRelicCollectionTemplate})
        engine::Object::instantiate(*engine::Templates::find(page), canvas->transform())->setActive(false);
    rewardEntrances(canvas->transform());
    lobbyProgressEntrances(canvas->transform());
}

}  // namespace game::scenekit
