#pragma once
// How a renderer is shaded: a render queue, named colour properties ("_Color" is the main tint) and the
// main texture with its offset and scale. Renderers share a material until one asks for its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"

namespace engine {

class Texture;

class Material {
public:
    static constexpr int kTransparentQueue = 3000;  // where every 2D material draws by default
    static constexpr const char* kMainColor = "_Color";

    explicit Material(std::string name = "Default-Material");

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Breaks ties between renderers of equal sorting layer and order: lower queues draw first.
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    Color color() const { return getColor(kMainColor); }
    void setColor(Color c) { setColor(kMainColor, c); }
    void setColor(std::string_view property, Color c);
    // Clear (0, 0, 0, 0) for a property never set.
    Color getColor(std::string_view property) const;
    bool hasColor(std::string_view property) const;

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void setMainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }

private:
    std::string name_;
    int renderQueue_ = kTransparentQueue;
    std::map<std::string, Color, std::less<>> colors_;
    std::shared_ptr<Texture> mainTexture_;
    Vector2 mainTextureOffset_{0, 0};
    Vector2 mainTextureScale_{1, 1};
};

}  // namespace engine
