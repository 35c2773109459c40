#pragma once
// The end-of-run presentation: an optional effect where the goal was reached, and the close of the run's
// windows with the background easing forward. The run's menu stays up after a loss and goes after a win.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "src/core/events/GameResult.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaWinEffect : public SingletonBehaviour<MetaWinEffect> {
public:
    static constexpr float kBackgroundScale = 1.1f;
    static constexpr float kBackgroundSeconds = 1.0f;

    // Set by the scene; the pool may be left unset.
    engine::Ref<ObjectPooler> tubeFullEffectPooler;
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> backgroudGame;

    // Nothing without a pool; else the pulled effect.
    engine::GameObject* showEffect(engine::Vector3 pos);
    void showEffectPopupWin(GameResult gameResult);
};

}  // namespace game
