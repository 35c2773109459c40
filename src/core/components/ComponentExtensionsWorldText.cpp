// The world-text writer of ComponentExtensions. It lives apart because engine/render/TextMesh.h and
// engine/ui/Text.h both declare engine::TextAnchor, so one file cannot include both.
#include "engine/render/TextMesh.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

void ComponentExtensions::trySetText(engine::GameObject* gObj, const std::string& content) {
    if (!gObj) return;
    engine::TextMesh* text = gObj->getComponent<engine::TextMesh>();
    if (!text)
        for (engine::Transform* child : gObj->transform()->children())
            if ((text = child->gameObject()->getComponentInChildren<engine::TextMesh>())) break;
    if (text) text->setText(content);
}

}  // namespace game
