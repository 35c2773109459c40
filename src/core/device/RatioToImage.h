#pragma once
// One entry of an AspectRatioBehavior: the scale, position and sprite of an object at a screen ratio.
#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

namespace game {

class RatioToImage {
public:
    float ratio = 0;  // screen width / height
    float lScale = 1;
    engine::Vector3 lPosition{};
    std::shared_ptr<engine::Sprite> sprite;  // may be empty

    RatioToImage(float ratio, float lScale, engine::Vector3 lPosition, std::shared_ptr<engine::Sprite> sprite)
        : ratio(ratio), lScale(lScale), lPosition(lPosition), sprite(std::move(sprite)) {}
    RatioToImage(float ratio, std::shared_ptr<engine::Sprite> sprite)
        : ratio(ratio), lScale(1), lPosition{1, 1, 1}, sprite(std::move(sprite)) {}
    RatioToImage(const RatioToImage&) = default;
    RatioToImage& operator=(const RatioToImage&) = default;

    // Same sprite object, exactly equal ratio and scale, positions within a squared distance of 1e-10.
    bool IsEqual(const RatioToImage* other) const;
    std::string ToString() const;
};

}  // namespace game
