#pragma once
// Frame time. deltaTime is the frame's raw time times timeScale, so it is 0 while the scale is 0;
// unscaled values ignore the scale. realtimeSinceStartup is unscaled seconds since the engine started.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);  // negative scales are taken as 0
    static std::int64_t frameCount();
};

}  // namespace engine
