/*
 * Runs an Animator through a small enemy state machine and checks which states it enters, when it
 * leaves them and what it logs. The fixture builds an object with the controller from
 * enemyController() and records state changes in one list and warnings and errors in another.
 * Calls such as play act at once, while transitions set off by triggers, conditions or exit time
 * are taken during a step. The controller is validated when it is set, and a rejected one leaves
 * the running state alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/platform/Debug.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// The tests refer to states, transitions and conditions by index, so the order of these lists
// matters. With defaultState left unset, the first state, Idle, is the one entered.
AnimatorController enemyController() {
    AnimatorController c;
    c.states = {{"Idle", {"enemy_idle", 1.0f}, true, 1},
                {"Attack", {"enemy_attack", 0.5f}, false, 1},
                {"Hit", {"enemy_hit", 0.25f}, false, 2},
                {"Dead", {"enemy_dead", 1.0f}, false, 1}};
    c.parameters = {{"Active", AnimatorParameter::Type::Bool, 1}, {"Hp", AnimatorParameter::Type::Int, 3}};
    // An empty source state means the transition applies from any state. Those back to Idle have
    // no trigger and no condition and depend on exit time alone, where 1 is one full length of the
    // clip.
    c.transitions = {
        {"", "Dead", "", {{"Hp", AnimatorCondition::Mode::Less, 1}}, false, 1},
        {"Idle", "Attack", "Attack", {{"Active", AnimatorCondition::Mode::If, 0}}, false, 1},
        {"Idle", "Hit", "Hit", {}, false, 1},
        {"Attack", "Idle", "", {}, true, 1},
        {"Hit", "Idle", "", {}, true, 1},
    };
    return c;
}

class Animators : public engine::testing::EngineFixture {
protected:
    Animators() {
        Debug::setSink([this](LogType t, std::string_view m) {
            if (t == LogType::Error || t == LogType::Warning) problems.emplace_back(m);
        });
        // The callbacks are attached before setController so that the first entry into Idle is in
        // the log too.
        animator = GameObject::create("enemy")->addComponent<Animator>();
        animator->onStateEnter = [this](const std::string& s) { log.push_back("enter " + s); };
        animator->onStateExit = [this](const std::string& s) { log.push_back("exit " + s); };
        EXPECT_TRUE(animator->setController(enemyController()));
    }
    // The sink writes into a member, so it has to go before the members are destroyed.
    ~Animators() override { Debug::setSink(nullptr); }

    Animator* animator = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> problems;
};

TEST_F(Animators, StartsInTheDefaultStateAndPlaysStatesByName) {
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(animator->currentClip()->name, "enemy_idle");
    // The third argument is the normalized start time, so Attack begins halfway through its clip.
    EXPECT_TRUE(animator->play("Attack", -1, 0.5f));
    EXPECT_TRUE(animator->isInState("Attack"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    // An unknown state and a layer that does not exist both fail, log one problem each and leave
    // Attack playing without an extra exit or enter.
    EXPECT_FALSE(animator->play("Fly"));
    EXPECT_FALSE(animator->play("Idle", 2));
    EXPECT_TRUE(animator->isInState("Attack"));
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Attack"}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("state \"Fly\" could not be found"), std::string::npos);
}

TEST_F(Animators, ATriggerTakesItsTransitionOnceAndExitTimeReturns) {
    animator->setTrigger("Attack");
    step();
    EXPECT_TRUE(animator->isInState("Attack"));
    EXPECT_FALSE(animator->getBool("Attack"));  // spent
    // The attack clip lasts 0.5 s at speed 1, so 0.51 s is just enough to pass its exit time.
    stepSeconds(0.51);
    EXPECT_TRUE(animator->isInState("Idle"));
    step(10);
    EXPECT_TRUE(animator->isInState("Idle"));  // the trigger did not fire twice
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Attack", "exit Attack", "enter Idle"}));
}

TEST_F(Animators, ConditionsGateTransitions) {
    animator->setBool("Active", false);
    animator->setTrigger("Attack");
    step(5);
    EXPECT_TRUE(animator->isInState("Idle"));  // the trigger waits for its condition
    animator->setBool("Active", true);
    step();
    EXPECT_TRUE(animator->isInState("Attack"));
    animator->setInteger("Hp", 0);
    // Hp at 0 meets the condition of less than 1. The condition stays true in the following steps,
    // yet Dead is not entered again from itself.
    step();
    EXPECT_TRUE(animator->isInState("Dead"));  // from any state
    step(3);
    EXPECT_EQ(log.back(), "enter Dead");  // and not again while it holds
    animator->setTrigger("Hit");
    animator->resetTrigger("Hit");
    EXPECT_FALSE(animator->getBool("Hit"));
}

// The speeds of state and animator multiply: 2 x 0.5 is 1, so the 0.25 s clip takes 0.25 s. After
// 0.2 s it stands at 0.8, and 0.06 s more carries it past the end and back to Idle.
TEST_F(Animators, SpeedScalesStateTime) {
    animator->play("Hit");  // state speed 2, clip 0.25 s: 0.125 s to its end
    animator->speed = 0.5f;
    stepSeconds(0.2);
    EXPECT_TRUE(animator->isInState("Hit"));
    EXPECT_NEAR(animator->normalizedTime(), 0.8f, 0.02f);
    stepSeconds(0.06);
    EXPECT_TRUE(animator->isInState("Idle"));
    animator->speed = 0;
    float held = animator->normalizedTime();
    step(100);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), held);
}

// A call of the wrong type is refused like an unknown name: the bool keeps its initial true and a
// warning names its real type.
TEST_F(Animators, UnknownParametersWarnAndChangeNothing) {
    animator->setTrigger("Jump");
    animator->setFloat("Active", 2);  // a bool, not a float
    EXPECT_TRUE(animator->getBool("Active"));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("parameter \"Jump\" does not exist"), std::string::npos);
    EXPECT_NE(problems[1].find("is a bool"), std::string::npos);
}

TEST_F(Animators, ABadControllerIsRejectedWithTheField) {
    struct Case {
        void (*spoil)(AnimatorController&);
        const char* message;
    };
    // Each case spoils one field in a fresh copy of the good controller, so exactly one problem is
    // expected, naming the field and index. The pushed transition is number 5 because five already
    // exist; it is refused since nothing could ever set it off.
    const Case cases[] = {
        {[](AnimatorController& c) { c.states.clear(); }, "states: at least one state"},
        {[](AnimatorController& c) { c.states[1].name = "Idle"; }, "states[1].name: duplicate state \"Idle\""},
        {[](AnimatorController& c) { c.transitions[1].to = "Fly"; }, "transitions[1].to: no state \"Fly\""},
        {[](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "Mp"; },
         "transitions[0].conditions[0]: no parameter \"Mp\""},
        {[](AnimatorController& c) { c.transitions[1].trigger = "Active"; }, "transitions[1].trigger: \"Active\" is a bool"},
        {[](AnimatorController& c) { c.transitions.push_back({"Idle", "Hit", "", {}, false, 1}); },
         "transitions[5]: needs a trigger"},
        {[](AnimatorController& c) { c.defaultState = "Nope"; }, "defaultState: no state \"Nope\""},
    };
    // Moves off the default state first, so that a rejected controller which still reset the
    // machine to Idle would be noticed.
    animator->play("Attack");
    for (const Case& c : cases) {
        problems.clear();
        AnimatorController bad = enemyController();
        c.spoil(bad);
        EXPECT_FALSE(animator->setController(bad));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.message), std::string::npos) << problems[0];
        EXPECT_TRUE(animator->isInState("Attack"));
    }
}

}  // namespace
