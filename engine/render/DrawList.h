#pragma once
// What a frame draws, in screen pixels (origin bottom left). Producers (world renderers, canvases) append
// commands during the Draw slot; the window backend sorts them by key, draws them and ends the frame, which
// keeps them as the last frame. Headless, producers stay silent while enabled() is false; a test that turns
// it on reads the list after a frame. The list belongs to the engine: frame() is the current engine's.
//
// A producer whose commands have not changed since the last frame carries them over instead of making them
// again: they move from the last frame into this one, and where they land at their old places they are known
// to be equal, so the backend compares only the rest to tell whether the frame changed. A command once
// added is not edited in place.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"

namespace engine {

class Texture;

// Lower keys draw first: world before screen-space canvases, then sorting layer, order and sequence.
// Equal keys keep the order in which they were added.
struct DrawKey {
    int group = 0;         // 0 world; 1 + canvas sorting order for overlay canvases
    int sortingLayer = 0;  // the sorting layer's value (SortingLayers::layerValue)
    int order = 0;         // sorting order within the layer
    std::uint32_t sequence = 0;  // hierarchy order, filled by the producer
    bool operator==(const DrawKey&) const = default;
    bool operator<(const DrawKey& o) const {
        if (group != o.group) return group < o.group;
        if (sortingLayer != o.sortingLayer) return sortingLayer < o.sortingLayer;
        if (order != o.order) return order < o.order;
        return sequence < o.sequence;
    }
};

// Geometry by kind, in screen pixels:
//   Quad   corners take the texture's bottom left, top left, top right and bottom right, in that order (a
//          flipped sprite simply has them mirrored). uv is the texture area, normalised, origin top left.
//          Without a texture the quad is flat; with a label it is a placeholder: outlined and captioned.
//   Text   label is the text, fontSize its pixel size; it is placed in the box corners[0] (bottom left) to
//          corners[2] (top right) by alignment. A zero-size box anchors the text at a point.
//          bold and italic pick the font's style.
//   Line   from corners[0] to corners[1], lineWidth pixels wide. uv.x to uv.x + uv.width is the texture's u
//          from start to end and v runs uv.y to uv.y + uv.height across; the texture repeats beyond [0, 1].
//          An untextured line with a uv other than the unit rect is drawn dashed, one dash per unit of u.
//   Mesh   triangles: indices into vertices, three a triangle. Vertex uvs are normalised, origin top left,
//          and vertex colours multiply color. Without a texture the triangles are flat.
//   PushClip / PopClip  what lies between them is clipped to clip (nested clips intersect).
// cornerColors, when set, multiply color at the corners of a Quad (in corner order) or of the drawn text of a
// Text (its bottom left, top left, top right and bottom right), blended across.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::white();
    bool operator==(const DrawVertex&) const = default;
};

struct DrawCommand {
    enum class Kind { Quad, Text, Line, Mesh, PushClip, PopClip } kind = Kind::Quad;
    DrawKey key;
    Vector2 corners[4];
    Color color = Color::white();
    std::shared_ptr<Texture> texture;  // none: a flat shape in color
    Rect uv{0, 0, 1, 1};
    std::string label;                 // placeholder caption for quads without a texture; text for Text
    float fontSize = 32;               // pixels, for Text
    int alignment = 4;                 // 0..8 as a 3x3 grid from top left; 4 is the centre
    bool wrap = false;                 // Text: wrap lines at the box width
    bool bold = false, italic = false; // Text
    std::optional<std::array<Color, 4>> cornerColors;
    std::vector<DrawVertex> vertices;  // Mesh
    std::vector<int> indices;          // Mesh
    float lineWidth = 1;
    Rect clip;                         // PushClip: the visible rectangle
    bool ellipse = false;              // placeholder shape: an ellipse inside the quad
    // The same drawing (the same texture object, not merely equal pixels).
    bool operator==(const DrawCommand&) const = default;
};

class DrawList : public EngineSystem {
public:
    // On from the start when the engine's backend draws.
    DrawList();
    static DrawList& frame();  // the current engine's list

    void add(DrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    void clear() {
        // Whatever was carried left husks behind in last_, which no command made afresh may be compared with.
        husks_ = husks_ || !carried_.empty();
        commands_.clear();
        carried_.clear();
        ++clears_;
    }

    // Counts the frames ended; a producer notes it to know, next frame, whether the last frame is its own.
    std::uint64_t frameNumber() const { return frameNumber_; }
    std::uint64_t clears() const { return clears_; }
    // Moves the last frame's commands [from, from + count) to the end of this frame's; false, moving nothing,
    // before the first frame has ended or when the last frame is shorter. Carried to other places than
    // they had, they make the frame count as changed. Each command can be carried once.
    bool carryOver(std::size_t from, std::size_t count);
    // Whether this frame's commands equal the last frame's (false when no frame was ended yet).
    bool sameAsLast() const;
    // Keeps this frame's commands as the last frame and starts the next one empty.
    void endFrame();
    // The commands of the frame last ended; carryOver() takes from them during the next frame.
    const std::vector<DrawCommand>& lastFrame() const { return last_; }
    // Whether producers should bother: false while a headless backend runs, and without an engine.
    static bool enabled();
    static void setEnabled(bool enabled);

private:
    struct Carried {
        std::size_t first, count;
    };
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> last_;
    std::vector<Carried> carried_;  // in order; only ranges still equal to the last frame's
    bool husks_ = false;  // last_ holds moved-from commands at places this frame does not carry them to
    std::size_t taken_ = 0;  // the whole last frame was carried by taking last_'s buffer: last_ holds none of it
    bool ended_ = false;
    std::uint64_t frameNumber_ = 0;
    std::uint64_t clears_ = 0;
    bool enabled_;
};

}  // namespace engine
