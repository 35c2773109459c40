#pragma once
// Starts the first run's tutorial once per install; on every later run it removes itself.
#include "engine/core/Behaviour.h"

namespace game {

class MetaTutorialGameplay : public engine::Behaviour {
public:
    static constexpr float kRemoveDelay = 0.1f;

    void start() override { showTutorialOnce(); }
    void showTutorialOnce();
};

}  // namespace game
