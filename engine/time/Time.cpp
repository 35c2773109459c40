/*
 * Reads the current Engine's time record on each call and keeps no state of its own, so a scale
 * set here is what timeScale() returns next.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
// Float spacing grows with the value: from 131072 seconds on, neighbouring floats are 1/64 s
// apart. timeAsDouble() avoids this narrowing.
float Time::time() { return static_cast<float>(Engine::current().time().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::current().time().unscaledTime); }
double Time::timeAsDouble() { return Engine::current().time().time; }
double Time::unscaledTimeAsDouble() { return Engine::current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::current().time().realtime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::frameCount() { return Engine::current().time().frameCount; }

}  // namespace engine
