// The board opens each mini-game by name from its tile: the window sets itself up, holds the die while it
// is up, even where the tile hands the die back at once, and hands the run back once when it closes.
#include <gtest/gtest.h>

#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/events/minigames/PopupRescue.h"
#include "src/events/minigames/PopupStatueOfFortune.h"
#include "src/events/minigames/PopupTowerClimbing.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

struct DieTurns : IEventListener<OnRollingDice> {
    int on = 0;
    void OnEvent(OnRollingDice e) override { on += e.isRolling ? 1 : 0; }
};

class BoardOpening : public testing::MiniGameFixture {
protected:
    template <class T>
    T* land(TileEvent event) {
        run->testTile = true;
        run->tileEventForTest = event;
        dice->setDiceResultManually(1);
        dice->onClickRoll();
        stepUntil([&] { return shown<T>() != nullptr; }, 3);
        return shown<T>();
    }
};

TEST_F(BoardOpening, RescueTowerStatueAndRaceHoldTheDieAndGiveItBackWhenClosed) {
    DieTurns turns;
    EventManager::AddListener<OnRollingDice>(&turns);
    auto check = [&](Popup* window, const char* name) {
        ASSERT_NE(window, nullptr) << name;
        stepSeconds(1);
        EXPECT_FALSE(dice->isActive()) << name << " holds the die";
        const int before = turns.on;
        window->Close();
        stepSeconds(1);
        EXPECT_TRUE(dice->isActive()) << name;
        EXPECT_GE(turns.on - before, 1) << name;
        stepSeconds(3);
    };
    check(land<PopupRescue>(TileEvent::Rescue), "rescue");
    check(land<PopupTowerClimbing>(TileEvent::TowerClimbing), "tower");
    check(land<PopupStatueOfFortune>(TileEvent::Fortune), "statue");
    check(land<PopupRacingDice>(TileEvent::RacingDice), "race");
    EventManager::RemoveListener<OnRollingDice>(&turns);
}

}  // namespace
}  // namespace game
