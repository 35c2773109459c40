/*
 * Runs a state machine over named clips: setController checks and installs the states, parameters
 * and transitions, and each tick advance moves the clock of the current state and then takes at
 * most one transition. Parameters of all types are kept as floats in parameters_, where setters
 * write and conditionsHold reads. current_ points into controller_, so it is valid only until the
 * controller is replaced. Exit callbacks may do just that, which is why names are copied before
 * they run and states looked up again afterwards.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// currentStateName returns a reference, so the answer for no state needs a string that lasts.
const std::string kNoState;

const char* typeName(AnimatorParameter::Type t) {
    switch (t) {
        case AnimatorParameter::Type::Bool: return "bool";
        case AnimatorParameter::Type::Int: return "int";
        case AnimatorParameter::Type::Float: return "float";
        case AnimatorParameter::Type::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// Everything is checked before the running controller is touched: a rejected one logs the field at
// fault, returns false and leaves state and parameters as they were.
bool Animator::setController(AnimatorController c) {
    auto reject = [&](const std::string& field, const std::string& problem) {
        Debug::logError("Animator on " + name() + ": controller " + field + ": " + problem);
        return false;
    };
    if (c.states.empty()) return reject("states", "at least one state is needed");
    // Built aside and moved in only once the whole controller has passed.
    std::unordered_map<std::string, Parameter> params;
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        const auto& s = c.states[i];
        std::string field = "states[" + std::to_string(i) + "]";
        if (s.name.empty()) return reject(field + ".name", "must not be empty");
        for (std::size_t k = 0; k < i; ++k)
            if (c.states[k].name == s.name) return reject(field + ".name", "duplicate state \"" + s.name + "\"");
        if (!std::isfinite(s.clip.length) || s.clip.length < 0) return reject(field + ".clip.length", "must be 0 or more");
        if (!std::isfinite(s.speed)) return reject(field + ".speed", "must be finite");
    }
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        const auto& p = c.parameters[i];
        std::string field = "parameters[" + std::to_string(i) + "]";
        if (p.name.empty()) return reject(field + ".name", "must not be empty");
        if (params.count(p.name)) return reject(field + ".name", "duplicate parameter \"" + p.name + "\"");
        params[p.name] = {p.type, p.defaultValue};
    }
    auto hasState = [&](const std::string& n) {
        for (const auto& s : c.states)
            if (s.name == n) return true;
        return false;
    };
    for (std::size_t i = 0; i < c.transitions.size(); ++i) {
        const auto& t = c.transitions[i];
        std::string field = "transitions[" + std::to_string(i) + "]";
        if (!t.from.empty() && !hasState(t.from)) return reject(field + ".from", "no state \"" + t.from + "\"");
        if (!hasState(t.to)) return reject(field + ".to", "no state \"" + t.to + "\"");
        if (!t.trigger.empty()) {
            auto it = params.find(t.trigger);
            // A transition's trigger need not be declared; it is created here, unset. A declared
            // parameter of the same name must be a trigger.
            if (it == params.end()) params[t.trigger] = {AnimatorParameter::Type::Trigger, 0};
            else if (it->second.type != AnimatorParameter::Type::Trigger)
                return reject(field + ".trigger", "\"" + t.trigger + "\" is a " + typeName(it->second.type));
        }
        // Conditions create nothing: the name must be declared, or be a trigger created by this or
        // an earlier transition.
        for (std::size_t k = 0; k < t.conditions.size(); ++k)
            if (!params.count(t.conditions[k].parameter))
                return reject(field + ".conditions[" + std::to_string(k) + "]",
                              "no parameter \"" + t.conditions[k].parameter + "\"");
        // Without any of the three the transition would hold on every tick.
        if (!t.trigger.empty() || !t.conditions.empty() || t.hasExitTime) continue;
        return reject(field, "needs a trigger, a condition or an exit time");
    }
    if (!c.defaultState.empty() && !hasState(c.defaultState))
        return reject("defaultState", "no state \"" + c.defaultState + "\"");

    if (current_) {
        // A copy, since current_ is cleared before the callback and the callback may free the
        // state.
        std::string left = current_->name;
        current_ = nullptr;
        if (onStateExit) Debug::guarded([&] { onStateExit(left); });
    }
    controller_ = std::make_unique<AnimatorController>(std::move(c));
    parameters_ = std::move(params);
    // An empty default means the first state in the list. The checks above make sure the lookup
    // finds it.
    enter(*findState(controller_->defaultState.empty() ? controller_->states.front().name : controller_->defaultState), 0);
    return true;
}

// The result points into controller_ and must not be kept across a callback or a new controller.
const AnimatorStateInfo* Animator::findState(std::string_view stateName) const {
    if (!controller_) return nullptr;
    for (const auto& s : controller_->states)
        if (s.name == stateName) return &s;
    return nullptr;
}

bool Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    // There is one layer, addressed as 0 or -1.
    if (layer != -1 && layer != 0) {
        Debug::logError("Animator.play on " + name() + ": layer " + std::to_string(layer) + " does not exist");
        return false;
    }
    const AnimatorStateInfo* state = findState(stateName);
    if (!state) {
        Debug::logError("Animator.play on " + name() + ": state \"" + std::string(stateName) + "\" could not be found");
        return false;
    }
    // Both state and the caller's stateName may refer to text inside the controller, which the
    // exit callback can replace; the copy survives that.
    std::string target = state->name;
    // Playing the state already current is a full restart, with exit and enter callbacks.
    if (current_) {
        std::string left = current_->name;
        if (onStateExit) Debug::guarded([&] { onStateExit(left); });
        state = findState(target);  // the exit callback may have swapped the controller
        if (!state) return false;
    }
    // A negative or non-finite start time begins the state at 0.
    enter(*state, std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0);
    return true;
}

void Animator::enter(const AnimatorStateInfo& state, float normalizedTime) {
    current_ = &state;
    // A start of 0.25 in a 2 second clip sets 0.5 seconds. A looping state keeps whole passes too,
    // so 2.5 sets 5 seconds, while a state that does not loop stops at the clip's end.
    stateTime_ = normalizedTime * state.clip.length;
    if (!state.loop && stateTime_ > state.clip.length) stateTime_ = state.clip.length;
    // Called last, when the new state and its time are in place, so the callback may itself play
    // another state.
    if (onStateEnter) Debug::guarded([&] { onStateEnter(state.name); });
}

const std::string& Animator::currentStateName() const { return current_ ? current_->name : kNoState; }

float Animator::normalizedTime() const {
    if (!current_) return 0;
    float length = current_->clip.length;
    // A clip without length counts as finished, which also avoids dividing by 0 and lets exit
    // times up to 1 pass at once.
    if (length <= 0) return 1;
    // Loops are not wrapped: 5 seconds into a 2 second clip gives 2.5, the whole part being the
    // passes done.
    return stateTime_ / length;
}

// ---------------------------------------------------------------- parameters

Animator::Parameter* Animator::findParameter(std::string_view param, AnimatorParameter::Type type,
                                             const char* operation) {
    // The setters' lookup: an unknown name or another type logs a warning and gives nullptr, so
    // the call changes nothing.
    auto it = parameters_.find(std::string(param));
    if (it == parameters_.end()) {
        Debug::logWarning(std::string("Animator.") + operation + " on " + name() + ": parameter \"" +
                          std::string(param) + "\" does not exist");
        return nullptr;
    }
    if (it->second.type != type) {
        Debug::logWarning(std::string("Animator.") + operation + " on " + name() + ": parameter \"" +
                          std::string(param) + "\" is a " + typeName(it->second.type));
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::findParameter(std::string_view param) const {
    // The readers' lookup is silent and ignores the type; the getters turn a missing parameter
    // into false or 0.
    auto it = parameters_.find(std::string(param));
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::setTrigger(std::string_view n) {
    // Stays set until a transition that names it is taken, or resetTrigger clears it.
    if (auto* p = findParameter(n, AnimatorParameter::Type::Trigger, "setTrigger")) p->value = 1;
}
void Animator::resetTrigger(std::string_view n) {
    if (auto* p = findParameter(n, AnimatorParameter::Type::Trigger, "resetTrigger")) p->value = 0;
}
void Animator::setBool(std::string_view n, bool v) {
    if (auto* p = findParameter(n, AnimatorParameter::Type::Bool, "setBool")) p->value = v ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view n) const {
    const Parameter* p = findParameter(n);
    // True for a non-zero value of any type, which lets conditionsHold read triggers through it.
    return p && p->value != 0;
}
void Animator::setInteger(std::string_view n, int v) {
    // Stored as a float, which holds whole numbers exactly up to 16777216.
    if (auto* p = findParameter(n, AnimatorParameter::Type::Int, "setInteger")) p->value = static_cast<float>(v);
}
int Animator::getInteger(std::string_view n) const {
    const Parameter* p = findParameter(n);
    // The cast drops the fraction, so a float parameter of 2.9 reads as 2.
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::setFloat(std::string_view n, float v) {
    if (auto* p = findParameter(n, AnimatorParameter::Type::Float, "setFloat")) p->value = v;
}
float Animator::getFloat(std::string_view n) const {
    const Parameter* p = findParameter(n);
    return p ? p->value : 0;
}

// ---------------------------------------------------------------- time

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // The trigger, all conditions and the exit time must hold together; the first that fails
    // settles it.
    if (!t.trigger.empty() && !getBool(t.trigger)) return false;
    for (const auto& c : t.conditions) {
        float v = getFloat(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If: ok = v != 0; break;
            case AnimatorCondition::Mode::IfNot: ok = v == 0; break;
            case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
            case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
            // An exact comparison, meant for values that were set rather than computed.
            case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
            case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    // Measured in clip lengths: an exit time of 0.75 on a 2 second clip is met from 1.5 seconds
    // on. In a looping state it stays met in later passes, as normalizedTime keeps growing.
    return !t.hasExitTime || normalizedTime() >= t.exitTime;
}

bool Animator::tryTransitions() {
    if (!controller_ || !current_) return false;
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state go first, then those of the current state; within a pass the
    // earlier one in the list wins.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const auto& t : controller_->transitions) {
            // A transition from any state does not re-enter the state it leads to.
            bool fromHere = pass == 0 ? t.from.empty() && t.to != current_->name : t.from == current_->name;
            if (fromHere && conditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    if (!chosen) return false;
    // Triggers a transition used are spent.
    if (!chosen->trigger.empty()) parameters_[chosen->trigger].value = 0;
    for (const auto& c : chosen->conditions) {
        auto& p = parameters_[c.parameter];
        // Bools, ints and floats keep their value; only triggers are used up.
        if (p.type == AnimatorParameter::Type::Trigger) p.value = 0;
    }
    // Copied because current_ and chosen both point into the controller the callback may replace.
    std::string left = current_->name, target = chosen->to;
    if (onStateExit) Debug::guarded([&] { onStateExit(left); });
    const AnimatorStateInfo* next = findState(target);  // the exit callback may have swapped the controller
    // The exit callback has run and the triggers are spent by now, even though no state is
    // entered.
    if (!next) return false;
    // The new state starts at 0; time beyond the exit point is not carried over.
    enter(*next, 0);
    return true;
}

void Animator::advance(float seconds) {
    if (!current_) return;
    if (std::isfinite(seconds) && seconds > 0) {
        // A state speed below 0 holds the clock still instead of running it back.
        stateTime_ += seconds * (current_->speed > 0 ? current_->speed : 0);
        // Without looping the clock rests at the clip's end, so normalizedTime stays at 1.
        if (!current_->loop && stateTime_ > current_->clip.length) stateTime_ = current_->clip.length;
    }
    // Checked after the clock has moved, so an exit time reached in this step counts at once. It
    // also runs for a step of 0, so a trigger works while time stands still.
    tryTransitions();
}

// The animator's speed multiplies the state's: 0.5 here and 2 on the state play at normal rate.
void Animator::animationTick() { advance(Time::deltaTime() * (speed > 0 ? speed : 0)); }

}  // namespace engine
