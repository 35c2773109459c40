// Features that need the run find it where their scene put it, or say so once in the error log and stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "src/battle/hud/UiTextLoading.h"
#include "src/core/registries/Partner.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

// Collects error lines from the log for the length of one test, so a missing partner can be
// checked by its exact message.
class Partners : public BoardFixture {
protected:
    Partners() {
        // Errors still reach the sink with logging disabled, which is what these tests rely on.
        engine::Debug::setEnabled(false);
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error) errors.emplace_back(line);
        });
    }
    ~Partners() override {
        // The sink captures this fixture, so it has to be removed before the error list goes away.
        engine::Debug::setSink(nullptr);
        engine::Debug::setEnabled(true);
    }
    std::vector<std::string> missedPartners() const {
        std::vector<std::string> found;
        // Only lines of the missing-partner form are counted, so other errors do not disturb the
        // totals.
        for (const std::string& e : errors)
            if (e.find("needs its") != std::string::npos) found.push_back(e);
        return found;
    }

    std::vector<std::string> errors;
};

TEST_F(Partners, AFeatureWithoutTheRunSaysSoOnceAndDoesNothing) {
    // One feature used without a run: the message it should log, the call that uses it, and a
    // check that it had no effect.
    struct Case {
        const char* name;
        std::string told;
        std::function<void()> use;
        std::function<bool()> didNothing;
    };
    // Shared because the closures are copied into the table: the one that adds labels and the one
    // that reads them must see the same list.
    const auto loaders = std::make_shared<std::vector<engine::Ref<UiTextLoading>>>();
    const std::vector<Case> cases = {
        {"the accessor itself", "Probe needs its GcQuorl, and the scene has none", [] { EXPECT_EQ(partner<GcQuorl>("Probe"), nullptr); }, [] { return true; }},
        {"a battle", "GcBattle needs its GcQuorl, and the scene has none",
         [] { GcBattle::fight(1, {}, false, GcBattle::BATTLE_DURATION, BattleType::None); },
         [] { return GcBattle::instance() == nullptr; }},
        {"a roll of the die", "UiRollingDice needs its GcQuorl, and the scene has none",
         [] {
             auto* die = engine::GameObject::create("LoneDie")->addComponent<UiRollingDice>();
             die->setDiceResultManually(3);
             die->onClickRoll();
         },
         [] { return true; }},
        {"the loading dots", "UiTextLoading needs its GcQuorl, and the scene has none",
         [loaders] { loaders->push_back(engine::GameObject::createUi("LoneLoading")->addComponent<UiTextLoading>()); },
         [loaders] {
             // Each label is read, as the dots come round to none every fourth step.
             return std::all_of(loaders->begin(), loaders->end(), [](const engine::Ref<UiTextLoading>& l) { return l->dotCount() == 0; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, as the total below must hold one feature's messages only.
        errors.clear();
        c.use();
        stepSeconds(2);
        // Used twice with time stepped after each use, so neither a second call nor a component's
        // later frames may log the message again.
        c.use();
        stepSeconds(2);
        const std::vector<std::string> told = missedPartners();
        ASSERT_EQ(told.size(), 1u) << "told once, however often it is missed";
        EXPECT_EQ(told[0], c.told);
        EXPECT_TRUE(c.didNothing());
    }
}

// The board walked and a battle fought to its end, as the game-play scene builds them.
TEST_F(Partners, ARunWithItsBoardAndABattleMissesNoPartner) {
    startAndSettle();
    EXPECT_EQ(partner<GcQuorl>("Probe"), run);
    rollWhenReady(2);
    // Forces the tile of the next landing to be an elite fight against enemy 101, so the roll of 1
    // leads to a battle wherever the token stands.
    run->testTile = true;
    run->tileEventForTest = TileEvent::Elite;
    run->enemyForTest = 101;
    rollWhenReady(1, 2.0);
    ASSERT_TRUE(battle->isFighting());
    stepSeconds(30);
    EXPECT_FALSE(battle->isFighting());
    rollWhenReady(3);
    // The rolls 2, 1 and 3 add up to tile 6, so the fight neither moved the token nor lost a roll.
    EXPECT_EQ(tokenIndex(), 6);
    EXPECT_EQ(missedPartners(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
