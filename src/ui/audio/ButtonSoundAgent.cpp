/*
 * Passes a button's click on to the current sound manager, if any.
 */
#include "src/ui/audio/ButtonSoundAgent.h"

#include "src/ui/audio/SoundManager.h"

namespace game {

void ButtonSoundAgent::play() {
    if (SoundManager* manager = SoundManager::instance()) manager->playButtonClick();
}

}  // namespace game
