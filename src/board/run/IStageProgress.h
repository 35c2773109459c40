#pragma once
// How far the run has come on its board, as the levels below the board read it: the battles, their hud and
// the run's clock count rounds and follow the token without knowing the board that keeps them.
namespace engine {
class Transform;
}

namespace game {

class GcQuorl;
struct StageAsset;

class IStageProgress {
public:
    virtual ~IStageProgress() = default;

    // The design of the stage laid out; null before one is loaded.
    virtual const StageAsset* stageAsset() const = 0;
    // Rounds count from 0.
    virtual int reachedRound() const = 0;
    virtual int roundCount() const = 0;
    virtual bool isLastRound() const = 0;
    virtual int reachedTileInRoundCur() const = 0;
    virtual int tilesInReachedRound() const = 0;
    virtual bool isBossRound() const = 0;
    // Where the player's token stands; null while the board has none.
    virtual engine::Transform* heroTokenTransform() const = 0;
};

// The board of the run as an IStageProgress: null without a run or before its board is loaded. Defined beside
// the board, as the run's loading of it is.
const IStageProgress* stageProgressOf(const GcQuorl* run);

}  // namespace game
