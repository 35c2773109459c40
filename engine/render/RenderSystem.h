#pragma once
// Draws the world each frame, in the Draw slot, while the draw list is enabled: the main camera's
// background, then every active renderer in draw order (see Renderer), as DrawCommands of group 0.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class GameObject;
class Renderer;

class RenderSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Draw;

    void tick() override;
    // The active renderers of the loaded scenes, in draw order.
    std::vector<Renderer*> drawOrder();

private:
    // One level of a renderer's place in the order: a sorting group it lies in, or the renderer itself.
    struct Step {
        int layer, order, queue;
        std::uint32_t index;  // hierarchy order
        auto operator<=>(const Step&) const = default;
    };
    struct Entry {
        Renderer* renderer;
        std::uint32_t first, count;  // its steps in steps_, outermost group first
    };

    void sortEntries();
    void collect();
    void visit(GameObject& go);
    bool before(const Entry& a, const Entry& b) const;

    std::vector<Entry> entries_;
    std::vector<Step> steps_;
    std::vector<Step> groups_;  // the sorting groups around the object being visited
    std::uint32_t index_ = 0;
};

}  // namespace engine
