#include "src/core/device/RatioToImage.h"

namespace game {

bool RatioToImage::IsEqual(const RatioToImage* other) const {
    if (!other) return false;
    const engine::Vector3 d = lPosition - other->lPosition;
    return sprite == other->sprite && ratio == other->ratio && lScale == other->lScale &&
           d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

std::string RatioToImage::ToString() const {
    std::string text = "RatioToImage(ratio " + std::to_string(ratio);
    if (sprite) return text + ", sprite " + sprite->name + ")";
    return text + ", scale " + std::to_string(lScale) + ", position (" + std::to_string(lPosition.x) + ", " +
           std::to_string(lPosition.y) + ", " + std::to_string(lPosition.z) + "))";
}

}  // namespace game
