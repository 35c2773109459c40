#pragma once
// One timed effect on one owner, on the run clock: its value, end, cooldown, stacking rules, and a
// callback told of every change of activation. Active exactly while percent > 0.
//
//     TimedEffect e(GameHelper::timeGetter(), GameHelper::deltaTimeGetter());
//     e.setEnabled(true).setActivationCallback(...);
//     e.activateNoStackLonger(0.5f, GameHelper::getEffectEndTime(3));
//     e.onFrame();  // once per run-clock frame
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/battle/units/EffectActivationAction.h"
#include "src/core/utils/RcCallback.h"
#include "src/data/design/UnitAssets.h"

namespace game {

class SequentialEffect;
class SkillContext;

class TimedEffect {
public:
    using ActivationCallback = std::function<void(EffectActivationAction)>;

    TimedEffect() = default;
    TimedEffect(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter);

    TimedEffect& setId(int id);
    TimedEffect& setLocalValidator(RcCallback<bool> validator);
    TimedEffect& setActivationCallback(ActivationCallback callback);
    // Not owned: the caller keeps the action alive while the effect may run it.
    TimedEffect& setEffectAction(SkillContext* action);
    TimedEffect& append(std::shared_ptr<SequentialEffect> sequentialEffect);
    TimedEffect& setExtraValue(std::int64_t value);
    TimedEffect& setExtraValue(float value);
    TimedEffect& setExtraValue(engine::Ref<engine::Object> value);
    // False also zeroes the cooldown and ends the effect.
    TimedEffect& setEnabled(bool isEnabled);
    TimedEffect& setEffectStat(const EffectStat& effectStat, bool alsoSetCooldown);
    TimedEffect& setCooldown(float cooldown);
    TimedEffect& updateCooldown(float amount);
    TimedEffect& updateEndTime(float endTime);
    // Removes one stacked application of the given value; all of it ends the effect.
    TimedEffect& deactivateStackedValue(float percent);

    // Each answers whether the application was taken; a refused one changes nothing.
    bool activate();
    bool activateNoStackLonger(float percent, float endTime);
    bool activateNoStackShorter(float percent, float endTime);
    bool activateStackedValue(float percent, float endTime);
    bool activateStackedTime(float percent, float duration);

    void deactivate();
    // Silently inactive: no callback.
    void reset();
    void onFrame();

    float percent() const { return percent_; }
    float endTime() const { return endTime_; }
    float cooldown() const { return cooldown_; }
    int id() const { return id_; }
    bool isEnabled() const { return isEnabled_; }
    int layerStacked() const { return layerStacked_; }
    std::int64_t effectExtraValueLong() const { return effectExtraValueLong_; }
    float effectExtraValueFloat() const { return effectExtraValueFloat_; }
    engine::Ref<engine::Object> effectExtraValueObject() const { return effectExtraValueObject_; }
    const RcCallback<bool>& localValidator() const { return localValidator_; }
    const EffectStat& effectStat() const { return effectStat_; }
    const std::shared_ptr<SequentialEffect>& sequentialEffect() const { return sequentialEffect_; }
    bool isActivating() const { return percent_ > 0; }
    bool isCooldownFinished() const { return cooldown_ <= 0; }

private:
    bool applyActivation(float percent, float endTime);
    void finishTaken(bool wasActive);
    void notify(EffectActivationAction action);
    void clearExtraValues();
    void activateSequentialEffect();

    float percent_ = 0;
    float endTime_ = 0;
    float cooldown_ = 0;
    int id_ = 0;
    bool isEnabled_ = false;
    int layerStacked_ = 0;
    std::int64_t effectExtraValueLong_ = 0;
    float effectExtraValueFloat_ = 0;
    engine::Ref<engine::Object> effectExtraValueObject_;
    RcCallback<bool> localValidator_ = [] { return false; };
    EffectStat effectStat_;
    RcGetter<float> timeGetter_;
    RcGetter<float> deltaTimeGetter_;
    ActivationCallback activationCallback_;
    SkillContext* effectAction_ = nullptr;
    std::shared_ptr<SequentialEffect> sequentialEffect_;
};

}  // namespace game
