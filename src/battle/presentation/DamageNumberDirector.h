#pragma once
// The battle's damage and heal numbers: it hears both sides' take-damage events and puts a floating number
// over the hit unit, in the look of the hit (damage over time, critical, plain), and the labels of applied
// effects. Numbers come from one pool per template under this object, so a hit builds no object once the
// pools hold enough; they rise on the run clock and stand still while the run is paused. Numbers that land
// on one unit close together stack upward instead of drawing over one another.
#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "src/battle/presentation/DamageNumber.h"
#include "src/battle/presentation/RunFrameStep.h"
#include "src/core/events/EffectType.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class Character;
class DamageInfo;

class DamageNumberDirector : public SingletonBehaviour<DamageNumberDirector>,
                             public IEventListener<OnEnemyTakeDamageEvent>,
                             public IEventListener<OnHeroTakeDamageEvent> {
public:
    static constexpr engine::Color kHealColor{0, 1, 0, 1};
    // How many numbers one unit stacks before its oldest low one makes room, and their spacing in heights.
    static constexpr int kStackRows = 6;
    static constexpr float kStackSpacing = 1.15f;

    // Set by the scene.
    ComponentTemplate<DamageNumber> normalDamagePrefab;
    ComponentTemplate<DamageNumber> criticalDamagePrefab;
    std::map<EffectType, engine::Color> efectColor;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void OnEvent(OnEnemyTakeDamageEvent e) override;
    void OnEvent(OnHeroTakeDamageEvent e) override;

    // Each returns the spawned number, or null when the unit or the template is missing.
    DamageNumber* showDamage(const DamageInfo& damageData, Character* character, EffectType effectSource);
    DamageNumber* showFloatHeal(Character* character, float value);
    // Only for the effects that change how a unit acts (stun, freeze, paralysis, the two buffs).
    DamageNumber* showEffect(Character* character, EffectType effectSource);

    std::size_t liveCount() const { return live_.size(); }
    std::size_t pooledCount() const { return idleNormal_.size() + idleCritical_.size(); }

private:
    struct Live {
        engine::Ref<DamageNumber> view;
        engine::Ref<engine::Transform> over;
        bool critical = false;
    };
    DamageNumber* spawn(bool critical, Character* character);
    // The height over `over` to start a number at, from base (where its unit's figure is drawn) upward.
    float stackLift(engine::Transform* over, float height, float base);
    void retire(std::size_t index);
    engine::Color colorOf(EffectType effect) const;
    void advance(float dt);

    std::vector<engine::Ref<DamageNumber>> idleNormal_;
    std::vector<engine::Ref<DamageNumber>> idleCritical_;
    std::vector<Live> live_;
    RunFrameStep step_;
};

}  // namespace game
