/*
 * Registers two scenes that share one builder and differ only in the opensCamp flag. The builder
 * puts up the canvas and the board, then a VillageDemo whose start() delays openVillage(), where
 * heroes and coins are handed to the player before the village popup is shown.
 */
#include "src/scenes/demos/VillageDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/village/PopupVillage.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

constexpr int kPartyIds[] = {6, 8, 3};

void buildDemo(engine::Scene& scene, bool opensCamp) {
    if (!CanvasGlobal::instance()) scenekit::buildCanvasGlobal();
    scenekit::buildBoardViewer(scene);
    // Setting the flag after addComponent is in time, since openVillage() reads it only once the
    // 1.5 delay has passed.
    engine::GameObject::create("VillageDemo")->addComponent<VillageDemo>()->opensCamp = opensCamp;
}

}  // namespace

void VillageDemo::start() {
    ComponentExtensions::invokeDelayed(this, kOpenDelay, [self = engine::Ref<VillageDemo>(this)] {
        if (VillageDemo* demo = self.get()) demo->openVillage();
    });
}

void VillageDemo::openVillage() {
    GcQuorl* run = partner<GcQuorl>("VillageDemo");
    Player* player = run ? run->player() : nullptr;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Checked first, so that without a player or a canvas no pick is claimed and no hero is given.
    if (!player || !canvas) return;
    scenekit::claimStartPick();
    for (int id : kPartyIds) {
        auto hero = std::make_shared<RHero>(nullptr, 0);
        hero->setData(player, PersistenceAsset::instance().getHero(id), 1);
        player->onPurchasedHero(std::move(hero));
    }
    player->listHero.back()->updateHpPercent(-0.4f);
    player->updateCoin(kCoins, true);
    PopupVillage* village = canvas->showPopupVillage({});
    if (!opensCamp || !village) return;
    // The Ref lets a village destroyed during the delay be skipped rather than called.
    ComponentExtensions::invokeDelayed(this, kShopDelay, [village = engine::Ref<PopupVillage>(village)] {
        if (PopupVillage* v = village.get()) v->onClickButtonCamp();
    });
}

void registerVillageDemoScenes() {
    engine::SceneManager::registerScene("VillageDemo", [](engine::Scene& scene) { buildDemo(scene, false); });
    engine::SceneManager::registerScene("VillageShopDemo", [](engine::Scene& scene) { buildDemo(scene, true); });
}

}  // namespace game
