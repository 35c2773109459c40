/*
 * Turns pointer events into a press, a drag or a tap. The press point is recorded first, drag
 * events are measured against it until the threshold is passed, and from then on each event runs
 * onDragging() and afterDragging(). The dragged piece is kept in per-world state shared by all
 * blocks.
 */
#include "src/board/map/DraggableBlock.h"

#include "src/board/run/GameHelper.h"
#include "src/core/services/GameServices.h"

namespace game {

namespace {
// The dragged piece belongs to the running world.
struct DragState {
    engine::Ref<DraggableBlock> draggingOne;
};
DragState& dragState() { return GameServices::current().get<DragState>(); }
}  // namespace

DraggableBlock* DraggableBlock::draggingOne() { return dragState().draggingOne.get(); }

void DraggableBlock::onPointerDown(engine::Vector2 screenPosition) {
    if (isBelongToMainPlayer() && canDrag()) pressPosition = {screenPosition.x, screenPosition.y, 0};
}

void DraggableBlock::onPointerDrag(engine::Vector2 screenPosition) {
    if (!isBelongToMainPlayer()) return;
    if (!isDragging) {
        if (!canDrag()) return;
        const float f = GameHelper::screenToWorldFactor();
        const float dx = (screenPosition.x - pressPosition.x) * f;
        const float dy = (screenPosition.y - pressPosition.y) * f;
        // Both sides are squared: 0.3 units gives 0.09 and waits, 0.4 gives 0.16 and starts the
        // drag.
        if (dx * dx + dy * dy < DRAG_THRESHOLD) return;
        // Set before onBeginDrag(), so an override already finds this piece in draggingOne().
        dragState().draggingOne = this;
        onBeginDrag();
    }
    isDragging = true;
    onDragging();
    afterDragging();
}

// An override has to call this base version, or draggingOne() keeps returning the piece.
void DraggableBlock::onEndDrag() { dragState().draggingOne = nullptr; }

void DraggableBlock::onPointerUp() {
    if (isDragging && isBelongToMainPlayer()) onEndDrag();
}

void DraggableBlock::onTap() {
    if (!isDragging) onClick();
}

}  // namespace game
