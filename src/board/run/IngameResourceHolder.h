#pragma once
// The game-play scene's holder of shared run resources; rootName lists the scene's roots that a battle scene
// hides and SceneTransition::backActiveToScene shows again. The grade maps give the run's cells their frames,
// colours and auras; the scene fills them.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    std::vector<std::string> rootName;
    // The stage map is made under gameplayContainer, at the height of mapSpawnPoint.
    engine::Ref<engine::Transform> gameplayContainer;
    engine::Ref<engine::Transform> mapSpawnPoint;
    // Height over a curved projectile's flight, time and height from 0 to 1.
    engine::AnimationCurve bulletJumpingCurve;
    // Picture paths and colours by grade.
    std::map<Grade, std::string> mapGradeMagicCardInventory;
    std::map<Grade, engine::Color> mapGradeColor;
    std::map<Grade, std::string> mapFrameGradeCardBattle;
    std::map<Grade, std::string> mapFrameHeroPreview;
    std::map<Grade, std::string> mapAuraEvolution;

    static std::string elementIconPath(Elemental elemental) { return "ui/inventory/elements/" + enumName(elemental); }
    static std::string professionIconPath(Profession profession) { return "ui/inventory/professions/" + enumName(profession); }
    static constexpr const char* kStarPath = "ui/inventory/Star";
};

}  // namespace game
