#pragma once
// A small state machine over clips: it plays one state at a time, advances it in the Animation slot by the
// frame's scaled time x speed x the state's speed, and takes at most one transition per frame (transitions
// from any state first, then those of the current state, in the order given; one from any state never
// re-enters the state it leads to). One layer (0).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class Animator : public Animated {
public:
    float speed = 1;
    // Called with the state's name.
    std::function<void(const std::string&)> onStateEnter, onStateExit;

    // Checks the description (states exist, names unique, conditions name parameters) and enters its
    // default state. A bad description logs an error naming the field and leaves the animator as it was.
    bool setController(AnimatorController controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Jumps to a state at a normalized time (0 its start); playing the current state restarts it.
    // An unknown state, or a layer other than -1 and 0, logs an error and returns false.
    bool play(std::string_view stateName, int layer = -1, float normalizedTime = 0);

    void setTrigger(std::string_view name);  // stays set until a transition uses it or it is reset
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    bool isInState(std::string_view name) const { return current_ && current_->name == name; }
    // Empty before a controller is set.
    const std::string& currentStateName() const;
    const AnimationClip* currentClip() const { return current_ ? &current_->clip : nullptr; }
    // Time in the state over the clip's length: each loop adds 1; held at 1 at the end of a one-shot state.
    float normalizedTime() const;

    // Advances by seconds of animator time (speed already applied); the frame's tick calls it.
    void advance(float seconds);
    void animationTick() override;

private:
    struct Parameter {
        AnimatorParameter::Type type;
        float value;
    };
    const AnimatorStateInfo* findState(std::string_view name) const;
    Parameter* findParameter(std::string_view name, AnimatorParameter::Type type, const char* operation);
    const Parameter* findParameter(std::string_view name) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool tryTransitions();
    void enter(const AnimatorStateInfo& state, float normalizedTime);

    std::unique_ptr<AnimatorController> controller_;
    std::unordered_map<std::string, Parameter> parameters_;
    const AnimatorStateInfo* current_ = nullptr;
    float stateTime_ = 0;
};

}  // namespace engine
