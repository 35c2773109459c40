#pragma once
// An old board battle panel: it holds the enemies listed on it and gives them back to their pools when it
// closes, kCloseSeconds of scaled time after setData.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/TileEvent.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class Enemy;
class Player;
struct GemAsset;

class PanelBattle : public SingletonBehaviour<PanelBattle> {
public:
    static constexpr float kCloseSeconds = 3.0f;

    engine::Ref<engine::Transform> playerContainer;
    std::vector<engine::Ref<engine::Transform>> listEnemyContainer;
    engine::Ref<ItemNode> nodeResult;
    std::vector<const GemAsset*> listGem;
    // Enemies shown on the panel; close() returns each still alive to its pool.
    std::vector<engine::Ref<Enemy>> listEnemy;

    void setData(Player* player, TileEvent tileEvent);
    void setCallBackOnClosed(std::function<void()> callBack) { onClosed_ = std::move(callBack); }
    void close();

    Player* player() const { return player_; }
    int enemyCount() const { return enemyCount_; }

private:
    Player* player_ = nullptr;
    int enemyCount_ = 0;
    std::function<void()> onClosed_;
    engine::RoutineHandle closeTimer_;
};

}  // namespace game
