#pragma once
// One card of the travel map: a country's header, or a stage that shows its picture once reached, with its
// completion and its kind (VIP, special) marked.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/stages/StageInfo.h"

namespace game {

class ILvTravel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> groupCountry;
    engine::Ref<engine::Text> textCountry;
    engine::Ref<engine::GameObject> groupUnlocked;
    engine::Ref<engine::GameObject> groupLocked;
    engine::Ref<engine::GameObject> markerCompleted;
    engine::Ref<engine::GameObject> markerVip;
    engine::Ref<engine::GameObject> markerSpecial;
    engine::Ref<engine::Image> imageStage;
    engine::Ref<engine::Text> textStageNumber;
    const LevelAsset* levelAsset = nullptr;
    StageInfo stageInfo;
    bool isCompleted = false;
    bool isCountryHeader = false;

    void setCountry(const std::string& mapName);
    void setStage(const LevelAsset* level, const StageInfo& info);
    void onClick() {}
};

}  // namespace game
