/*
 * Builds sprites as shared objects and checks their measurements before storing them. The overload
 * for a whole texture computes a full rect and hands over to the checking one, which white() also
 * reaches through it. Placeholders skip those checks because they have no texture to fit.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("Sprite::create: no texture");
    // Written as conditions that must hold, so a NaN in the rect makes one false and is rejected.
    // A rect may touch the far edge: x 32 with width 32 fits a texture 64 wide.
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                  rect.x + rect.width <= static_cast<float>(texture->width()) &&
                  rect.y + rect.height <= static_cast<float>(texture->height());
    if (!inside)
        throw std::invalid_argument("Sprite::create: rect does not lie inside texture \"" + texture->name + "\"");
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("Sprite::create: pixelsPerUnit must be positive");
    auto sprite = std::make_shared<Sprite>();
    // The name is copied before the next line moves the texture pointer away.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture) {
    if (!texture) throw std::invalid_argument("Sprite::create: no texture");
    Rect full{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return create(std::move(texture), full);
}

void Sprite::setBorder(Vector4 b) {
    auto side = [](float v) { return v >= 0; };  // false for NaN too
    if (!side(b.x) || !side(b.y) || !side(b.z) || !side(b.w))
        throw std::invalid_argument("Sprite::setBorder: \"" + name + "\": sides must not be negative");
    // Opposite sides are checked as a sum: 60 left and 50 right fail on a rect 100 wide. Both
    // checks run before the assignment, so a throw leaves the old border in place.
    if (b.x + b.z > rect.width || b.y + b.w > rect.height)
        throw std::invalid_argument("Sprite::setBorder: \"" + name + "\": border larger than the sprite");
    border = b;
}

std::shared_ptr<Sprite> Sprite::placeholder(std::string name, Vector2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->rect = {0, 0, size.x, size.y};
    return sprite;
}

const std::shared_ptr<Sprite>& Sprite::white() {
    // Built once, on the first call, and then shared by every caller, so a change to it shows
    // wherever it is used.
    static const std::shared_ptr<Sprite> sprite = [] {
        auto texture = std::make_shared<Texture>(Texture::create(1, 1));
        texture->name = "white";
        texture->setPixel(0, 0, Color32{255, 255, 255, 255});
        return create(std::move(texture));
    }();
    return sprite;
}

}  // namespace engine
