/*
 * Registers a scene for each of the run's offer windows, all made by one builder that sets up the
 * game play scene and adds an OfferViewer with the chosen value. From start() a routine lets the
 * board come up, clears the popups already queued and then calls open(). That method replaces the
 * party and the diamonds with fixed ones before it shows the window, so that the window finds them
 * in place.
 */
#include "src/scenes/demos/OfferViewer.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/board/player/PlayerMain.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/resources/DiamondResource.h"
#include "src/board/tables/RewardInGameHelper.h"
#include "src/events/shops/PopupClaim.h"
#include "src/events/shops/PopupEvolution.h"
#include "src/events/shops/PopupGetIngameBlock.h"
#include "src/events/shops/PopupSelectSummonMercenary.h"
#include "src/events/shops/PopupSummonMercenary.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {
namespace {

// Three Fire heroes (one ready to evolve) and a Light one.
constexpr std::pair<int, int> kParty[] = {{4, 3}, {8, 1}, {16, 2}, {1, 1}};
constexpr int kDiamonds = 200;

void buildViewer(engine::Scene& scene, OfferViewer::Window window) {
    scenekit::buildGamePlay(scene);
    engine::GameObject::create("OfferViewer")->addComponent<OfferViewer>()->window = window;
}

}  // namespace

void registerOfferViewerScenes() {
    const std::pair<const char*, OfferViewer::Window> scenes[] = {
        {"OfferEvolution", OfferViewer::Window::Evolution}, {"OfferSummon", OfferViewer::Window::Summon},
        {"OfferSummonPick", OfferViewer::Window::SummonPick}, {"OfferCoin", OfferViewer::Window::Coin},
        {"OfferBlock", OfferViewer::Window::Block}, {"OfferSynergy", OfferViewer::Window::Synergy},
        {"OfferClaim", OfferViewer::Window::Claim}};
    for (const auto& [name, window] : scenes)
        engine::SceneManager::registerScene(name, [window = window](engine::Scene& scene) { buildViewer(scene, window); });
}

void OfferViewer::start() { startRoutine(show(this)); }

// The first wait gives the board time to start and queue its own popups; the second leaves half a
// second between closing those and opening the window.
engine::Routine OfferViewer::show(OfferViewer* self) {
    co_await engine::seconds(1.5);
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->closeCurrentPopupAndClear();
    co_await engine::seconds(0.5);
    self->open();
}

void OfferViewer::open() {
    PlayerMain* player = PlayerMain::instance();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Without a running player or the global canvas nothing is changed and no window opens.
    if (!player || !canvas) return;
    // Cleared first, so the party holds just the heroes of kParty, each pair being an id and its
    // stars.
    player->clearListHero();
    for (const auto& [id, star] : kParty) player->addHero(PersistenceAsset::instance().getHero(id), star);
    player->updateGem(static_cast<float>(kDiamonds), true);
    DiamondResource::setValue(kDiamonds, true);
    switch (window) {
        // Relies on hero 4 being in kParty, added a few lines up with 3 stars. The popup is given
        // a shared pointer to that hero.
        case Window::Evolution: PopupEvolution::show(player->getHero(4)->shared_from_this()); break;
        case Window::Summon: PopupSummonMercenary::show([] {}); break;
        case Window::SummonPick: {
            std::vector<const HeroAsset*> rare;
            // The loop variable has to be a reference: the addresses collected here point into the
            // design data's own list, and those of a copy would be dead after each turn.
            for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
                if (hero.grade == Grade::Rare) rare.push_back(&hero);
            PopupSelectSummonMercenary::show(std::move(rare), [] {});
            break;
        }
        case Window::Coin: canvas->showPopupGetIngameCoin(); break;
        case Window::Block: PopupGetIngameBlock::show([] {}); break;
        case Window::Synergy: canvas->showPopupInformationBuff(); break;
        case Window::Claim:
            if (auto* claim = canvas->showPopup<PopupClaim>()) claim->setData(RewardInGameHelper::getRewardAsset(RewardTypeInGame::Gold));
            break;
    }
}

}  // namespace game
