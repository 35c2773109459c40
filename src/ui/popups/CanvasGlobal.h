#pragma once
// The global canvas: made with the start-up scene, kept across every scene switch. Its two full-screen
// overlays, inactive while no switch runs, cover scene switches (SceneTransition sets their alpha, sibling
// place and activity).
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class CanvasGlobal : public SingletonBehaviour<CanvasGlobal> {
public:
    // Ordinary scene switches.
    engine::Ref<engine::CanvasGroup> groupSceneTransition;
    // Switches into the battle scene.
    engine::Ref<engine::CanvasGroup> loadingSceneBattle;
};

}  // namespace game
