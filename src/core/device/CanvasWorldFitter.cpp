#include "src/core/device/CanvasWorldFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/Device.h"

namespace game {

void CanvasWorldFitter::awake() {
    if (engine::RectTransform* rect = gameObject()->rectTransform())
        rect->setSizeDelta({Device::matchedHeightWidth(), Device::matchedHeightHeight()});
}

}  // namespace game
