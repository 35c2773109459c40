/*
 * Opens one of the run's windows, chosen by the name in RunWindowViewer::window. The plain scenes
 * build a player without a board, fill its party and add the viewer, whose start() shows the
 * window at once. "Result" takes the other road: it builds the real game-play scene, and update()
 * waits for the run and its player before ending the run as a win.
 */
#include "src/scenes/demos/RunWindowViewer.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/board/player/Player.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/popups/PopupHeroInfoInGame.h"
#include "src/events/popups/PopupLoadRound.h"
#include "src/events/results/PopupBattleVictory.h"
#include "src/events/wheels/PopupPowerWheel.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

constexpr int kPartyHeroes[] = {6, 8, 3};

// Unknown hero ids are skipped and at most two magic cards are added, so short design data gives a
// smaller party. Each card entry holds a pointer into the design list, which therefore has to stay
// in place while the player uses it.
void fillParty(Player& player) {
    const PersistenceAsset& design = PersistenceAsset::instance();
    for (int heroId : kPartyHeroes)
        if (const HeroAsset* hero = design.getHero(heroId)) player.addHero(hero, RunWindowViewer::kPartyStar);
    for (std::size_t i = 0; i < design.listMagicCard.size() && i < 2; ++i) player.addMagicCard({&design.listMagicCard[i], 2});
}

void buildPlainViewer(const std::string& window) {
    scenekit::buildCanvasGlobal();
    engine::GameObject* canvas = scenekit::localCanvas("RunWindowCanvas", 0);
    scenekit::panel("Background", canvas->transform(), {0.10f, 0.14f, 0.20f, 1});
    PlayerMain* player = scenekit::buildRunWithoutBoard("RunWindowViewer");
    // Filled before the viewer is added, because the hero window takes the first hero of this
    // list.
    fillParty(*player);
    player->gameObject()->addComponent<RunWindowViewer>()->window = window;
}

void buildResultViewer(engine::Scene& scene) {
    scenekit::buildGamePlay(scene);
    engine::GameObject::create("RunWindowViewer")->addComponent<RunWindowViewer>()->window = "Result";
}

}  // namespace

void RunWindowViewer::start() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || window == "Result") return;
    if (window == "PowerWheel") canvas->showPopupPowerWheel({});
    if (window == "Victory") canvas->showPopupVictory({}, true, 1);
    if (window == "LoadRound") canvas->showPopupLoadRound({});
    // For any other window the player is null, so this one condition covers the wrong name, a
    // missing player and an empty party before front() is called.
    if (Player* player = window == "HeroInfo" ? PlayerMain::instance() : nullptr; player && !player->listHero.empty())
        PopupHeroInfoInGame::show(player->listHero.front());
}

void RunWindowViewer::update() {
    if (window != "Result" || ended_) return;
    waited_ += engine::Time::deltaTime();
    GcQuorl* run = partner<GcQuorl>("RunWindowViewer");
    // Time alone does not end the run: if the player appears only after 1.4 seconds, the end comes
    // then and not at 1.0. Until then ended_ stays false and the next frame tries again.
    if (waited_ < kEndAfterSeconds || !run || !run->player()) return;
    ended_ = true;
    Player* player = run->player();
    // Heroes the run already has are kept; the fixed party is the fallback for an empty list.
    if (player->listHero.empty()) fillParty(*player);
    run->endGame(GameResult::Win);
}

void registerRunWindowViewers() {
    engine::SceneManager::registerScene("RunWindow.Result", buildResultViewer);
    for (const char* window : {"PowerWheel", "Victory", "LoadRound", "HeroInfo"})
        engine::SceneManager::registerScene(std::string("RunWindow.") + window,
                                            [name = std::string(window)](engine::Scene&) { buildPlainViewer(name); });
}

}  // namespace game
