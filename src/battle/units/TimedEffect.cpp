/*
 * Runs one timed effect with its value, end time, layers and cooldown. activate() turns the stored
 * stat into an end time and passes it to one of four stacking rules; a rule that accepts ends in
 * finishTaken(), which runs the action, restarts the cooldown and reports. Each rule refuses a
 * disabled effect or a value of zero or less and changes nothing. onFrame() has to be called every
 * frame, as it ends the effect when its time is over and counts the cooldown down.
 */
#include "src/battle/units/TimedEffect.h"

#include <algorithm>
#include <utility>

#include "src/battle/units/SequentialEffect.h"
#include "src/battle/units/SkillContext.h"

namespace game {

namespace {
// The end time of an effect without end.
constexpr float kNoEndTime = 10000000.0f;
}  // namespace

TimedEffect::TimedEffect(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter)
    : timeGetter_(std::move(timeGetter)), deltaTimeGetter_(std::move(deltaTimeGetter)) {}

TimedEffect& TimedEffect::setId(int id) {
    id_ = id;
    return *this;
}

TimedEffect& TimedEffect::setLocalValidator(RcCallback<bool> validator) {
    localValidator_ = std::move(validator);
    return *this;
}

TimedEffect& TimedEffect::setActivationCallback(ActivationCallback callback) {
    activationCallback_ = std::move(callback);
    return *this;
}

TimedEffect& TimedEffect::setEffectAction(SkillContext* action) {
    effectAction_ = action;
    return *this;
}

TimedEffect& TimedEffect::append(std::shared_ptr<SequentialEffect> sequentialEffect) {
    sequentialEffect_ = std::move(sequentialEffect);
    return *this;
}

TimedEffect& TimedEffect::setExtraValue(std::int64_t value) {
    effectExtraValueLong_ = value;
    return *this;
}

TimedEffect& TimedEffect::setExtraValue(float value) {
    effectExtraValueFloat_ = value;
    return *this;
}

TimedEffect& TimedEffect::setExtraValue(engine::Ref<engine::Object> value) {
    effectExtraValueObject_ = value;
    return *this;
}

TimedEffect& TimedEffect::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (!isEnabled) {
        cooldown_ = 0;
        // Goes through deactivate() so that a running effect still reports its end.
        deactivate();
    }
    return *this;
}

TimedEffect& TimedEffect::setEffectStat(const EffectStat& effectStat, bool alsoSetCooldown) {
    // A running effect keeps its value and end time; the new ones count from the next activate().
    effectStat_ = effectStat;
    if (alsoSetCooldown && isEnabled_) cooldown_ = effectStat.cooldown;
    return *this;
}

TimedEffect& TimedEffect::setCooldown(float cooldown) {
    if (isEnabled_) cooldown_ = cooldown;
    return *this;
}

TimedEffect& TimedEffect::updateCooldown(float amount) {
    cooldown_ += amount;
    return *this;
}

TimedEffect& TimedEffect::updateEndTime(float endTime) {
    // An ended effect keeps end time 0, which the two no-stack rules read as free to start.
    if (isEnabled_ && isActivating()) endTime_ = endTime;
    return *this;
}

TimedEffect& TimedEffect::deactivateStackedValue(float percent) {
    if (percent <= 0 || !isEnabled_) return *this;
    // With 0.5 stacked, removing 0.2 leaves 0.3 and reports an update; removing 0.5 or more ends
    // the effect.
    if (percent >= percent_) {
        deactivate();
        return *this;
    }
    // The removed layer takes its value with it, so the rest reads what is still stacked.
    percent_ -= percent;
    layerStacked_ = std::max(layerStacked_ - 1, 0);
    notify(EffectActivationAction::UpdateValue);
    return *this;
}

bool TimedEffect::activate() {
    const float duration = effectStat_.duration;
    const float now = timeGetter_ ? timeGetter_() : 0.0f;
    const float endTime = duration >= 0 ? now + duration : kNoEndTime;
    switch (effectStat_.stackType) {
        case StackType::NoStackLonger: return activateNoStackLonger(effectStat_.value, endTime);
        case StackType::NoStackShorter: return activateNoStackShorter(effectStat_.value, endTime);
        case StackType::StackValue: return activateStackedValue(effectStat_.value, endTime);
        // This rule takes the duration itself, because it may extend the current end instead of
        // counting from now.
        case StackType::StackTime: return activateStackedTime(effectStat_.value, duration);
    }
    return false;
}

bool TimedEffect::activateNoStackLonger(float percent, float endTime) {
    // Only end times are compared, so a later end replaces even a larger value: 0.5 until 10
    // followed by 0.2 until 12 leaves 0.2. An equal end is refused.
    if (percent <= 0 || !isEnabled_ || !(endTime > endTime_)) return false;
    return applyActivation(percent, endTime);
}

bool TimedEffect::activateNoStackShorter(float percent, float endTime) {
    if (percent <= 0 || !isEnabled_) return false;
    // Without the test for 0, an idle effect would refuse every positive end time.
    if (endTime_ != 0 && !(endTime < endTime_)) return false;
    return applyActivation(percent, endTime);
}

bool TimedEffect::activateStackedValue(float percent, float endTime) {
    if (percent <= 0 || !isEnabled_) return false;
    const bool wasActive = isActivating();
    layerStacked_ += 1;
    // The newest end holds for the whole stack, even an earlier one: 0.2 until 10 plus 0.3 until 8
    // gives 0.5 until 8.
    endTime_ = endTime;
    percent_ += percent;
    finishTaken(wasActive);
    return true;
}

bool TimedEffect::activateStackedTime(float percent, float duration) {
    if (percent <= 0 || !isEnabled_) return false;
    const bool wasActive = isActivating();
    // The larger value stays while time adds up: at time 5 with the end at 8, a duration of 4
    // moves the end to 12; from idle it would be 9.
    percent_ = std::max(percent_, percent);
    const float now = timeGetter_();
    layerStacked_ = 1;
    // A negative duration is an effect without end, as for every other rule.
    endTime_ = duration < 0 ? kNoEndTime : std::max(endTime_, now) + duration;
    finishTaken(wasActive);
    return true;
}

bool TimedEffect::applyActivation(float percent, float endTime) {
    // Read before the fields change, as it decides between reporting a start and an update.
    const bool wasActive = isActivating();
    layerStacked_ = 1;
    endTime_ = endTime;
    percent_ = percent;
    finishTaken(wasActive);
    return true;
}

void TimedEffect::finishTaken(bool wasActive) {
    // Value, end time and layers are already set here, so the action and the callback both read
    // the new state.
    if (effectAction_) effectAction_->runSkill();
    if (isEnabled_) cooldown_ = effectStat_.cooldown;
    notify(wasActive ? EffectActivationAction::UpdateValue : EffectActivationAction::Activate);
}

void TimedEffect::deactivate() {
    const bool wasActive = isActivating();
    percent_ = 0;
    endTime_ = 0;
    clearExtraValues();
    // Only a running effect reports its end; the callback still sees the layers it ended with.
    if (wasActive) notify(EffectActivationAction::Deactivate);
    // An ended effect has no layers left: the next stack starts from one.
    layerStacked_ = 0;
}

// Unlike deactivate(), this reports nothing, so the owner must tell its listeners; cooldown, stat
// and enabled flag stay.
void TimedEffect::reset() {
    percent_ = 0;
    endTime_ = 0;
    layerStacked_ = 0;
    clearExtraValues();
}

void TimedEffect::onFrame() {
    if (isActivating() && endTime_ > 0 && timeGetter_() > endTime_) {
        deactivate();
        // Follows the end report, and only when time runs out: a direct deactivate() starts no
        // follow-up.
        activateSequentialEffect();
    }
    if (cooldown_ > 0) cooldown_ -= deltaTimeGetter_();
}

void TimedEffect::notify(EffectActivationAction action) {
    if (activationCallback_) activationCallback_(action);
}

void TimedEffect::clearExtraValues() {
    effectExtraValueLong_ = 0;
    effectExtraValueFloat_ = 0;
    effectExtraValueObject_ = nullptr;
}

void TimedEffect::activateSequentialEffect() {
    if (!sequentialEffect_) return;
    const auto& validator = sequentialEffect_->activationValidator();
    // The follow-up starts from its own stored stat and may still refuse, for instance when it is
    // disabled.
    if (validator && validator() && sequentialEffect_->effectBuilder()) sequentialEffect_->effectBuilder()->activate();
}

}  // namespace game
