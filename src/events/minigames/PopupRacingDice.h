#pragma once
// A race inside the run: 7 rolls (more for 100 gems each) move a hero token along a track of random tile
// kinds; the tile where it stops gives its outcome. The last tile, the Slot, ends the race with two hero
// cards. isBusy guards everything: it is set by a roll and cleared only when the final outcome is done.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/events/minigames/ILvTileRacingDice.h"
#include "src/events/minigames/MiniGamePopup.h"

namespace game {

class PopupRacingDice : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRacingDice";
    static constexpr std::string_view kTemplateName = "PopupRacingDice";
    static PopupRacingDice* show(std::function<void()> callback);
    static constexpr int kFreeRolls = 7;
    static constexpr int kRollPrice = 100;
    static constexpr int kHoleTurns = 3;
    static constexpr int kKnockBack = 3;
    static constexpr float kDiceSeconds = 0.9f;
    // The die's throw: up and larger, then back with a bounce; the two make kDiceSeconds.
    static constexpr float kDiceRiseHeight = 400.0f, kDiceRiseScale = 1.4f, kDiceRiseSeconds = 0.4f, kDiceFallSeconds = 0.5f;
    static constexpr float kRollingFrameSeconds = 0.08f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kKnockSeconds = 0.5f;

    struct Placement {
        RacingDiceTileType kind;
        int count;
    };
    static constexpr Placement kPlacements[] = {
        {RacingDiceTileType::ABitOfGold, 2}, {RacingDiceTileType::ALotOfGold, 2},   {RacingDiceTileType::NormalChest, 2},
        {RacingDiceTileType::SpecialChest, 2}, {RacingDiceTileType::Gem, 2},         {RacingDiceTileType::Hole, 2},
        {RacingDiceTileType::Knock, 1},      {RacingDiceTileType::BossWorldTicket, 2}, {RacingDiceTileType::BlackMarket, 2},
        {RacingDiceTileType::RockPaperScissors, 2}};

    engine::Ref<engine::Text> textAmountRollLeft;
    engine::Ref<engine::Text> textPrice;
    std::vector<engine::Ref<ILvTileRacingDice>> listTile;
    engine::Ref<engine::Button> buttonBlue;
    engine::Ref<engine::Button> buttonRollDice;
    engine::Ref<engine::Button> buttonRule;
    engine::Ref<engine::RectTransform> heroContainer;
    engine::Ref<engine::GameObject> panelRule;
    engine::Ref<engine::Image> dice;
    std::vector<std::shared_ptr<engine::Sprite>> listImageRollingDice;
    // Entry v - 1 shows the face v.
    std::vector<std::shared_ptr<engine::Sprite>> listImageDiceAmount;
    engine::Sequence diceSequence;

    int rollsLeft = kFreeRolls;
    int heroTileIndex = 0;
    int holeTurnsLeft = kHoleTurns;
    int lastRoll = 3;
    bool isBusy = false;
    bool isInHole = false;
    bool isFinished = false;
    // Set by tests and autoplay: the next roll's face instead of a draw.
    int forcedRoll = 0;

    void setData(std::function<void()> callBack);
    void onClickButtonRollDice();
    void onClickButtonBlue();
    void onClickButtonBlackMarket();
    void showRule();
    void hideRule();
    void onPopupAction(PopupAction action) override;
    int lastIndex() const { return static_cast<int>(listTile.size()) - 1; }

private:
    void setUpWithoutData() override { setData({}); }
    void start() override;
    void rollDiceVisual();
    static engine::Routine showRollingFrames(engine::Ref<PopupRacingDice> self, int face);
    void initUI();
    void placeTileEvents(RacingDiceTileType kind, int count);
    void onRollDiceComplete();
    void jumpHeroByQueue(int steps);
    void hop(int stepsLeft, int walk);
    void handlingReachedTile(RacingDiceTileType kind);
    void handlingReachedTileKnock();
    void handlingReachedTileSlot();
    void moveToken(int index);
    std::function<void()> release();
    void refreshRolls();
    template <class P>
    void openChild(P* popup);

    engine::Vector3 diceStart_, diceStartScale_{1, 1, 1};
    engine::RoutineHandle diceFrames_;
    int walk_ = 0;  // the walk in progress; a dropped walk's hops are ignored
};

}  // namespace game
