/*
 * Hands the engine the build functions of the game's scenes together with the object templates,
 * and opens a scene by its name. registerScenes has to run before a scene is loaded, because
 * loading goes by the registered names. The functions are only handed over there; a scene's
 * objects are made when the scene is opened.
 */
#include "src/scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/demos/BattleDemoScene.h"
#include "src/scenes/demos/DungeonViewer.h"
#include "src/scenes/demos/EngineDemoScene.h"
#include "src/scenes/demos/OfferViewer.h"
#include "src/scenes/demos/PopupDemoScene.h"
#include "src/scenes/demos/RangedBattleDemo.h"
#include "src/scenes/demos/RunStatusViewer.h"
#include "src/scenes/demos/RunWindowViewer.h"
#include "src/scenes/demos/ShopDemoScene.h"
#include "src/scenes/demos/VillageDemoScene.h"
#include "src/scenes/demos/WheelDemoScene.h"
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"
#include "src/scenes/templates/lobby/LobbyHeroTemplates.h"
#include "src/scenes/templates/lobby/LobbyProgressTemplates.h"
#include "src/scenes/templates/lobby/LobbyShellTemplates.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/sdk/demo/SdkDemoScene.h"
#include "src/startup/InitScript.h"
#include "src/board/run/SceneTransition.h"

namespace game {
namespace {
// Registration and startSceneName share this constant, so the name the executable asks for is the
// one registered.
constexpr const char* kStartScene = "Start";
}

void registerScenes() {
    engine::SceneManager::registerScene(kStartScene, scenekit::buildStart);
    // The names come from SceneTransition, so code that changes scene through these constants and
    // this registration cannot drift apart.
    engine::SceneManager::registerScene(SceneTransition::SCENE_LOBBY, scenekit::buildLobby);
    engine::SceneManager::registerScene(SceneTransition::SCENE_GAME_PLAY, scenekit::buildGamePlay);
    scenekit::registerPopupTemplates();
    scenekit::registerDialogTemplates();
    scenekit::registerBoardTemplates();
    scenekit::registerRunTemplates();
    scenekit::registerVillageTemplates();
    scenekit::registerMiniGameTemplates();
    scenekit::registerMiniGameScenes();
    scenekit::registerShopTemplates();
    scenekit::registerTutorialTemplates();
    scenekit::registerFilterTabsScene();
    scenekit::registerGameWindowTemplates();
    scenekit::registerLobbyHeroTemplates();
    scenekit::registerLobbyShellTemplates();
    scenekit::registerLobbyShellScenes();
    scenekit::registerBattleScenes();
    scenekit::registerRewardTemplates();
    scenekit::registerRewardScenes();
    // Has to stay after registerRunTemplates above, because the offer windows reuse the hero cell
    // registered there.
    scenekit::registerOfferTemplates();
    // The demo and viewer scenes are registered alongside the game's own, so openNamedScene can
    // reach them by name too.
    registerEngineDemoScene();
    registerPopupDemoScene();
    registerPictureSheetScene();
    registerVillageDemoScenes();
    registerBattleDemoScene();
    scenekit::registerWheelTemplates();
    scenekit::registerBossTemplates();
    registerWheelDemoScenes();
    registerSdkDemoScene();
    registerShopDemoScene();
    registerOfferViewerScenes();
    registerRangedBattleDemo();
    scenekit::registerDungeonTemplates();
    registerDungeonViewerScenes();
    scenekit::registerLobbyProgressTemplates();
    scenekit::registerLobbyProgressScenes();
    scenekit::registerLobbyDailyTemplates();
    scenekit::registerLobbyDailyScenes();
    scenekit::registerRunWindowTemplates();
    registerRunWindowViewers();
    registerRunStatusViewers();
    scenekit::registerShopPageTemplates();
    scenekit::registerShopPageScene();
}

const char* startSceneName() { return kStartScene; }

void openNamedScene(const std::string& name) {
    // The start scene is left out because buildStart creates its own InitScript; adding one here
    // would make two.
    const bool played = name == SceneTransition::SCENE_LOBBY || name == SceneTransition::SCENE_GAME_PLAY;
    // The instance check keeps a second start-up object from being made when one already exists.
    // The object is created before loadScene so that it is there when the scene's builder runs.
    if (played && !InitScript::instance()) engine::GameObject::create("InitScript")->addComponent<InitScript>();
    engine::SceneManager::loadScene(name);
}

}  // namespace game
