#include "src/scenes/Scenes.h"

int main() {
    game::registerScenes();
    return 0;
}
