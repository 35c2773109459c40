#pragma once
// Keeps the figures of one side off each other. Units walk until something is in their range, so two of a
// side with the same range end up on one spot, and figures broader than the party line's spacing overlap
// where they are placed; the later one steps aside across the battle line (in y only: how far it stands
// from the other side is what its range decided, and stays so). Steps stay within a figure's breadth of the
// line the unit came in on (further for a shooter, whose range reaches across), so that it keeps within
// reach of the other side.
// A side whose units must stand where the fight put them has only its figures spaced: the unit keeps its
// point, its areas and its aim, and its figure is drawn off the point by a lift instead.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class BattleSpacing {
public:
    static constexpr float kStepSpeed = 1.5f;
    // A figure moves nothing the fight sees, so it parts quicker: board battles are over in a few seconds.
    static constexpr float kFigureStepSpeed = 4.0f;
    // Rows tried on either side of a unit's line, at most.
    static constexpr int kMostRows = 8;

    // What a step moves: the unit itself, or only how far its figure is drawn off its point.
    enum class Moves { Unit, Figure };

    explicit BattleSpacing(Moves moves = Moves::Unit) : moves_(moves) {}

    struct Member {
        engine::Transform* unit = nullptr;
        float breadth = 0;
        // How far from its line it may step: at least its breadth, so that two on one spot can part.
        float reach = 0;
        // A unit on its way keeps its line but neither steps nor takes a spot: lines walk through each other.
        // Only a unit that has walked and come to rest parts from others, so that a battle's opening is as
        // its placement made it.
        bool resting = true;
    };

    // One side's live units, earliest first (the earlier keeps its spot), moved by dt of the run clock.
    // `moved` hears of every unit whose drawn height changed, with that height.
    void step(const std::vector<Member>& side, float dt, const std::function<void(engine::Transform*, float)>& moved = {});
    // The height a unit came in on; its own height for a unit not seen yet.
    float laneOf(const engine::Transform* unit) const;
    // How far a unit's figure is drawn above its point; 0 when units themselves move, or for one not seen.
    float liftOf(const engine::Transform* unit) const;
    // Whether two figures of these breadths at these points stand clear of each other.
    static bool clear(engine::Vector2 a, float breadthA, engine::Vector2 b, float breadthB);

private:
    struct Record {
        engine::Ref<engine::Transform> unit;
        float lane = 0;
        float lift = 0;
        bool arrived = false;
    };
    struct Spot {
        engine::Vector2 at;
        float breadth = 0;
    };

    Record& recordFor(engine::Transform* unit);

    Moves moves_;
    std::vector<Record> records_;
    // Scratch of step, kept so that a frame allocates nothing.
    std::vector<Spot> taken_;
    std::vector<const engine::Transform*> seen_;
};

}  // namespace game
