/*
 * Passes a token sound to the sound manager, staying silent without a clip or a manager.
 */
#include "src/battle/presentation/MetaSoundInGame.h"

#include "src/ui/audio/SoundManager.h"

namespace game {

void MetaSoundInGame::play(const SoundBuilder& sound) {
    if (!sound.clip) return;
    if (SoundManager* manager = SoundManager::instance()) manager->playClip(sound);
}

}  // namespace game
