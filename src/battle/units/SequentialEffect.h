/*
 * Holds a shared timed effect and the validator that TimedEffect asks before activating it, once
 * the preceding effect has run out.
 */
#pragma once
// A timed effect started when another one ends, if its validator agrees.
#include <memory>
#include <utility>

#include "src/battle/units/TimedEffect.h"

namespace game {

class SequentialEffect {
public:
    explicit SequentialEffect(std::shared_ptr<TimedEffect> effect) : effectBuilder_(std::move(effect)) {}

    SequentialEffect& setActivationValidator(RcCallback<bool> validator) {
        activationValidator_ = std::move(validator);
        return *this;
    }
    const std::shared_ptr<TimedEffect>& effectBuilder() const { return effectBuilder_; }
    const RcCallback<bool>& activationValidator() const { return activationValidator_; }

private:
    std::shared_ptr<TimedEffect> effectBuilder_;
    // Agrees by default; an empty validator set in its place blocks the start.
    RcCallback<bool> activationValidator_ = [] { return true; };
};

}  // namespace game
