#pragma once
// One ring of tiles of a stage map, with the walls that close it and the door into the next round. An
// ordinary round is walked from its first tile to its last; a boss round is walked round and round for
// exactly 15 rolls, after which the ring breaks and the boss battle starts. Its two end animations run in
// engine time.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class StageMap;
class Tile;

class Round : public engine::Behaviour {
public:
    static constexpr int ROUND_BOSS_MAX_ROLL_COUNT = 15;
    static constexpr float kBossScreenY = 0.425f;
    // The screen height whose world point the drag may bring up to the round's top marker.
    static constexpr float kDragTopScreenY = 0.94f;
    static constexpr float kRoundScreenY = 0.94f;
    static constexpr float kTileBreakSeconds = 0.1f;
    static constexpr float kBossPauseSeconds = 1.0f;
    static constexpr float kToDoorSeconds = 1.5f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kCameraZ = -10.0f;

    // Set by the template.
    engine::Ref<engine::Transform> board;
    engine::Ref<engine::Transform> wallContainer;
    engine::Ref<engine::Transform> bossContainer;
    engine::Ref<engine::Transform> limitY;
    engine::Ref<engine::SpriteRenderer> bg;
    engine::Ref<engine::GameObject> doorNextRound;
    engine::Ref<engine::Text> textRoll;
    std::vector<engine::Ref<engine::GameObject>> listWallNextRound;
    std::vector<engine::Ref<Tile>> listTile;

    bool roundBoos() const { return roundBoos_; }
    void setRoundBoos(bool value) { roundBoos_ = value; }
    int tileCount() const { return static_cast<int>(listTile.size()); }
    // -1 when the tile is not on this ring.
    int indexOf(const Tile* tile) const;
    Tile* tileAt(int index) const;

    void init(StageMap* stageMap);
    void setRollTest();
    void actionReachedRound(std::function<void()> onComplete);
    void handleLastRollOnBossRound(std::function<void()> onComplete);

private:
    void placeRound();

    bool roundBoos_ = false;
    engine::Ref<StageMap> stageMap_;
    engine::Sequence sequence_;
};

}  // namespace game
