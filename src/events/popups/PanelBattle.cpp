/*
 * Shows a battle for a fixed time: setData starts the timer, and close, called by it or directly,
 * returns the enemies, reports to the callback and hides the panel.
 */
#include "src/events/popups/PanelBattle.h"

#include "engine/core/GameObject.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/enemies/Enemy.h"
#include "src/board/map/TileEventHelper.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

void PanelBattle::setData(Player* player, TileEvent tileEvent) {
    player_ = player;
    enemyCount_ = TileEventHelper::getEnemyCountBattle(tileEvent);
    // A second setData restarts the full delay instead of leaving the earlier timer to close the
    // panel early.
    stopRoutine(closeTimer_);
    engine::Ref<PanelBattle> self(this);
    closeTimer_ = ComponentExtensions::invokeDelayed(this, kCloseSeconds, [self] {
        if (PanelBattle* panel = self.get()) panel->close();
    });
}

void PanelBattle::close() {
    stopRoutine(closeTimer_);
    // Taken out first, so that a close from a pool's hooks finds the list empty.
    std::vector<engine::Ref<Enemy>> enemies = std::move(listEnemy);
    listEnemy.clear();
    if (EnemyManager* manager = EnemyManager::instance())
        for (const engine::Ref<Enemy>& enemy : enemies)
            if (Enemy* e = enemy.get()) manager->returnEnemyToPool(e);
    auto onClosed = std::move(onClosed_);
    // Emptied before the call, so a callback that closes the panel again is not run twice, and one
    // that sets a new callback keeps it.
    onClosed_ = nullptr;
    if (onClosed) onClosed();
    gameObject()->setActive(false);
}

}  // namespace game
