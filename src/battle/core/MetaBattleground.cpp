/*
 * Chooses a map id, builds the matching backdrop under this object and starts it with a camera to
 * follow; if no backdrop can be built, it logs an error and stops there.
 */
#include "src/battle/core/MetaBattleground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/battle/core/BattlegroundDirector.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"
#include "src/ui/popups/CanvasLocalBattle.h"

namespace game {

void MetaBattleground::init() {
    const GcQuorl* run = partner<GcQuorl>("MetaBattleground");
    const RoundAsset* round = run ? run->roundAsset() : nullptr;
    // The upper bound is exclusive, so the + 1 lets the last map be drawn: range(1, 5) gives 1 to
    // 4.
    const int id = round ? round->idBattleMap : engine::Random::range(kFirstRandomMap, kLastRandomMap + 1);
    BattlegroundDirector* director = ResourcePaths::getTemplateBattlegroundDirector(id).instantiate(transform());
    director_ = director;
    if (!director) {
        engine::Debug::logError("MetaBattleground: no backdrop for battle map " + std::to_string(id));
        return;
    }
    engine::Camera* camera = nullptr;
    if (CanvasLocalBattle* local = CanvasLocalBattle::instance(); local && local->canvas) camera = local->canvas->worldCamera();
    // Falls back to the main camera, then to this object's own transform, so the director still
    // gets something to hang its viewports on.
    if (!camera) camera = engine::Camera::main();
    director->init(camera ? camera->transform() : transform());
}

}  // namespace game
