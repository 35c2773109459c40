/*
 * Finds the slider's parts in the object tree, clearing the image first so that no earlier binding
 * survives.
 */
#include "src/ui/widgets/SliderText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SliderText::reset() {
    slider = gameObject()->getComponent<engine::Slider>();
    textProgress = gameObject()->getComponentInChildren<engine::Text>(true);
    imageFill = nullptr;
    if (slider && slider->fillRect()) {
        // The search starts at the fill's parent, so an image elsewhere under that area can also
        // match.
        engine::Transform* area = slider->fillRect()->parent();
        if (area) imageFill = area->gameObject()->getComponentInChildren<engine::Image>(true);
    }
}

}  // namespace game
