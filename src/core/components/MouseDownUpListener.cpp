#include "src/core/components/MouseDownUpListener.h"

namespace game {

void MouseDownUpListener::onPointerDown(engine::PointerEventData& /*eventData*/) {
    if (onMouseDown) onMouseDown->invoke();
}

void MouseDownUpListener::onPointerUp(engine::PointerEventData& /*eventData*/) {
    if (onMouseUp) onMouseUp->invoke();
}

}  // namespace game
