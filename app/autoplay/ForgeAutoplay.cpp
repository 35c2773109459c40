/*
 * Opens the forge once by way of an owned hero's window, reports whether it came up, and closes
 * both windows. update() holds back until the canvas, the lobby and the mayStart gate allow it,
 * then starts the play() routine, which pauses between steps to let windows appear.
 */
#include "app/autoplay/ForgeAutoplay.h"
#include "app/autoplay/HandDone.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/lobby/progression/PopupForge.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

bool lobbyActive() {
    engine::Scene* active = engine::SceneManager::getActiveScene();
    return active && active->name() == game::SceneTransition::SCENE_LOBBY && engine::GameObject::find("LobbyCanvas");
}

engine::GameObject* shown(const char* name) {
    engine::GameObject* go = engine::GameObject::find(name);
    return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace

void ForgeAutoplay::update() {
    // An empty mayStart counts as permission. The gate is asked last, so it is not called before
    // the lobby is up.
    if (started_ || !game::CanvasGlobal::instance() || !lobbyActive() || (mayStart && !mayStart())) return;
    started_ = true;
    startRoutine(runToDone(play(this), this));
}

engine::Routine ForgeAutoplay::play(ForgeAutoplay* self) {
    const game::HeroAsset* owned = nullptr;
    // Once owned is set the test fails for the rest, so the first owned hero in list order is
    // kept.
    for (const game::HeroAsset& hero : game::PersistenceAsset::instance().listHero)
        if (!owned && game::HeroHelper::heroLevels().isOwned(hero.id)) owned = &hero;
    // Held as a reference because the window may close during the pauses; it is checked again
    // after them.
    engine::Ref<game::PopupHeroInfo> info(owned ? game::PopupHeroInfo::show(*owned) : nullptr);
    if (!info) {
        self->say("lobby: no hero to open the forge from");
        co_return;
    }
    co_await engine::seconds(kWindowSeconds);
    if (info && info->uiTab) info->uiTab->onClickTab(1);
    // shown() passes over inactive objects, hence the tab click before this lookup.
    engine::GameObject* open = shown("ButtonForge");
    if (engine::Button* button = open ? open->getComponent<engine::Button>() : nullptr) button->press();
    co_await engine::seconds(kWindowSeconds);
    // The press returns nothing to go by, so success is judged by whether the forge window is on
    // screen.
    engine::GameObject* forge = shown(game::PopupForge::kTemplateName.data());
    self->say(forge ? "lobby: forge opened from hero " + std::to_string(owned->id) + "'s equipment" : "lobby: the forge did not open");
    if (forge)
        if (auto* popup = forge->getComponent<game::PopupForge>()) popup->Close();
    co_await engine::seconds(kWindowSeconds);
    // Closed after the forge, and also when the forge did not open.
    if (game::PopupHeroInfo* window = info.get()) window->Close();
    co_await engine::seconds(kWindowSeconds);
}

}  // namespace app
