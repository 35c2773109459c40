/*
 * Logs the name of an object entering the line's trigger when it carries the point or end tag, and
 * ignores other objects.
 */
#include "src/events/minigames/Line.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/Debug.h"

namespace game {

void Line::onTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go->compareTag(kPointTag) || go->compareTag(kEndTag)) engine::Debug::log("rhythm line touched " + go->name());
}

}  // namespace game
