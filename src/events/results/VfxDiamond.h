#pragma once
// The diamond flight of the run: an amount label rises while diamond icons fly into the run's diamond
// counter, and the diamonds reach the run's player only when the icons land. One object, used again: each
// showVfx ends with it switched off.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/VfxReward.h"

namespace game {

class VfxDiamond : public VfxReward {
public:
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kRiseHeight = 150.0f;

    engine::Ref<engine::Text> textCoinValue;

    int amount() const { return amount_; }

    void setData(int id) override;
    // toPos is not used: the counter's own icon is where the diamonds go.
    void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) override;

private:
    int amount_ = 0;
};

}  // namespace game
