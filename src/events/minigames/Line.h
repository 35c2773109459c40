#pragma once
// The rhythm prototype's moving line: a trigger that only notes what it crosses.
#include "engine/core/Behaviour.h"

namespace game {

class Line : public engine::Behaviour {
public:
    static constexpr const char* kPointTag = "RhythmPoint";
    static constexpr const char* kEndTag = "RhythmEnd";

    void onTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
