/*
 * Turns damage events and direct calls into floating numbers over units, moves the live ones on
 * and takes them back for reuse. The show methods all go through spawn, which takes an idle view
 * or makes one, places it clear of the unit's other numbers and lists it as live; they set text
 * and colour afterwards. A view leaves the live list when its time is up or when retire ends it
 * early to make room, and then waits in the idle list of its kind. Returned pointers are therefore
 * good for styling right away, not for keeping: the same view is later handed out for another hit.
 */
#include "src/battle/presentation/DamageNumberDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/units/Character.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/events/EventRegister.h"

namespace game {
namespace {

bool isDamageOverTime(EffectType e) { return e == EffectType::Poison || e == EffectType::Burn || e == EffectType::Bleed; }

// The effects that showEffect announces by name; for the others it shows nothing.
bool hasEffectLabel(EffectType e) {
    return e == EffectType::Stun || e == EffectType::Frozen || e == EffectType::Paralyze || e == EffectType::AtkBuff ||
           e == EffectType::AtkSpeedBuff;
}

std::string effectName(EffectType e) { return engine::Texts::get("battle.effect." + enumName(e)); }

}  // namespace

void DamageNumberDirector::awake() { SingletonBehaviour<DamageNumberDirector>::awake(); }

void DamageNumberDirector::onEnable() {
    EventRegister::StartEventListener<OnEnemyTakeDamageEvent>(this);
    EventRegister::StartEventListener<OnHeroTakeDamageEvent>(this);
    // Stepping starts and stops together with the listeners.
    step_.start([this](float dt) { advance(dt); });
}

void DamageNumberDirector::onDisable() {
    EventRegister::StopEventListener<OnEnemyTakeDamageEvent>(this);
    EventRegister::StopEventListener<OnHeroTakeDamageEvent>(this);
    step_.stop();
}

void DamageNumberDirector::update() { step_.tickWithoutRun(); }

void DamageNumberDirector::OnEvent(OnEnemyTakeDamageEvent e) {
    if (e.damageData) showDamage(*e.damageData, e.enemy.get(), e.effectSource);
}

void DamageNumberDirector::OnEvent(OnHeroTakeDamageEvent e) {
    // The hero reference may be empty by now; spawn then refuses and nothing is shown.
    if (e.damageData) showDamage(*e.damageData, e.hero.get(), e.effectSource);
}

DamageNumber* DamageNumberDirector::showDamage(const DamageInfo& damageData, Character* character, EffectType effectSource) {
    // A damage-over-time tick keeps its effect's look even when it is critical.
    if (isDamageOverTime(effectSource)) {
        DamageNumber* number = spawn(false, character);
        if (!number) return nullptr;
        number->setNumber(damageData.damage());
        number->setLeftText(true, CommonUtils::FormatString(engine::Texts::get("battle.damage.overTime"), effectName(effectSource)));
        number->setColor(colorOf(effectSource));
        return number;
    }
    if (damageData.isCrit()) {
        DamageNumber* number = spawn(true, character);
        // Only the figure is set, so colours and side texts stay as the critical template has
        // them.
        if (number) number->setNumber(damageData.damage());
        return number;
    }
    DamageNumber* number = spawn(false, character);
    if (!number) return nullptr;
    number->setNumber(damageData.damage());
    // The template may show side texts, and spawn restores them, so a plain hit hides both.
    number->setRightText(false);
    number->setLeftText(false);
    number->setColor(engine::Color::white());
    return number;
}

DamageNumber* DamageNumberDirector::showFloatHeal(Character* character, float value) {
    DamageNumber* number = spawn(false, character);
    if (!number) return nullptr;
    number->setNumber(value);
    number->setLeftText(true, engine::Texts::get("battle.heal.prefix"));
    number->setLeftTextColor(kHealColor);
    number->setColor(kHealColor);
    return number;
}

DamageNumber* DamageNumberDirector::showEffect(Character* character, EffectType effectSource) {
    if (!hasEffectLabel(effectSource)) return nullptr;
    DamageNumber* number = spawn(false, character);
    if (!number) return nullptr;
    const std::string name = effectName(effectSource);
    // Hidden before the side texts are set, so that both are laid out from the middle with no gap
    // for a number.
    number->hideNumber();
    number->setLeftText(true, CommonUtils::FormatString(engine::Texts::get("battle.effect.left"), name));
    number->setRightText(true, CommonUtils::FormatString(engine::Texts::get("battle.effect.right"), name));
    const engine::Color color = colorOf(effectSource);
    number->setColor(color);
    number->setLeftTextColor(color);
    return number;
}

DamageNumber* DamageNumberDirector::spawn(bool critical, Character* character) {
    // A switched-off director would pile up numbers it never moves.
    if (!character || !isActiveAndEnabled()) return nullptr;
    // Critical and normal views come from different templates, so their idle lists must not mix.
    std::vector<engine::Ref<DamageNumber>>& idle = critical ? idleCritical_ : idleNormal_;
    DamageNumber* number = nullptr;
    // An idle view may have been destroyed meanwhile; such entries are dropped until a living one
    // turns up or the list is empty.
    while (!number && !idle.empty()) {
        number = idle.back().get();
        idle.pop_back();
    }
    if (!number) {
        const ComponentTemplate<DamageNumber>& prefab = critical ? criticalDamagePrefab : normalDamagePrefab;
        number = prefab.instantiate(transform());
        if (!number) {
            engine::Debug::logError("DamageNumberDirector: no template for a floating number");
            return nullptr;
        }
    }
    engine::Transform* at = character->centerPoint ? character->centerPoint : character->transform();
    // Over the figure, where it is drawn: a crowded side draws its figures off their points.
    const float lift = character->figureLift();
    number->spawn(at->position() + engine::Vector3{0, lift, 0}, at);
    // stackLift answers with a height above the unit's point that already includes the lift, so
    // only the difference is added: a lift of 0.5 and an answer of 1.2 raise it by 0.7. The height
    // is measured after spawn has reset the view, and before the caller sets the final text.
    number->raise(stackLift(at, number->height(), lift) - lift);
    // Listed only now, so stackLift does not count the new number as its own neighbour.
    live_.push_back({engine::Ref<DamageNumber>(number), engine::Ref<engine::Transform>(at), critical});
    return number;
}

float DamageNumberDirector::stackLift(engine::Transform* over, float height, float base) {
    // The lowest start over the unit that keeps clear of its numbers still near the bottom; once the stack is
    // full the oldest of those ends early, so the last hits are the ones that read.
    const float top = base + static_cast<float>(kStackRows - 1) * kStackSpacing * height + 1e-4f;
    struct Near {
        float y, gap;
    };
    std::vector<Near> near;
    std::vector<float> starts;
    for (;;) {
        near.clear();
        // Candidate starts are the base itself and the spot just above each number of this unit.
        starts.assign(1, base);
        std::size_t oldest = live_.size();
        for (std::size_t i = 0; i < live_.size(); ++i) {
            DamageNumber* view = live_[i].view.get();
            if (!view || live_[i].over.get() != over) continue;
            // The gap is the distance two centres must keep: heights 0.4 and 0.6 at a spacing of 1
            // need 0.5.
            const Near n{view->transform()->position().y - over->position().y,
                         kStackSpacing * 0.5f * (height + view->height())};
            near.push_back(n);
            starts.push_back(n.y + n.gap);
            // A number that has risen past this limit blocks no allowed start, so ending it would
            // free nothing; the oldest is picked from those below it.
            if (n.y < top + n.gap && (oldest == live_.size() || view->age() > live_[oldest].view->age())) oldest = i;
        }
        // In rising order, the first clear candidate is also the lowest.
        std::sort(starts.begin(), starts.end());
        for (float start : starts) {
            if (start > top) break;
            const bool clear = std::all_of(near.begin(), near.end(), [start](const Near& n) {
                // The tolerance matters: a candidate lies exactly one gap above some number, and
                // rounding could otherwise reject it. With a base of 0 and a number at 0.1 needing
                // 0.5, 0 fails and 0.6 is clear.
                return std::abs(start - n.y) >= n.gap - 1e-4f;
            });
            if (clear) return start;
        }
        // With nothing left to end, the base is used even if it overlaps. Otherwise each pass
        // removes one live entry, so the loop comes to an end.
        if (oldest == live_.size()) return base;
        retire(oldest);
    }
}

void DamageNumberDirector::retire(std::size_t index) {
    // Copied first, because the erase shifts later entries into this slot.
    Live entry = live_[index];
    live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(index));
    if (DamageNumber* view = entry.view.get()) {
        view->end();
        (entry.critical ? idleCritical_ : idleNormal_).push_back(entry.view);
    }
}

engine::Color DamageNumberDirector::colorOf(EffectType effect) const {
    auto it = efectColor.find(effect);
    // Effects without a colour set for them show white.
    return it != efectColor.end() ? it->second : engine::Color::white();
}

void DamageNumberDirector::advance(float dt) {
    // Packs the entries that go on to the front in one pass, keeping their order: if the second of
    // three ends, the third moves into its slot and kept is 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Live entry = live_[i];
        DamageNumber* view = entry.view.get();
        // A destroyed view is dropped from the list and not kept for reuse.
        if (!view) continue;
        if (view->advance(dt)) {
            live_[kept++] = entry;
            continue;
        }
        (entry.critical ? idleCritical_ : idleNormal_).push_back(entry.view);
    }
    // Cuts off the leftover slots, whose views have been moved forward, made idle or destroyed.
    live_.resize(kept);
}

}  // namespace game
