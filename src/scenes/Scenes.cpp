#include "src/scenes/Scenes.h"

namespace game {

void registerScenes() {}

}  // namespace game
