#pragma once
// Where the logical screen (origin bottom left) lies in the window's pixels (origin top left): scaled to fit,
// centred, with bars on the sides that do not fit.
#include <SDL.h>

#include <algorithm>

#include "engine/core/MathTypes.h"

namespace engine {

struct SdlViewport {
    int logicalWidth = 1080, logicalHeight = 1920;
    float scale = 1, offsetX = 0, offsetY = 0;
    bool operator==(const SdlViewport&) const = default;

    static SdlViewport fit(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight) {
        SdlViewport v{logicalWidth, logicalHeight, 1, 0, 0};
        if (logicalWidth <= 0 || logicalHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return v;
        v.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(logicalWidth),
                           static_cast<float>(windowHeight) / static_cast<float>(logicalHeight));
        v.offsetX = (static_cast<float>(windowWidth) - static_cast<float>(logicalWidth) * v.scale) / 2;
        v.offsetY = (static_cast<float>(windowHeight) - static_cast<float>(logicalHeight) * v.scale) / 2;
        return v;
    }

    SDL_FPoint toWindow(Vector2 p) const {
        return {offsetX + p.x * scale, offsetY + (static_cast<float>(logicalHeight) - p.y) * scale};
    }
    Vector2 toScreen(float windowX, float windowY) const {
        return {(windowX - offsetX) / scale, static_cast<float>(logicalHeight) - (windowY - offsetY) / scale};
    }
};

}  // namespace engine
