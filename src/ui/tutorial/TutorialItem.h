#pragma once
// One card of a tutorial: a hint panel, arrow or hand explaining one step.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class TutorialItem : public engine::Behaviour {
public:
    float delay = 0;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Button* buttonSkip = nullptr;
    // Not advanced by taps: the catcher lets touches through and only a game event advances it.
    bool pauseSerie = false;
    // Goes without a fade, and the next card comes at once without one.
    bool instantFadeOut = false;

    // Takes the card's group and the first button under it, as the scene set-up does.
    void reset() {
        canvasGroup = gameObject()->getComponent<engine::CanvasGroup>();
        buttonSkip = gameObject()->getComponentInChildren<engine::Button>(true);
    }
};

}  // namespace game
