#pragma once
// The board's token sounds: a hop and a knock. Callers check that the object exists.
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class MetaSoundInGame : public SingletonBehaviour<MetaSoundInGame> {
public:
    // Set by the scene; a description without a clip plays nothing.
    SoundBuilder jump;
    SoundBuilder jumpKnock;

    void playJumpSound() const { play(jump); }
    void playJumpKnockSound() const { play(jumpKnock); }

private:
    static void play(const SoundBuilder& sound);
};

}  // namespace game
