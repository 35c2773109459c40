// "Lobby": the lobby's paged screen, with the settings, the collections' bar and the reward entrances of the world page.
#include "engine/ui/Button.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "src/scenes/LobbyHeroTemplates.h"
#include "src/scenes/LobbyShellTemplates.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game::scenekit {

void buildLobby(engine::Scene&) {
    engine::GameObject* canvas = localCanvas("LobbyCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    buildLobbyShell(canvas->transform());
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
}

}  // namespace game::scenekit
