#pragma once
// Half a second into the lobby after a won run, queues the rating prompt when RatingHelper allows one.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class ShowingRatingMeta : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 0.5;

    void start() override { startRoutine(enqueue(this)); }

private:
    static engine::Routine enqueue(ShowingRatingMeta* self);
};

}  // namespace game
