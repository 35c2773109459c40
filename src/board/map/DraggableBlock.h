#pragma once
// The base of board pieces the main player can press, tap or drag with one finger. A drag starts only once
// the finger has moved far enough in world units; one piece at a time is the dragged one. The base belongs
// to nobody, so a plain block ignores presses and drags and only a tap reaches onClick().
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

class DraggableBlock : public engine::Behaviour {
public:
    // Squared world units the finger must travel before a drag starts.
    static constexpr float DRAG_THRESHOLD = 0.12f;

    bool isDragging = false;
    engine::Vector3 pressPosition{};

    virtual bool canDrag() { return true; }
    virtual void onDragging() {}
    virtual void afterDragging() {}
    virtual void onPointerDown(engine::Vector2 screenPosition);
    virtual void onClick() {}
    // The drag step, given the pointer's screen position.
    virtual void onPointerDrag(engine::Vector2 screenPosition);
    virtual bool isBelongToMainPlayer() { return false; }
    virtual void onBeginDrag() {}
    virtual void onEndDrag();

    // Release of a press that began on the piece.
    void onPointerUp();
    // Press and release on the piece.
    void onTap();

    // The piece being dragged now, or null.
    static DraggableBlock* draggingOne();
};

}  // namespace game
