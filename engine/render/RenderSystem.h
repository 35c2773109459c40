#pragma once
// Draws the world each frame, in the Draw slot, while the draw list is enabled: the main camera's
// background, then every active renderer in draw order (see Renderer), as DrawCommands of group 0.
// The order is kept between frames: the hierarchy is walked and sorted again only after a renderer or
// sorting group came or went, the hierarchy changed, or a sorting value of one in the order changed.
//
// So are the commands, where the window keeps the last frame: with the order and the view unchanged, a
// sprite or world text whose inputs (placement, picture, colours, size, flips, text and style) read as
// they were last frame carries its commands over instead of drawing again; other renderers always draw.
// A frame where nothing changed hands the whole world on as it was, and the window repaints it as kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/render/DrawContext.h"
#include "engine/render/VertexGradient.h"

namespace engine {

class Camera;
class DrawList;
class GameObject;
class Material;
class Renderer;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class TextMesh;
class Texture;
class Transform;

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
        const Transform* transform;  // the renderer's, kept: a carried frame reads it for every entry
        std::uint32_t first, count;  // its steps in steps_, outermost group first
    };

    // Everything a plain sprite or world text draws from; equal inputs draw equal commands.
    enum class Kind : std::uint8_t { Sprite, Text, Other };
    struct SpriteInputs {
        const Sprite* sprite;
        const Texture* texture;
        int textureWidth, textureHeight;
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit;
        Vector4 border;
        const Material* material;
        Color color, materialColor;
        Vector2 textureOffset, size;
        int drawMode;
        bool flipX, flipY;
        DrawContext::Placement placement;
    };
    struct TextInputs {
        std::string text;
        const Material* material;
        Color color, materialColor;
        int fontSize;
        float characterSize, scaleY;
        int anchor, style;
        std::optional<VertexGradient> gradient;
        Vector3 position;
        bool operator==(const TextInputs&) const = default;
    };
    // An entry's commands in the last frame's list, and what they were drawn from.
    struct Drawn {
        Kind kind = Kind::Other;
        std::uint32_t first = 0, count = 0;
        SpriteInputs sprite{};
        TextInputs text;
        std::string label;  // a placeholder sprite's caption: its object's name
    };

    // What a step was read from: a sorting group, or else the entry's renderer.
    struct Source {
        SortingGroup* group;
        Renderer* renderer;
    };

    void sortEntries();
    void build(DrawList& list, DrawContext& context, const Camera& camera);
    bool carry(DrawList& list, DrawContext& context, const Camera& camera);
    void drawEntry(std::size_t i, DrawContext& context);
    static DrawCommand backgroundOf(const Camera& camera, const DrawContext& context);
    static Kind kindOf(const Renderer* renderer);
    // Reads the inputs of entry i into d; false when they differ from what d held.
    bool readInputs(std::size_t i, const DrawContext& context, Drawn& d) const;
    // Brings held up to r's inputs now; true when they were all as held.
    static bool readSprite(const SpriteRenderer& r, const Transform& t, const DrawContext& context,
                           SpriteInputs& held);
    static TextInputs textInputs(const TextMesh& mesh, const Transform& t);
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

    // What the last frame drew, for carrying over: one Drawn an entry.
    std::vector<Drawn> drawn_;
    std::vector<DrawCommand> scratch_;  // an entry drawn again
    bool built_ = false;
    std::uint64_t collections_ = 0, builtCollection_ = 0;  // entries_ is drawn_'s while they match
    const Camera* builtCamera_ = nullptr;
    DrawContext::View builtView_{};
    std::uint32_t backgroundAt_ = 0;  // index of the background in the last frame's list
    std::uint64_t builtFrame_ = 0, builtClears_ = 0;  // the list's counts when the frame was drawn
};

}  // namespace engine
