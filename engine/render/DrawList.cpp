#include "engine/render/DrawList.h"

namespace engine {
namespace {
bool gEnabled = false;
}

DrawList& DrawList::frame() {
    static DrawList list;
    return list;
}

bool DrawList::enabled() { return gEnabled; }
void DrawList::setEnabled(bool enabled) { gEnabled = enabled; }

}  // namespace engine
