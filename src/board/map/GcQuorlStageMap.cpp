// The run's board, loaded and handed out by the run; defined beside the board, which stands above the run.
#include "src/board/run/GcQuorl.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "src/board/map/StageMap.h"
#include "src/board/run/IStageProgress.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

// Looks up the stage design first, then instantiates the map template and loads the design into
// it. Either failure is logged and returns before stageMap_ is assigned, so callers of stageMap()
// must handle null.
void GcQuorl::loadStageMap() {
    stageAsset_ = PersistenceAsset::instance().getStage(mapId_);
    if (!stageAsset_) {
        engine::Debug::logError("GcQuorl: no stage design for stage " + std::to_string(mapId_) + "; the run has no board");
        return;
    }
    IngameResourceHolder* holder = IngameResourceHolder::instance();
    engine::Transform* container = holder ? holder->gameplayContainer.get() : nullptr;
    StageMap* map = ResourcePaths::getTemplateStageMap(mapId_).instantiate(container);
    if (!map) {
        engine::Debug::logError("GcQuorl: no stage-map template for stage " + std::to_string(mapId_));
        return;
    }
    // Only the height comes from the spawn point; x and z are zero. Without a holder or spawn
    // point the height is zero as well.
    const float y = holder && holder->mapSpawnPoint ? holder->mapSpawnPoint->position().y : 0.0f;
    map->transform()->setPosition({0, y, 0});
    // Assigned before loadStage(), so code that asks the run for its map during loading already
    // finds it.
    stageMap_ = map;
    map->loadStage(stageAsset_);
}

StageMap* GcQuorl::stageMap() const { return stageMap_.get(); }
// Lets callers read the progress through the interface alone; a null run gives null.
const IStageProgress* stageProgressOf(const GcQuorl* run) { return run ? run->stageMap() : nullptr; }

}  // namespace game
