#include "src/battle/core/BattleSpacing.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game {

float BattleSpacing::laneOf(const engine::Transform* unit) const {
    for (const Record& r : records_)
        if (r.unit == unit) return r.lane;
    return unit ? unit->position().y : 0.0f;
}

float BattleSpacing::liftOf(const engine::Transform* unit) const {
    for (const Record& r : records_)
        if (r.unit == unit) return r.lift;
    return 0.0f;
}

BattleSpacing::Record& BattleSpacing::recordFor(engine::Transform* unit) {
    for (Record& r : records_)
        if (r.unit == unit) return r;
    records_.push_back({unit, unit->position().y});
    return records_.back();
}

bool BattleSpacing::clear(engine::Vector2 a, float breadthA, engine::Vector2 b, float breadthB) {
    // Figures placed exactly their breadth apart are clear, whatever the rounding of their positions.
    const float room = (breadthA + breadthB) / 2 * 0.98f;
    return std::fabs(a.x - b.x) >= room || std::fabs(a.y - b.y) >= room;
}

void BattleSpacing::step(const std::vector<Member>& side, float dt,
                         const std::function<void(engine::Transform*, float)>& moved) {
    // A unit that left the side (fallen, pooled) comes back on a new line.
    std::erase_if(records_, [&side](const Record& r) {
        engine::Transform* unit = r.unit.get();
        return !unit || std::none_of(side.begin(), side.end(), [unit](const Member& m) { return m.unit == unit; });
    });
    std::vector<Spot>& taken = taken_;
    std::vector<const engine::Transform*>& seen = seen_;
    taken.clear();
    seen.clear();
    for (const Member& member : side) {
        // A unit listed twice is still one figure: it does not make way for itself.
        if (!member.unit || std::find(seen.begin(), seen.end(), member.unit) != seen.end()) continue;
        seen.push_back(member.unit);
        Record& record = recordFor(member.unit);
        engine::Vector3 p = member.unit->position();
        // A unit that stays where the fight put it has its own height as its line, wherever it was taken.
        if (moves_ == Moves::Figure) record.lane = p.y;
        const float lane = record.lane;
        if (!member.resting) record.arrived = true;
        if (!member.resting || !record.arrived) continue;
        const float b = member.breadth;
        const float reach = std::max(member.reach, b);
        const float drawn = p.y + record.lift;
        const float here = std::clamp(drawn, lane - reach, lane + reach);
        // Where it stands first, so that a unit with room never wanders; then the rows nearest to it, half a
        // breadth apart. Sorted in place, rows equally near keeping their order; every frame, for every unit.
        float rows[2 + 2 * kMostRows];
        int count = 0;
        rows[count++] = here;
        rows[count++] = lane;
        for (int k = 1; b > 0 && k * b / 2 <= reach * 1.001f && k <= kMostRows; ++k) {
            rows[count++] = lane + k * b / 2;
            rows[count++] = lane - k * b / 2;
        }
        for (int i = 2; i < count; ++i) {
            const float row = rows[i];
            int j = i;
            for (; j > 1 && std::fabs(row - here) < std::fabs(rows[j - 1] - here); --j) rows[j] = rows[j - 1];
            rows[j] = row;
        }
        float target = here;
        for (float row : std::span(rows, static_cast<std::size_t>(count))) {
            const engine::Vector2 at{p.x, row};
            if (std::all_of(taken.begin(), taken.end(), [&](const Spot& s) { return clear(at, b, s.at, s.breadth); })) {
                target = row;
                break;
            }
        }
        taken.push_back({{p.x, target}, b});
        if (drawn == target || dt <= 0) continue;
        const float most = (moves_ == Moves::Figure ? kFigureStepSpeed : kStepSpeed) * dt;
        const float to = drawn + std::clamp(target - drawn, -most, most);
        if (moves_ == Moves::Figure) {
            record.lift = to - p.y;
        } else {
            p.y = to;
            member.unit->setPosition(p);
        }
        if (moved) moved(member.unit, to);
    }
}

}  // namespace game
