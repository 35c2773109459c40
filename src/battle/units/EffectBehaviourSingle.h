#pragma once
// A unit's status effects: one TimedEffect per key, made on first use and kept; a flag per key; a marker
// shown while a key is active; every effect advanced once per run-clock frame; the owner told of each
// start, change and end. T is an int enumeration with an EnumNameList.
//
// An owner's handler may apply a key that has no effect yet while onGameFrame walks the effects: the new
// effect is first walked in the next frame (effects are held by pointer, the walk goes by index).
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/battle/units/TimedEffect.h"
#include "src/board/run/GameHelper.h"
#include "src/core/utils/EnumNames.h"

namespace game {

template <class T>
class EffectBehaviourSingle : public engine::Behaviour {
public:
    using ChangedCallback = std::function<void(T, EffectActivationAction)>;
    // Hands out an active marker for a key's name, or null when there is none to show.
    using MarkerPuller = std::function<engine::GameObject*(std::string_view)>;
    static constexpr std::size_t kKeyCount = EnumNameList<T>::names.size();

    EffectBehaviourSingle() { activating_.fill(false); }

    TimedEffect& initEffectData(T type) {
        if (TimedEffect* found = getEffectSingle(type)) return *found;
        auto effect = std::make_unique<TimedEffect>(GameHelper::timeGetter(), GameHelper::deltaTimeGetter());
        effect->setEnabled(true);
        effect->setActivationCallback([this, type](EffectActivationAction action) { onEffectChanged(type, action); });
        TimedEffect& ref = *effect;
        effects_.push_back({type, std::move(effect)});
        byKey_[index(type)] = &ref;
        return ref;
    }
    TimedEffect* getEffectSingle(T type) const { return byKey_[index(type)]; }
    bool isEffectActivating(T type) const { return activating_[index(type)]; }
    float getEffectValue(T type) const {
        const TimedEffect* e = getEffectSingle(type);
        return e ? e->percent() : 0.0f;
    }
    int getEffectLayerStacked(T type) const {
        const TimedEffect* e = getEffectSingle(type);
        return e ? e->layerStacked() : 0;
    }

    bool applyEffect(T type, const EffectStat& effectStat) {
        TimedEffect& e = initEffectData(type);
        e.setEffectStat(effectStat, false);
        return e.activate();
    }
    bool applyEffect(T type, float value, float duration) {
        return initEffectData(type).activateNoStackLonger(value, GameHelper::getEffectEndTime(duration));
    }
    bool applyEffectStackedValue(T type, float value, float duration) {
        return initEffectData(type).activateStackedValue(value, GameHelper::getEffectEndTime(duration));
    }
    void deactivate(T type) {
        if (TimedEffect* e = getEffectSingle(type)) e->deactivate();
    }
    void deactivateStackedValue(T type, float value) {
        if (TimedEffect* e = getEffectSingle(type)) e->deactivateStackedValue(value);
    }

    void resetSkillEffectType(T type) {
        if (TimedEffect* e = getEffectSingle(type)) e->reset();
        clearType(type);
    }
    // Every effect reset first, then every key in ascending order told of its end if it was active.
    void resetAllSkillEffects() {
        for (auto& entry : effects_) entry.effect->reset();
        for (std::size_t i = 0; i < kKeyCount; ++i) clearType(static_cast<T>(i));
    }

    void onGameFrame() {
        const std::size_t count = effects_.size();
        for (std::size_t i = 0; i < count; ++i) {
            TimedEffect& e = *effects_[i].effect;
            e.onFrame();
            if (globalValidator_() && e.isCooldownFinished() && e.localValidator() && e.localValidator()()) e.activate();
        }
    }

    virtual EffectBehaviourSingle& setCallback(ChangedCallback callback) {
        changedCallback_ = std::move(callback);
        return *this;
    }
    virtual EffectBehaviourSingle& setGlobalValidate(RcCallback<bool> validator) {
        globalValidator_ = std::move(validator);
        return *this;
    }
    void setMarkerPuller(MarkerPuller puller) { markerPuller_ = std::move(puller); }

    static void setScaleAndPosEffect(engine::GameObject* fx, float scaleValue, engine::Vector3 pos) {
        fx->transform()->setLocalScale(engine::Vector3{scaleValue, scaleValue, scaleValue});
        fx->transform()->setLocalPosition(pos);
    }
    engine::GameObject* marker(T type) const { return markers_[index(type)].get(); }

private:
    struct Entry {
        T type;
        std::unique_ptr<TimedEffect> effect;
    };
    static std::size_t index(T type) { return static_cast<std::size_t>(type); }

    void onEffectChanged(T type, EffectActivationAction action) {
        if (action == EffectActivationAction::Activate) showEffectMarker(type, true);
        if (action == EffectActivationAction::Deactivate) showEffectMarker(type, false);
        notifyActivationChanged(type, action);
    }
    void notifyActivationChanged(T type, EffectActivationAction action) {
        const TimedEffect* e = getEffectSingle(type);
        activating_[index(type)] = e && e->isActivating();
        if (changedCallback_) changedCallback_(type, action);
    }
    void clearType(T type) {
        showEffectMarker(type, false);
        if (activating_[index(type)]) notifyActivationChanged(type, EffectActivationAction::Deactivate);
    }
    void showEffectMarker(T type, bool isShown) {
        engine::Ref<engine::GameObject>& slot = markers_[index(type)];
        if (!isShown) {
            if (engine::GameObject* m = slot.get()) m->setActive(false);
            slot = nullptr;
            return;
        }
        if (!slot && markerPuller_) {
            if (engine::GameObject* m = markerPuller_(enumName(type))) {
                m->transform()->setParent(transform(), false);
                setScaleAndPosEffect(m, 1, {0, 0, 0});
                slot = m;
            }
        }
        if (engine::GameObject* m = slot.get()) m->setActive(true);
    }

    std::array<engine::Ref<engine::GameObject>, kKeyCount> markers_{};
    std::vector<Entry> effects_;  // in making order
    std::array<TimedEffect*, kKeyCount> byKey_{};
    std::array<bool, kKeyCount> activating_{};
    ChangedCallback changedCallback_;
    RcCallback<bool> globalValidator_ = [] { return true; };
    MarkerPuller markerPuller_;
};

}  // namespace game
