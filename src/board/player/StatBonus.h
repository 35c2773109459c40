/*
 * Accumulates bonuses by plain addition: stack adds the source's fields to this object's and
 * leaves the source unchanged, so hpValue 5 stacked onto 10 gives 15.
 */
#pragma once
// Three stat bonuses that stack field by field.
namespace game {

template <class T>
class IStackable {
public:
    virtual ~IStackable() = default;
    virtual void stack(const T& another) = 0;
};

// Names itself as T, so stack takes another StatBonus.
class StatBonus : public IStackable<StatBonus> {
public:
    float damageReduction = 0;
    float hpValue = 0;
    float spValue = 0;

    void updateDamageReduction(float amount) { damageReduction += amount; }
    void updateHpValue(float amount) { hpValue += amount; }
    void updateSpValue(float amount) { spValue += amount; }
    void stack(const StatBonus& from) override {
        damageReduction += from.damageReduction;
        hpValue += from.hpValue;
        spValue += from.spValue;
    }
};

}  // namespace game
