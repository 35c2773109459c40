/*
 * Registers three scenes that share one builder and differ only in the window value handed to it.
 * The builder puts the lobby and the dungeon cells on screen and adds a DungeonViewer carrying
 * that value. Its start() launches a routine that waits, opens an entry window and, for Team, goes
 * on into the maze.
 */
#include "src/scenes/demos/DungeonViewer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/dungeons/PopupDarkMazeDungeon.h"
#include "src/scenes/SceneKit.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

void buildViewer(engine::Scene& scene, DungeonViewer::Window window) {
    // Started alone, the scene brings the start-up's data and the global canvas itself.
    if (!InitScript::instance()) engine::GameObject::create("InitScript")->addComponent<InitScript>();
    if (!CanvasGlobal::instance()) scenekit::buildCanvasGlobal();
    scenekit::buildLobby(scene);
    engine::GameObject* canvas = scenekit::screenCanvas("DungeonCells", 1);
    scenekit::buildDungeonSelectors(canvas->transform(), {0, 150});
    // The value is stored once the component exists; show() reads it only after its two-second
    // wait.
    engine::GameObject::create("DungeonViewer")->addComponent<DungeonViewer>()->window = window;
}

}  // namespace

void registerDungeonViewerScenes() {
    const std::pair<const char*, DungeonViewer::Window> scenes[] = {
        {"DungeonEntry", DungeonViewer::Window::Entry}, {"DungeonBossHunt", DungeonViewer::Window::BossHunt},
        {"DungeonTeam", DungeonViewer::Window::Team}};
    // The lambda keeps its own copy of the enum, because the local array is gone by the time a
    // scene is built.
    for (const auto& [name, window] : scenes)
        engine::SceneManager::registerScene(name, [window = window](engine::Scene& scene) { buildViewer(scene, window); });
}

void DungeonViewer::start() { startRoutine(show(this)); }

engine::Routine DungeonViewer::show(DungeonViewer* self) {
    co_await engine::seconds(2.0);
    const Window window = self->window;
    // Team takes the DarkMaze branch too: its picker is reached through that entry window.
    Popup* entry = DungeonFlow::openEntry(window == Window::BossHunt ? DungeonType::BossHunt : DungeonType::DarkMaze);
    if (window != Window::Team) co_return;
    co_await engine::seconds(1.0);
    if (auto* maze = dynamic_cast<PopupDarkMazeDungeon*>(entry)) maze->onClickButtonEnter();
}

}  // namespace game
