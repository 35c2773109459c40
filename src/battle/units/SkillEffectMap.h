#pragma once
// Timed effects grouped by skill id, with a summary recomputed after each activation through the map:
// whether any is enabled, the largest value, the latest end and the total layers of the enabled ones.
// It does not tick its effects; their owners do. Effects are shared with the caller, not copied.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/battle/units/TimedEffect.h"

namespace game {

template <class K>
class SkillEffectMap {
public:
    using Callback = std::function<void()>;

    // A duplicate id is refused before anything changes, the new effect's callback included.
    void addEffect(K skillId, std::shared_ptr<TimedEffect> effect) {
        if (hasSkillEffectSingle(skillId)) throw std::invalid_argument("SkillEffectMap: duplicate skill id");
        effect->setActivationCallback([](EffectActivationAction) {});
        map_.emplace_back(std::move(skillId), std::move(effect));
    }
    bool hasSkillEffectSingle(const K& skillId) const { return find(skillId) != nullptr; }
    TimedEffect* getSkillEffectSingle(const K& skillId) const { return find(skillId); }

    // Each throws std::out_of_range for an id never added, before anything changes.
    SkillEffectMap& activateSkillValidatedLonger(const K& skillId, float percent, float endTime) {
        at(skillId).activateNoStackLonger(percent, endTime);
        updateAggregates();
        return *this;
    }
    SkillEffectMap& activateSkillStackedValue(const K& skillId, float percent, float endTime) {
        at(skillId).activateStackedValue(percent, endTime);
        updateAggregates();
        return *this;
    }
    SkillEffectMap& activateSkillStackedTime(const K& skillId, float percent, float duration) {
        at(skillId).activateStackedTime(percent, duration);
        updateAggregates();
        return *this;
    }
    // Stored only; the map never calls them.
    SkillEffectMap& setOnActivateCallback(Callback callback) {
        onActivateCallback_ = std::move(callback);
        return *this;
    }
    SkillEffectMap& setOnDeactivateCallback(Callback callback) {
        onDeactivateCallback_ = std::move(callback);
        return *this;
    }

    bool isEnabled() const { return isEnabled_; }
    int layerStacked() const { return layerStacked_; }
    float maxEndTime() const { return maxEndTime_; }
    bool isActivating() const { return effectValue_ > 0; }
    float getEffectValue() const { return isEnabled_ ? effectValue_ : 0.0f; }
    const std::vector<std::pair<K, std::shared_ptr<TimedEffect>>>& map() const { return map_; }

private:
    TimedEffect* find(const K& skillId) const {
        for (const auto& [id, effect] : map_)
            if (id == skillId) return effect.get();
        return nullptr;
    }
    TimedEffect& at(const K& skillId) const {
        TimedEffect* e = find(skillId);
        if (!e) throw std::out_of_range("SkillEffectMap: unknown skill id");
        return *e;
    }
    void updateAggregates() {
        isEnabled_ = false;
        effectValue_ = 0;
        maxEndTime_ = 0;
        layerStacked_ = 0;
        for (const auto& [id, e] : map_) {
            if (!e->isEnabled()) continue;
            isEnabled_ = true;
            effectValue_ = std::max(effectValue_, e->percent());
            maxEndTime_ = std::max(maxEndTime_, e->endTime());
            layerStacked_ += e->layerStacked();
        }
    }

    bool isEnabled_ = false;
    int layerStacked_ = 0;
    float effectValue_ = 0;
    float maxEndTime_ = 0;
    Callback onActivateCallback_;
    Callback onDeactivateCallback_;
    std::vector<std::pair<K, std::shared_ptr<TimedEffect>>> map_;  // in adding order
};

}  // namespace game
