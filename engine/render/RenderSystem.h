#pragma once
// Draws the world each frame, in the Draw slot, while the draw list is enabled: the main camera's
// background, then every active renderer in draw order (see Renderer), as DrawCommands of group 0.
// The order is kept between frames: the hierarchy is walked and sorted again only after a renderer or
// sorting group came or went, the hierarchy changed, or a sorting value of one in the order changed.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class GameObject;
class Renderer;
class SortingGroup;

class RenderSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Draw;

    void tick() override;
    // The active renderers of the loaded scenes, in draw order.
    std::vector<Renderer*> drawOrder();
    // A renderer or sorting group came or went.
    static void orderChanged();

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

    // What a step was read from: a sorting group, or else the entry's renderer.
    struct Source {
        SortingGroup* group;
        Renderer* renderer;
    };

    void sortEntries();
    bool orderHolds() const;
    void collect();
    void visit(GameObject& go);
    bool before(const Entry& a, const Entry& b) const;
    static Step stepOf(const Source& source, std::uint32_t index);

    std::vector<Entry> entries_;
    std::vector<Step> steps_;
    std::vector<Source> sources_;  // one a step
    std::vector<Step> groups_;  // the sorting groups around the object being visited
    std::vector<Source> groupSources_;
    std::uint32_t index_ = 0;
    bool changed_ = true;
    std::uint64_t hierarchyVersion_ = 0, layersVersion_ = 0;
};

}  // namespace engine
