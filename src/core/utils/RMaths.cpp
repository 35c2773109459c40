/*
 * Computes everything from its arguments, apart from the random functions, which draw from
 * engine::Random, and Spring, which also reads the engine's frame time. The Lerp overloads and
 * Spring rest on LerpFactor, which turns a rate per 1/60 second into the share of the old value
 * that remains after a given time. Vector springs run the scalar one per component, and the angle
 * functions take degrees and convert to radians just before the trigonometry. Sines, cosines and
 * logarithms are taken in double and cut back to float, so intermediate results stay in single
 * precision.
 */
#include "src/core/utils/RMaths.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace game {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float sinf32(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float cosf32(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
// Half to even, as the platform's default rounding.
float roundHalfEven(float v) { return std::nearbyint(v); }

// k is the share of value that remains, not the progress made: 1 gives value, 0 gives target.
float lerpWith(float value, float target, float k) { return target + (value - target) * k; }

// smoothing: the clamped approach factor over the frame time, unused when the frame time is 0.
void springStep(float& current, float target, float& velocity, float damping, float frequency, float deltaTime,
                float frameTime, float smoothing) {
    // Angular frequency, 2 * pi * frequency.
    const float omega = (frequency + frequency) * RMaths::kPi;
    // The step used for the forces is capped at a tenth of the spring's period, so a long frame
    // cannot make the velocity change explode: at frequency 4 the cap is 0.025 s.
    const float h = std::min(1.0f / (frequency * 10.0f), deltaTime);
    const float v = velocity;
    const float springVelocity = v + omega * (omega * h) * (target - current) - omega * (h * 2.0f) * damping * v;
    // smoothing is the share of the old velocity that is kept. With no frame time the velocity
    // stays as it was.
    const float newVelocity = frameTime == 0.0f ? v : springVelocity + (v - springVelocity) * smoothing;
    velocity = newVelocity;
    // The position moves by the velocity just computed, not the old one, and over the full
    // deltaTime rather than the capped h.
    current += newVelocity * deltaTime;
}

}  // namespace

// Computes (1 - rate)^(60 * deltaTime) as a power of two. Rate 0.5 over 1/60 s leaves 0.5 and over
// 1/30 s leaves 0.25, so two short frames equal one long one. Rate 1 gives log2(0), minus
// infinity, and thus a factor of 0 for a positive time; with a time of 0 the product would be NaN,
// which is why callers test for 0 first.
float RMaths::LerpFactor(float rate, float deltaTime) {
    rate = clamp01(rate);
    const float x = 1.0f - rate;
    const float log2x = static_cast<float>(std::log2(static_cast<double>(x)));
    const float exponent = log2x * 60.0f * deltaTime;
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

float RMaths::Lerp(float value, float target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    // A negative deltaTime gives a factor of 1 or more, so the clamp leaves value where it is
    // instead of pushing it away from target.
    return lerpWith(value, target, clamp01(LerpFactor(rate, deltaTime)));
}

Vector2 RMaths::Lerp(Vector2 value, Vector2 target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    const float k = clamp01(LerpFactor(rate, deltaTime));
    return {lerpWith(value.x, target.x, k), lerpWith(value.y, target.y, k)};
}

Vector3 RMaths::Lerp(Vector3 value, Vector3 target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    const float k = clamp01(LerpFactor(rate, deltaTime));
    return {lerpWith(value.x, target.x, k), lerpWith(value.y, target.y, k), lerpWith(value.z, target.z, k)};
}

Vector4 RMaths::Lerp(Vector4 value, Vector4 target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    const float k = clamp01(LerpFactor(rate, deltaTime));
    return {lerpWith(value.x, target.x, k), lerpWith(value.y, target.y, k), lerpWith(value.z, target.z, k),
            lerpWith(value.w, target.w, k)};
}

engine::Color RMaths::Lerp(engine::Color value, engine::Color target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    const float k = clamp01(LerpFactor(rate, deltaTime));
    return {lerpWith(value.r, target.r, k), lerpWith(value.g, target.g, k), lerpWith(value.b, target.b, k),
            lerpWith(value.a, target.a, k)};
}

engine::Color32 RMaths::Lerp(engine::Color32 value, engine::Color32 target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    const float k = clamp01(LerpFactor(rate, deltaTime));
    // Between two bytes with k in [0, 1], so the truncated result is a byte.
    auto channel = [k](std::uint8_t v, std::uint8_t t) {
        // The fraction is cut off: from 0 toward 255 with k 0.5 gives 127.5, stored as 127.
        return static_cast<std::uint8_t>(lerpWith(static_cast<float>(v), static_cast<float>(t), k));
    };
    return {channel(value.r, target.r), channel(value.g, target.g), channel(value.b, target.b),
            channel(value.a, target.a)};
}

Quaternion RMaths::Lerp(Quaternion value, Quaternion target, float rate, float deltaTime) {
    if (deltaTime == 0.0f) return value;
    // The target comes first because the factor is the share of value that remains, as in
    // lerpWith.
    return Quaternion::nlerp(target, value, clamp01(LerpFactor(rate, deltaTime)));
}

// The smoothing follows the engine's frame time while the spring itself advances by the deltaTime
// passed in; the two may differ. Speed 1 takes the new spring velocity whole, speed 0 keeps the
// old velocity. Both currentValue and velocity are updated in place, so the caller must keep the
// velocity between steps.
void RMaths::Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency,
                    float speed, float deltaTime) {
    const float frameTime = engine::Time::deltaTime();
    const float smoothing = frameTime == 0.0f ? 0.0f : clamp01(LerpFactor(speed, frameTime));
    springStep(currentValue, targetValue, velocity, damping, frequency, deltaTime, frameTime, smoothing);
}

void RMaths::Spring(Vector2& currentValue, Vector2 targetValue, Vector2& velocity, float damping, float frequency,
                    float speed, float deltaTime) {
    Spring(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime);
    Spring(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime);
}

void RMaths::Spring(Vector3& currentValue, Vector3 targetValue, Vector3& velocity, float damping, float frequency,
                    float speed, float deltaTime) {
    Spring(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime);
    Spring(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime);
    Spring(currentValue.z, targetValue.z, velocity.z, damping, frequency, speed, deltaTime);
}

void RMaths::Spring(Vector4& currentValue, Vector4 targetValue, Vector4& velocity, float damping, float frequency,
                    float speed, float deltaTime) {
    Spring(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime);
    Spring(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime);
    Spring(currentValue.z, targetValue.z, velocity.z, damping, frequency, speed, deltaTime);
    Spring(currentValue.w, targetValue.w, velocity.w, damping, frequency, speed, deltaTime);
}

// Turns the +x axis onto direction by a rotation about z: (0, 1) gives 90 degrees. The length of
// direction does not matter.
Quaternion RMaths::LookAt2D(Vector2 direction) {
    const float angle =
        static_cast<float>(std::atan2(static_cast<double>(direction.y), static_cast<double>(direction.x))) * kRad2Deg;
    return Quaternion::angleAxis(angle, Vector3(0, 0, 1));
}

// In the xz plane, measured from +z toward +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
Vector3 RMaths::DirectionFromAngle(float angle, float additionalAngle) {
    const float a = (angle + additionalAngle) * kDeg2Rad;
    return {sinf32(a), 0, cosf32(a)};
}

// In the xy plane, measured from +x toward +y: 0 gives (1, 0, 0) and 90 gives (0, 1, 0).
Vector3 RMaths::DirectionFromAngle2D(float angle, float additionalAngle) {
    const float a = (angle + additionalAngle) * kDeg2Rad;
    return {cosf32(a), sinf32(a), 0};
}

Vector2 RMaths::calculateOffsetByDegreeAndDistance(float degrees, float distance) {
    const float a = degrees * kDeg2Rad;
    return {cosf32(a) * distance, sinf32(a) * distance};
}

// Counter-clockwise for positive angles: (1, 0) by 90 gives (0, 1), up to rounding.
Vector2 RMaths::RotateVector2(Vector2 vector, float angle) {
    if (angle == 0.0f) return vector;
    const float a = angle * kDeg2Rad;
    const float c = cosf32(a), s = sinf32(a);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

Vector3 RMaths::getDirectionFromBaseAndAngleOffet(Vector3 baseDirection, float angleOffset) {
    return Quaternion::angleAxis(angleOffset, Vector3(0, 0, 1)) * baseDirection;
}

// Takes off or adds at most one turn before limiting: 370 within [0, 90] becomes 10, while 800
// becomes 440 and ends at the maximum.
float RMaths::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < minimumAngle) return minimumAngle;
    if (angle > maximumAngle) return maximumAngle;
    return angle;
}

// The sign tells on which side of vectorA, seen along up, vectorB lies; parallel vectors give 0.
// Nothing is normalised, so the size grows with the lengths of the inputs.
float RMaths::AngleDirection(Vector3 vectorA, Vector3 vectorB, Vector3 up) {
    return Vector3::dot(Vector3::cross(vectorA, vectorB), up);
}

float RMaths::AngleBetween(Vector2 vectorA, Vector2 vectorB) {
    const float d = static_cast<float>(std::sqrt(static_cast<double>(vectorA.sqrMagnitude() * vectorB.sqrMagnitude())));
    float angle = 0;
    if (!(d < 1e-15f)) {
        // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
        const float cosine = std::clamp(Vector2::dot(vectorA, vectorB) / d, -1.0f, 1.0f);
        angle = static_cast<float>(std::acos(static_cast<double>(cosine))) * kRad2Deg;
    }
    // A positive cross product means B lies counter-clockwise of A, so the clockwise way is the
    // rest of the turn: from (1, 0) to (0, 1) is 270, to (0, -1) is 90.
    if (vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0) return 360.0f - angle;
    return angle;
}

Vector3 RMaths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion quaternion) {
    return quaternion * (point - pivot) + pivot;
}

Vector3 RMaths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angle) {
    return RotatePointAroundPivot(point, pivot, Quaternion::euler(angle));
}

// Counter-clockwise for positive angles: (2, 0) about (1, 0) by 90 gives (1, 1).
Vector3 RMaths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
    const Vector3 d = point - pivot;
    const float a = angle * kDeg2Rad;
    const float c = cosf32(a), s = sinf32(a);
    return {c * d.x - s * d.y + pivot.x, s * d.x + c * d.y + pivot.y, 0};
}

// Stays on the segment between the two ends: for (15, 3, 0) on the line from the origin to (10, 0,
// 0), t is 15, is cut to 10 and gives (10, 0, 0). When the ends nearly coincide dir is not
// normalised, avoiding a division by zero, and the result stays practically at lineStart.
Vector3 RMaths::ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    Vector3 dir = lineEnd - lineStart;
    const float len = dir.magnitude();
    if (len > 1e-6f) dir = dir / len;
    float t = Vector3::dot(point - lineStart, dir);
    if (t > len) t = len;
    if (t < 0) t = 0;
    return lineStart + dir * t;
}

float RMaths::DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return (ProjectPointOnLine(point, lineStart, lineEnd) - point).magnitude();
}

Vector3 RMaths::Vector2ToVector3(Vector2 target) { return {target.x, target.y, 0}; }
Vector3 RMaths::Vector2ToVector3(Vector2 target, float newZValue) { return {target.x, target.y, newZValue}; }
Vector2 RMaths::Vector3ToVector2(Vector3 target) { return {target.x, target.y}; }

Vector3 RMaths::RoundVector3(Vector3 vector) {
    return {roundHalfEven(vector.x), roundHalfEven(vector.y), roundHalfEven(vector.z)};
}

float RMaths::RoundToDecimal(float value, int numberOfDecimals) {
    if (numberOfDecimals < 1) return roundHalfEven(value);
    const float scaled = value * 10.0f * static_cast<float>(numberOfDecimals);
    // int64 so that a large count cannot overflow the scale.
    const float divisor = static_cast<float>(static_cast<std::int64_t>(numberOfDecimals) * 10);
    return roundHalfEven(scaled) / divisor;
}

float RMaths::RoundToNearestHalf(float a) { return a - std::fmod(a, 0.5f); }

// Halves, rounds, then doubles: 5 gives 2.5, then 3, then 6; -3 gives -4.
int RMaths::roundToNearestEvenNumber(float n) {
    const float half = std::round(n * 0.5f);  // halves away from zero
    // Saturate instead of overflowing: twice the result must still be an int.
    constexpr float kLimit = static_cast<float>(INT_MAX / 2);
    // Converting NaN to int is undefined, so it is caught before the cast.
    if (std::isnan(half)) return 0;
    if (half >= kLimit) return (INT_MAX / 2) * 2;
    if (half <= -kLimit) return (INT_MIN / 2) * 2;
    return static_cast<int>(half) * 2;
}

// An empty list gives 0. When two candidates are equally far from a value of 0 or more, the flag
// picks the smaller or the larger candidate: 2.5 among 2 and 3 gives 2 when true, 3 when false.
// For a negative value the candidate met first stays.
float RMaths::RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance) {
    if (possibleValues.empty()) return 0;
    float best = possibleValues.front();
    for (float c : possibleValues) {
        const float bestDistance = std::fabs(best - value);
        const float distance = std::fabs(c - value);
        if (bestDistance > distance) {
            best = c;
        } else if (bestDistance == distance && value >= 0) {
            if (pickSmallestDistance ? c < best : c > best) best = c;
        }
    }
    return best;
}

// The maximum is applied last, so it wins if the bounds cross.
float RMaths::Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
    if (clampMin && value < min) value = min;
    if (clampMax && value > max) value = max;
    return value;
}

// Does not clamp: 5 from [0, 10] to [100, 200] gives 150, and 15 gives 250. A and B must differ.
float RMaths::Remap(float x, float A, float B, float C, float D) { return C + (x - A) / (B - A) * (D - C); }
float RMaths::Remap01(float x, float A, float B) { return (x - A) / (B - A); }

// Moves by amount without passing to, provided amount is not negative. The tolerance scales with
// the larger magnitude, about 0.001 near 1000, and a smaller gap returns from unchanged, not to.
float RMaths::Approach(float from, float to, float amount) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(from), std::fabs(to)), std::numeric_limits<float>::denorm_min() * 8.0f);
    if (std::fabs(to - from) < tolerance) return from;
    if (from < to) {
        const float next = from + amount;
        return next > to ? to : next;
    }
    const float next = from - amount;
    return next < to ? to : next;
}

int RMaths::Sum(std::span<const int> thingsToAdd) {
    // Unsigned, because signed overflow is undefined: INT_MAX plus 1 comes out as INT_MIN.
    std::uint32_t sum = 0;
    for (int v : thingsToAdd) sum += static_cast<std::uint32_t>(v);
    return static_cast<int>(sum);
}

int RMaths::RollADice(int numberOfSides) {
    // The upper bound is exclusive, so six sides need 7. INT_MAX is kept as it is because adding 1
    // would overflow.
    const int upper = numberOfSides == INT_MAX ? INT_MAX : numberOfSides + 1;
    return engine::Random::range(1, upper);
}

bool RMaths::Chance(int percent) { return engine::Random::range(0, 100) <= percent; }

int RMaths::getRandomSign() { return engine::Random::value() < 0.5f ? 1 : -1; }

float RMaths::signedRandomRange(float min, float max) {
    // The sign is drawn before the size; swapping the two changes the results of a given random
    // sequence.
    const float u = engine::Random::value();
    const float m = engine::Random::range(min, max);
    return u < 0.5f ? m : -m;
}

// Two draws, x and then y; keep that order, as with z last in RandomVector3.
Vector2 RMaths::RandomVector2(Vector2 minimum, Vector2 maximum) {
    const float x = engine::Random::range(minimum.x, maximum.x);
    const float y = engine::Random::range(minimum.y, maximum.y);
    return {x, y};
}

Vector3 RMaths::RandomVector3(Vector3 minimum, Vector3 maximum) {
    const float x = engine::Random::range(minimum.x, maximum.x);
    const float y = engine::Random::range(minimum.y, maximum.y);
    const float z = engine::Random::range(minimum.z, maximum.z);
    return {x, y, z};
}

Vector2 RMaths::RandomPointOnCircle(float circleRadius) {
    const Vector2 p = engine::Random::insideUnitCircle();
    const float m = p.magnitude();
    // A point too near the centre has no usable direction, so the result is then the zero vector
    // instead of a point on the rim.
    const Vector2 direction = m > 1e-5f ? p / m : Vector2{};
    return direction * circleRadius;
}

Vector3 RMaths::RandomPointOnSphere(float sphereRadius) { return engine::Random::onUnitSphere() * sphereRadius; }

}  // namespace game
