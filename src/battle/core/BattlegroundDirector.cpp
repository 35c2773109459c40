/*
 * Starts each layer with one block, then on a timer compares the viewport limits carried by the
 * camera with the ends of each row, growing it on the right or trimming it on the left. init must
 * run first, since it makes both the rows and the viewport holder that the passes read. Prefabs,
 * rows and viewports are matched by index.
 */
#include "src/battle/core/BattlegroundDirector.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace game {

void BattlegroundDirector::init(engine::Transform* movingCamera) {
    engine::Transform* parent = scaler ? scaler : transform();
    listLayerBlocks_.assign(listPrefabBlock.size(), {});
    // A template that yields no block leaves its row empty, and updateLayer skips an empty row on
    // every pass.
    for (std::size_t i = 0; i < listPrefabBlock.size(); ++i)
        if (BattlegroundBlock* block = listPrefabBlock[i].instantiate(parent)) listLayerBlocks_[i].push_back(block);
    if (BattlegroundDynamic* dynamic = prefabMapDynamic.instantiate(movingCamera)) {
        dynamic->transform()->setPosition(transform()->position());
        mapDynamic_ = dynamic;
        if (dynamic->listViewports.size() < listPrefabBlock.size())
            engine::Debug::logError("BattlegroundDirector: fewer viewports than layers; the extra layers stay as they are");
    }
    startRoutine(coroutineUpdateView(engine::Ref<BattlegroundDirector>(this)));
}

engine::Routine BattlegroundDirector::coroutineUpdateView(engine::Ref<BattlegroundDirector> self) {
    for (;;) {
        // Frame time: the scenery keeps up with the camera whatever the run's pause and speed.
        co_await engine::seconds(UPDATE_INTERVAL);
        // The director may be destroyed during the wait, so the reference is tested before each
        // pass.
        if (!self) co_return;
        self->updateView();
    }
}

void BattlegroundDirector::updateView() {
    for (std::size_t i = 0; i < listLayerBlocks_.size(); ++i) updateLayer(i);
}

void BattlegroundDirector::updateLayer(std::size_t i) {
    BattlegroundDynamic* dynamic = mapDynamic_.get();
    std::vector<engine::Ref<BattlegroundBlock>>& layer = listLayerBlocks_[i];
    if (!dynamic || i >= dynamic->listViewports.size() || layer.empty()) return;
    const BattlegroundViewport& v = dynamic->listViewports[i];
    if (!v.viewportLeft || !v.viewportRight) return;
    BattlegroundBlock* last = layer.back().get();
    if (!last) return;
    if (v.viewportRight->position().x > last->edgeRight->position().x) {
        BattlegroundBlock* next = listPrefabBlock[i].instantiate(scaler ? scaler : transform());
        if (!next) return;
        const engine::Vector3 at = last->transform()->position();
        // Placed by the last block's own position and width: with edges at 10 and 20 and its
        // origin at 15, an identical next block goes to 25 and spans 20 to 30.
        next->transform()->setPosition({at.x + last->width(), at.y, at.z});
        layer.push_back(next);
        return;
    }
    BattlegroundBlock* first = layer.front().get();
    // One block must stay, because the next one is placed from the last in the row.
    if (layer.size() > 1 && first && v.viewportLeft->position().x > first->edgeRight->position().x) {
        engine::Object::destroy(first->gameObject());
        layer.erase(layer.begin());
    }
}

}  // namespace game
