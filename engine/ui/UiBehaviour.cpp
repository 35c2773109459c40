/*
 * Reaches a UI component's rectangle through the game object it belongs to.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiBehaviour::rectTransform() const { return gameObject()->rectTransform(); }

}  // namespace engine
