// "Lobby": the lobby's paged screen, with the row above the pages (the profile, the collections' bar and the
// settings) and the reward entrances of the world page.
#include "engine/ui/Button.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Slider.h"
#include "engine/audio/AudioClip.h"
#include "src/lobby/settings/BgmMeta.h"
#include "src/ui/widgets/UiUserProfile.h"
#include "src/scenes/templates/lobby/LobbyHeroTemplates.h"
#include "src/scenes/templates/lobby/LobbyShellTemplates.h"
#include "src/scenes/SceneKit.h"
#include "src/shop/rewards/MetaOpenOwedChests.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game::scenekit {
namespace {

// The row above the pages is kTopRowHeight tall; its pieces sit side by side on this line.
constexpr float kTopRowY = 870;

// The player's name over the account level and the level's progress bar.
void userProfile(engine::Transform* canvas) {
    engine::GameObject* go = uiChild("UiUserProfile", canvas, {380, 150}, {-330, kTopRowY});
    addFlatImage(go, {0.05f, 0.06f, 0.09f, 0.9f})->setRaycastTarget(false);
    engine::GameObject* name = uiChild("TextName", go->transform(), {360, 56}, {0, 38});
    addText(name, "", 38)->setRaycastTarget(false);
    engine::GameObject* caption = uiChild("CaptionLevel", go->transform(), {80, 50}, {-140, -22});
    addText(caption, text("lobby.profile.level"), 30)->setRaycastTarget(false);
    engine::GameObject* level = uiChild("TextLevel", go->transform(), {80, 50}, {-75, -22});
    addText(level, "", 34)->setRaycastTarget(false);
    engine::GameObject* barGo = uiChild("SliderLevel", go->transform(), {220, 26}, {60, -22});
    addFlatImage(barGo, {0.2f, 0.22f, 0.28f, 1})->setRaycastTarget(false);
    auto* slider = barGo->addComponent<engine::Slider>();
    slider->setInteractable(false);
    engine::GameObject* area = engine::GameObject::createUi("FillArea", barGo->transform());
    area->rectTransform()->stretchToParent();
    engine::GameObject* fill = engine::GameObject::createUi("Fill", area->transform());
    fill->rectTransform()->stretchToParent();
    addFlatImage(fill, {0.95f, 0.75f, 0.2f, 1})->setRaycastTarget(false);
    slider->setFillRect(fill->rectTransform());
    auto* bar = barGo->addComponent<SliderText>();
    bar->reset();
    auto* profile = go->addComponent<UiUserProfile>();
    profile->textName = name->getComponent<engine::Text>();
    profile->textLevel = level->getComponent<engine::Text>();
    profile->sliderLevel = bar;
}

// The lobby's playlist; while it plays, the start scene's tune waits.
void lobbyMusic() {
    auto* bgm = engine::GameObject::create("BgmMeta")->addComponent<BgmMeta>();
    SoundBuilder tune;
    tune.clip = engine::AudioClip::load("music_lobby");
    tune.volumeScale = 0.6f;
    bgm->listBgm.push_back(tune);
}

}  // namespace

void buildLobby(engine::Scene&) {
    // Opened straight from the command line, the start-up made no global canvas, which the lobby's windows open on.
    if (!CanvasGlobal::instance()) buildCanvasGlobal();
    engine::GameObject* canvas = localCanvas("LobbyCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    buildLobbyShell(canvas->transform());
    userProfile(canvas->transform());
    // Under the collections, which cover the whole screen when open.
    engine::Button* settings = textButton("ButtonSetting", canvas->transform(), text("lobby.settings"), {420, kTopRowY},
                                          {200, 110}, kNeutralColor);
    // Smaller than the kit's caption, so the word keeps clear of the button's edges.
    buttonText(settings)->setFontSize(38);
    engine::Ref<UiButtonSetting> opener(settings->gameObject()->addComponent<UiButtonSetting>());
    settings->onClick.addListener([opener] {
        if (UiButtonSetting* button = opener.get()) button->onClick();
    });
    engine::GameObject::create("PopupQueueMeta")->addComponent<PopupQueueMeta>();
    lobbyMusic();
    engine::GameObject::create("MetaOpenOwedChests")->addComponent<MetaOpenOwedChests>();
    // The hero and relic collections, opened from their bar.
    engine::Object::instantiate(*engine::Templates::find(kCollectionBarTemplate), canvas->transform());
    for (std::string_view page : {kHeroCollectionTemplate, kRelicCollectionTemplate})
        engine::Object::instantiate(*engine::Templates::find(page), canvas->transform())->setActive(false);
}

}  // namespace game::scenekit
