#pragma once
// "EngineDemo": one of each engine part at work on one screen (a button, a tween, a scroll list, a
// figure, a trigger pair), for `rollbound --scene EngineDemo` and its test.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

void registerEngineDemoScene();

// The demo's status label (a Text on the same object): one line for the trigger pair, one for the figure.
class DemoStatus : public engine::Behaviour {
public:
    void setTriggerLine(std::string line);
    void setFigureLine(std::string line);

private:
    void show();
    std::string triggerLine_, figureLine_;
};

// Sits on the trigger zone: counts what passes through it, tints the zone while something is inside and
// reports on the status label.
class DemoTriggerCounter : public engine::Behaviour {
public:
    engine::Ref<DemoStatus> status;

    int enters() const { return enters_; }
    int exits() const { return exits_; }

    void start() override { report(); }
    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onTriggerExit2D(engine::Collider2D* other) override;

private:
    void report();
    int enters_ = 0, exits_ = 0;
};

}  // namespace game
