#pragma once
// A loading label that cycles zero to three trailing dots, each look for 0.3 s of run clock, for as long
// as it lives; it holds while the run is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class UiTextLoading : public engine::Behaviour {
public:
    static constexpr float kDotSeconds = 0.3f;
    static constexpr int kMaxDots = 3;

    // Set by the scene; defaults to the label on the same object.
    engine::Text* textLoading = nullptr;

    void awake() override;
    void start() override;
    int dotCount() const { return dotCount_; }

private:
    static engine::Routine coroutineTextAnimation(engine::Ref<UiTextLoading> self);
    void writeText();

    int dotCount_ = 0;
};

}  // namespace game
