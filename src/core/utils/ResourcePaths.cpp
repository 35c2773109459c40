/*
 * Puts a stage id into the map name pattern: 12 gives StageMap12.
 */
#include "src/core/utils/ResourcePaths.h"

#include "src/core/utils/CommonUtils.h"

namespace game {

std::string ResourcePaths::stageMapName(int stageId) { return CommonUtils::FormatString(kStageMapName, stageId); }

}  // namespace game
