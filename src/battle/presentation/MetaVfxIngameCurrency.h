#pragma once
// Coins and diamonds won on a wheel: credited to the run's player at once, shown as a pooled amount pop-up
// where they were won, then flown as icons into their counter a moment of run clock later; the action runs
// when the icons land (at once when there is no counter to fly to).
#include <functional>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaVfxIngameCurrency : public SingletonBehaviour<MetaVfxIngameCurrency> {
public:
    static constexpr float kFlyDelay = 0.3f;
    // The icons start a little above the pop-up, world units.
    static constexpr engine::Vector3 kFlyOffset{0, 2, 0};

    // Set by the scene.
    engine::Ref<ObjectPooler> poolerFxCoin;
    engine::Ref<ObjectPooler> poolerFxDiamond;

    void updateCoinUi(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix);
    void updateDiamondUi(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix);
    // The same, crediting nothing.
    void showFxCoin(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix);
    void showFxDiamond(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix);

private:
    enum class Kind { Coin, Diamond };
    void showFx(Kind kind, engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix);
    static void fly(Kind kind, engine::Vector3 from, std::function<void()> action);
};

}  // namespace game
