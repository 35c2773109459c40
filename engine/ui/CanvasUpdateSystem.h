#pragma once
// The UI's per-frame work after lateUpdate (Draw slot): fit the canvases to the screen, rebuild the
// layouts that changed, move tint fades on, refresh button states, then, when drawing is on, append
// every canvas's draw commands: one group per sorting order (1 + order), hierarchy order as sequence,
// masks as PushClip/PopClip around what they hold.
#include "engine/core/EngineSystem.h"

namespace engine {

class CanvasUpdateSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Draw;
    void tick() override;

    // Appends every canvas's commands to the frame's draw list now.
    static void drawCanvases();
};

}  // namespace engine
