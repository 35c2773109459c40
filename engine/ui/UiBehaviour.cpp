#include "engine/ui/UiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <typeinfo>

namespace engine {
namespace {

// Whether a dynamic type is a UI component, remembered per type: the walk asks for every component of
// every node, and a failed dynamic_cast costs a search of the type's bases each time.
struct TypeSlot {
    const std::type_info* type = nullptr;
    bool isUi = false;
};
TypeSlot gTypes[256];

}  // namespace

UiBehaviour* UiBehaviour::asUiBehaviour(Component* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    TypeSlot& slot = gTypes[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 255];
    if (slot.type != type) slot = {type, dynamic_cast<UiBehaviour*>(c) != nullptr};
    return slot.isUi ? static_cast<UiBehaviour*>(c) : nullptr;
}

RectTransform* UiBehaviour::rectTransform() const { return gameObject()->rectTransform(); }

}  // namespace engine
