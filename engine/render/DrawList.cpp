#include "engine/render/DrawList.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"

namespace engine {

DrawList::DrawList() : enabled_(!Engine::current().backend().headless()) {}

DrawList& DrawList::frame() { return Engine::current().system<DrawList>(); }

bool DrawList::enabled() { return Engine::exists() && frame().enabled_; }
void DrawList::setEnabled(bool enabled) { frame().enabled_ = enabled; }

}  // namespace engine
