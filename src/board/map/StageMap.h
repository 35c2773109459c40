#pragma once
// The board of one stage: its rounds in play order, which round is played and how far the token has come in
// it. It owns and places the token, lists the tiles ahead of it for each walk, starts each walk 0.25 s of
// game time after the die has settled, and keeps the token on a hero the player still has.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/board/run/IStageProgress.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/events/TileEvent.h"

namespace game {

class HeroMapController;
class Player;
class Round;
class Tile;
struct StageAsset;

class StageMap : public engine::Behaviour,
                 public IStageProgress,
                 public IEventListener<RollDiceComplete>,
                 public IEventListener<OnRemoveHero> {
public:
    static constexpr int ROLLABLE_TILE_COUNT = 6;
    static constexpr int kStartCoins = 500;
    static constexpr float kWalkDelay = 0.25f;

    // Set by the template.
    engine::Ref<engine::Transform> heroPreviewContainer;
    std::vector<engine::Ref<Round>> listRound;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(RollDiceComplete) override;
    void OnEvent(OnRemoveHero e) override;

    int reachedRound() const override { return reachedRound_; }
    int reachedTileInRoundCur() const override { return reachedTileInRoundCur_; }
    HeroMapController* heroInMap() const;
    Round* round() const;
    const StageAsset* stageAsset() const override { return stageAsset_; }
    int previewHeroId() const { return previewHeroId_; }
    int roundCount() const override { return static_cast<int>(listRound.size()); }
    int tilesInReachedRound() const override;
    bool isLastRound() const override { return reachedRound_ >= roundCount() - 1; }
    bool isBossRound() const override;
    engine::Transform* heroTokenTransform() const override;

    void loadStage(const StageAsset* stageAsset);
    void loadRound();
    Round* getReachedRound() const;
    // The six tiles after fromTile around the ring, in one list refilled by every call.
    const std::vector<Tile*>& getListTileRollable(const Tile* fromTile);
    bool findNextRollingTileWithEvent(TileEvent tileEvent, int& distance) const;
    void increaseReachTileCurround() { ++reachedTileInRoundCur_; }
    void resetReachedTileCurround() { reachedTileInRoundCur_ = 0; }
    void onReachedRound() { ++reachedRound_; }
    void setHeroPreview(Player* player, int id, Tile* tile);
    // Called when the start-of-run hero pick has closed.
    void placeTokenAtStart();

private:
    void initReachedRound();

    int reachedRound_ = 0;
    int reachedTileInRoundCur_ = 0;
    engine::Ref<HeroMapController> heroInMap_;
    engine::Ref<Round> round_;
    const StageAsset* stageAsset_ = nullptr;
    int previewHeroId_ = 0;
    std::vector<Tile*> tileRollableBuffer_;
};

}  // namespace game
