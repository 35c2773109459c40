/*
 * Builds a plain canvas, a player and one WheelDemo component that carries a popup name. Each
 * registered scene passes its own name to the same builder; start() compares it, opens three of
 * the popups by type so that it can give them data, and sends the rest on by name.
 */
#include "src/scenes/demos/WheelDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/board/player/PlayerMain.h"
#include "src/data/design/PersistenceAsset.h"
#include "engine/resources/TextTable.h"
#include "src/events/battles/PopupBossAppear.h"
#include "src/events/battles/PopupBossInfoIngame.h"
#include "src/events/wheels/PopupWheelGoldSpin.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

void buildWheelDemo(const std::string& popupName) {
    scenekit::buildCanvasGlobal();
    engine::GameObject* canvas = scenekit::localCanvas("WheelDemoCanvas", 0);
    scenekit::panel("Background", canvas->transform(), {0.10f, 0.14f, 0.20f, 1});
    // The lucky spin is the lobby's wheel; the others are shown during a run.
    PlayerMain* player = popupName == "PopupLuckySpin" ? engine::GameObject::create("WheelDemo")->addComponent<PlayerMain>()
                                                       : scenekit::buildRunWithoutBoard("WheelDemo");
    engine::GameObject* go = player->gameObject();
    // An id without design data is skipped, so the player may end up with fewer than two heroes.
    for (int heroId : {6, 8})
        if (const HeroAsset* hero = PersistenceAsset::instance().getHero(heroId)) player->addHero(hero, 1);
    player->updateCoin(WheelDemo::kDemoCoins, false);
    // start() branches on this name, so it has to be set before start() runs.
    go->addComponent<WheelDemo>()->popupName = popupName;
}

}  // namespace

void WheelDemo::start() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    if (popupName == "PopupWheelGoldSpin") {
        if (auto* wheel = canvas->showPopup<PopupWheelGoldSpin>()) wheel->setData({});
        return;
    }
    if (popupName == "PopupBossAppear") {
        if (auto* banner = canvas->showPopup<PopupBossAppear>()) banner->setData(engine::Texts::get("boss.appear.title"));
        return;
    }
    if (popupName == "PopupBossInfoIngame") {
        const PersistenceAsset& design = PersistenceAsset::instance();
        std::vector<const EnemySkillAsset*> skills;
        // Takes at most the first three skills: a list of five gives indexes 0 to 2, a list of one
        // gives just 0. The pointers lead into the design's own list, not to copies.
        for (std::size_t i = 0; i < design.listEnemySkill.size() && i < kDemoSkills; ++i) skills.push_back(&design.listEnemySkill[i]);
        // The popup is shown even when the design has no enemies, and is then left without data.
        // Otherwise the last enemy of the list stands in as the boss.
        if (auto* info = canvas->showPopup<PopupBossInfoIngame>(); info && !design.listEnemy.empty())
            info->setData(&design.listEnemy.back(), kDemoBossLevel, kDemoBossAttack, skills);
        return;
    }
    // Popups that reach this line get no data from here.
    canvas->showPopupNamed(popupName);
}

void registerWheelDemoScenes() {
    engine::SceneManager::registerScene("WheelRoulette", [](engine::Scene&) { buildWheelDemo("PopupGoldenRoulette"); });
    engine::SceneManager::registerScene("WheelGoldSpin", [](engine::Scene&) { buildWheelDemo("PopupWheelGoldSpin"); });
    engine::SceneManager::registerScene("WheelLuckySpin", [](engine::Scene&) { buildWheelDemo("PopupLuckySpin"); });
    engine::SceneManager::registerScene("BossBanner", [](engine::Scene&) { buildWheelDemo("PopupBossAppear"); });
    engine::SceneManager::registerScene("BossInfo", [](engine::Scene&) { buildWheelDemo("PopupBossInfoIngame"); });
    engine::SceneManager::registerScene("BossBonus", [](engine::Scene&) { buildWheelDemo("PopupGzBossBonus"); });
}

}  // namespace game
