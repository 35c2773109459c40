#pragma once
// The party's token on the board. After each roll (or a move card) it hops tile by tile along the round's
// ring, one queued step per tile, lands, hands control to the tile's event, and afterwards decides whether
// the round is over: the last tile of an ordinary round leads through the door, the fifteenth roll of a
// boss round to the boss battle.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "src/board/map/HeroSpinePreview.h"
#include "src/ui/popups/ActionQueue.h"

namespace engine {
class GameObject;
}

namespace game {

class Player;
class StageMap;
class Tile;

class HeroMapController : public engine::Behaviour {
public:
    static constexpr float JUMP_STEP_DURATION = 0.15f;
    static constexpr float JUMP_HEIGHT = 0.3f;
    static constexpr float kLastStepFactor = 2.2f;
    static constexpr float kDownHopFactor = 1.8f;
    static constexpr float kCameraDelay = 0.1f;
    static constexpr float kBossBattleSeconds = 120.0f;

    engine::Ref<engine::GameObject> glow;
    FaceDirection currentFace = FaceDirection::Right;
    float totalJumpStep = 0;
    // Set by the stage map that owns the token.
    engine::Ref<StageMap> stageMapRef;

    Player* player() const;
    HeroSpinePreview* heroPreview() const { return heroPreview_.get(); }
    Tile* currentTargetTile() const;
    int stepCount() const { return stepCount_; }
    StageMap* stageMap() const;
    // True while the landing in progress came from a knock.
    bool isKnockLanding() const { return knockLanding_; }
    // Seconds of one hop at a walk speed (never below 1).
    static float stepDuration(bool isLast, float speed);

    void setData(Player* player, int id);
    void setTargetTile(Tile* targetTile);
    // 0: as many steps as the die shows; a move card gives its value.
    void onCompleteRollingDice(int rollDiceCount);
    void setRollValue(int value);
    void onReachedTile(Tile* tile, std::function<void()> callback, bool byKnock = false);
    void onClick();
    void enqueueAction(std::shared_ptr<ActionRunner> runner) { moveQueue_.enqueue(std::move(runner)); }

private:
    void changeHeroPreview(int heroId);
    void updateStepCount();
    int capToRoundEnd(int steps) const;
    void addMovingActionToQueue();
    void runStep(int index, Tile* target, ActionRunner::OnComplete next);
    void checkNextRound(Tile* tile);
    void nextRound();
    void startBossBattle();

    engine::Ref<Player> player_;
    engine::Ref<HeroSpinePreview> heroPreview_;
    engine::Ref<Tile> currentTargetTile_;
    ActionQueue moveQueue_{0};
    std::vector<engine::Ref<Tile>> listTileRollable_;
    int stepCount_ = 0;
    engine::Vector3 previewPosition_{};
    int heroIndex_ = 0;
    bool knockLanding_ = false;
};

}  // namespace game
