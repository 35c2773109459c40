// The factory's mini-game openers: each opens its own window and leaves the run's callback to it, and
// without the window the run goes on at once.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/resources/Template.h"
#include "src/events/minigames/PopupBlackMarketRacingDice.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/events/minigames/PopupRescue.h"
#include "src/events/minigames/PopupRps.h"
#include "src/events/minigames/PopupStatueOfFortune.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

using Done = std::function<void()>;

// One row of the table: the name labels a failed check, and open calls the opener with the
// callback that stands for the rest of the run.
struct Opener {
    const char* name;
    std::function<Popup*(CanvasGlobal&, Done)> open;
};

const std::vector<Opener>& openers() {
    // Built on the first call and then shared by both tests. Each lambda returns its own popup
    // type as a Popup*, and the callback is moved on, so a row can be called again with a new one.
    static const std::vector<Opener> rows = {
        {"treasure 1", [](CanvasGlobal& c, Done done) { return c.showPopupTreasure1(std::move(done), 1, false); }},
        {"treasure 2", [](CanvasGlobal& c, Done done) { return c.showPopupTreasure2(std::move(done), 1, false); }},
        {"statue", [](CanvasGlobal& c, Done done) { return c.showPopupStatueFortune(std::move(done)); }},
        {"rps", [](CanvasGlobal& c, Done done) { return c.showPopupRps(std::move(done)); }},
        {"rescue", [](CanvasGlobal& c, Done done) { return c.showPopupRescue(std::move(done)); }},
        {"racing dice", [](CanvasGlobal& c, Done done) { return c.showPopupRacingDice(std::move(done)); }},
        {"market", [](CanvasGlobal& c, Done done) { return c.showPopupBlackMarketRacingDice(std::move(done), 3); }},
    };
    return rows;
}

class MiniGameOpeners : public testing::MiniGameFixture {};

TEST_F(MiniGameOpeners, EachOpensItsWindowAndTheCallbackWaitsForItsClose) {
    for (const Opener& row : openers()) {
        int calls = 0;
        // The counter lives for one pass only and the callback holds a reference to it, so the
        // window has to be closed and its callback run before the pass ends.
        Popup* popup = row.open(*CanvasGlobal::instance(), [&calls] { ++calls; });
        ASSERT_NE(popup, nullptr) << row.name;
        step();
        step();
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << row.name;
        EXPECT_EQ(calls, 0) << row.name << ": not before the window is done";
        popup->Close();
        // The callback is due some time after Close, not inside it, and the steps also clear the
        // board for the next opener.
        stepSeconds(2);
        EXPECT_EQ(calls, 1) << row.name;
    }
}

TEST_F(MiniGameOpeners, WithoutItsWindowTheCallbackRunsOnceAtOnce) {
    // This has to come after the fixture's SetUp, which registers the templates; with them gone
    // each opener has nothing to build and returns null.
    engine::Templates::clear();
    for (const Opener& row : openers()) {
        int calls = 0;
        EXPECT_EQ(row.open(*CanvasGlobal::instance(), [&calls] { ++calls; }), nullptr) << row.name;
        // No step lies between the call and this check, so the callback must have run inside the
        // opener itself.
        EXPECT_EQ(calls, 1) << row.name;
    }
}

}  // namespace
}  // namespace game
