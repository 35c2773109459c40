#pragma once
// The description an Animator plays: states (each a clip, looping or not), parameters, and transitions
// taken when their trigger is set, their conditions hold and (optionally) their exit time is reached.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorParameter {
    enum class Type { Bool, Int, Float, Trigger };
    std::string name;
    Type type = Type::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;  // If/IfNot for bools and triggers; the others compare with threshold
    float threshold = 0;
};

struct AnimatorStateInfo {
    std::string name;
    AnimationClip clip;
    bool loop = true;
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;     // empty: from any state
    std::string to;
    std::string trigger;  // empty: none; a trigger named here is declared by the controller itself
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalized time of the source state
};

struct AnimatorController {
    std::vector<AnimatorStateInfo> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
};

}  // namespace engine
