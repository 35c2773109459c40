#pragma once
// The start-up module table: the data modules whose init and lateInit start-up calls, in start-up order.
// InitScript and the test fixtures read it, so a new module joins in this one place.
#include <vector>

#include "src/data/keys/IHelperInit.h"

namespace game {

// Each module fetched when asked, not cached: a fresh world has fresh module instances.
std::vector<IHelperInit*> startupModules();

}  // namespace game
