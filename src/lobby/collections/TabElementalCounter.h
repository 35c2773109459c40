#pragma once
// The element tabs of the element counter page: the same flags as TabElemental, a set of its own.
#include "src/lobby/collections/TabElemental.h"

namespace game {

class TabElementalCounter : public TabElemental {};

}  // namespace game
