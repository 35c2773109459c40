#pragma once
// One field of a round's ring. It carries a tile event, takes the event's object from the pool, draws its
// knock step or enemy when the round is set up, and runs the event when the token lands on it: a popup in
// the in-run queue, coins, a battle or a knock. The event turns the die on again and then hands back to
// the walk through its completion.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/MathTypes.h"
#include "engine/routine/Routine.h"
#include "src/core/events/TileEvent.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GcQuorl;
class Round;

class Tile : public engine::Behaviour {
public:
    static constexpr int kCoinReward = 170;
    static constexpr int kCoin2Reward = 340;
    static constexpr float kDigChance = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.075f;
    static constexpr float kKnockJumpHeight = 1.0f;
    static constexpr float kKnockJumpSeconds = 1.0f;

    // Set by the template.
    engine::Ref<engine::Transform> eventContainer;
    engine::Ref<engine::Transform> tileBroken;
    engine::Ref<engine::SpriteRenderer> floorSprite;
    engine::Ref<Round> round;

    TileEvent tileEvent() const { return tileEvent_; }
    int stepKnock() const { return stepKnock_; }
    int enemyId() const { return enemyId_; }
    engine::GameObject* eventObject() const;
    void setTileEvent(TileEvent tileEvent) { tileEvent_ = tileEvent; }
    void setStepKnock(int step) { stepKnock_ = step; }

    void setAndLoadEvent(TileEvent tileEvent);
    void updateUi();
    // Runs the event once the run is not paused, then onComplete.
    void onReached(std::function<void()> onComplete);
    void goToTileEvents(std::function<void()> onComplete);
    void knockTile(std::function<void()> onComplete, int step);
    void changeSceneBattle(int enemyId, std::function<void()> callback);
    void jumpAction();
    void setTileBroken();
    // By index in the current round, without wrapping; null off the ring.
    Tile* getTileAtOffset(int offset) const;

    // Coin and Coin2: the base times (reached round + 1), then each held coin card adds its share, truncated.
    static int coinReward(TileEvent tileEvent, int reachedRound, float commonCardValue, float rareCardValue);

private:
    static engine::Routine landWhenShown(engine::Ref<Tile> self, engine::Ref<GcQuorl> run, std::function<void()> dispatch);
    void releaseEventObject();
    void giveCoins(std::function<void()> onComplete);
    void giveBonusCard(std::function<void()> onComplete);

    TileEvent tileEvent_ = TileEvent::None;
    int stepKnock_ = 0;
    int enemyId_ = 0;
    TileEvent pulledFor_ = TileEvent::None;
    engine::Ref<engine::GameObject> eventObject_;
    engine::Vector3 eventObjectScale_{1, 1, 1};
};

}  // namespace game
