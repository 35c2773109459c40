#pragma once
// An endless backdrop of layers, each a row of identical blocks. Blocks never move; as the camera's view
// passes the right end of a layer a block is added there, and a block the view has left behind on the left
// goes. A layer changes by at most one block per update, every half second.
//
//     director->init(camera->transform());    // once, by the scene's backdrop host
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "src/battle/core/BattlegroundBlock.h"
#include "src/battle/core/BattlegroundDynamic.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class BattlegroundDirector : public engine::Behaviour {
public:
    static constexpr float UPDATE_INTERVAL = 0.5f;

    // Set by the template.
    engine::Transform* scaler = nullptr;
    std::vector<ComponentTemplate<BattlegroundBlock>> listPrefabBlock;
    ComponentTemplate<BattlegroundDynamic> prefabMapDynamic;

    void init(engine::Transform* movingCamera);
    // One pass over the layers; the routine runs it every UPDATE_INTERVAL.
    void updateView();

    const std::vector<std::vector<engine::Ref<BattlegroundBlock>>>& listLayerBlocks() const { return listLayerBlocks_; }
    BattlegroundDynamic* mapDynamic() const { return mapDynamic_.get(); }

private:
    static engine::Routine coroutineUpdateView(engine::Ref<BattlegroundDirector> self);
    void updateLayer(std::size_t i);

    std::vector<std::vector<engine::Ref<BattlegroundBlock>>> listLayerBlocks_;
    engine::Ref<BattlegroundDynamic> mapDynamic_;
};

}  // namespace game
