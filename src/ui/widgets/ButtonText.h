#pragma once
// A button whose object, with its active descendants, holds its labels: interface texts in hierarchy
// order, the first being the main label.
#include "engine/ui/Button.h"

namespace game {

class ButtonText : public engine::Button {};

}  // namespace game
