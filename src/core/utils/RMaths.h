#pragma once
// Stateless maths in single precision: frame-rate-independent approach (Lerp), damped springs, angles in
// degrees, projections, rounding variants, remaps, and small random functions. Random functions draw from
// engine::Random; the number and order of their draws is stated per function and is game behaviour.
#include <span>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"

namespace game {

class RMaths {
public:
    RMaths() = delete;

    static constexpr float kDeg2Rad = 0.017453292f;
    static constexpr float kRad2Deg = 57.29578f;
    static constexpr float kPi = 3.1415927f;

    // value moved toward target: target + (value - target) * (1 - rate)^(60 * deltaTime), the factor clamped
    // to [0, 1]; value itself when deltaTime is exactly 0.
    static float Lerp(float value, float target, float rate, float deltaTime);
    static engine::Vector2 Lerp(engine::Vector2 value, engine::Vector2 target, float rate, float deltaTime);
    static engine::Vector3 Lerp(engine::Vector3 value, engine::Vector3 target, float rate, float deltaTime);
    static engine::Vector4 Lerp(engine::Vector4 value, engine::Vector4 target, float rate, float deltaTime);
    static engine::Color Lerp(engine::Color value, engine::Color target, float rate, float deltaTime);
    static engine::Color32 Lerp(engine::Color32 value, engine::Color32 target, float rate, float deltaTime);
    static engine::Quaternion Lerp(engine::Quaternion value, engine::Quaternion target, float rate, float deltaTime);

    // One step of a damped spring; the velocity is smoothed over the engine's frame time by `speed`.
    static void Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency,
                       float speed, float deltaTime);
    static void Spring(engine::Vector2& currentValue, engine::Vector2 targetValue, engine::Vector2& velocity,
                       float damping, float frequency, float speed, float deltaTime);
    static void Spring(engine::Vector3& currentValue, engine::Vector3 targetValue, engine::Vector3& velocity,
                       float damping, float frequency, float speed, float deltaTime);
    static void Spring(engine::Vector4& currentValue, engine::Vector4 targetValue, engine::Vector4& velocity,
                       float damping, float frequency, float speed, float deltaTime);

    static engine::Quaternion LookAt2D(engine::Vector2 direction);
    static engine::Vector3 DirectionFromAngle(float angle, float additionalAngle);
    static engine::Vector3 DirectionFromAngle2D(float angle, float additionalAngle);
    static engine::Vector2 calculateOffsetByDegreeAndDistance(float degrees, float distance);
    static engine::Vector2 RotateVector2(engine::Vector2 vector, float angle);
    static engine::Vector3 getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffset);
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    static float AngleDirection(engine::Vector3 vectorA, engine::Vector3 vectorB, engine::Vector3 up);
    // The clockwise angle from A to B in [0, 360); 0 when either is a zero vector.
    static float AngleBetween(engine::Vector2 vectorA, engine::Vector2 vectorB);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Quaternion quaternion);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angle);
    // In the xy plane; the result's z is 0.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, float angle);
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                              engine::Vector3 lineEnd);
    static float DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
    static engine::Vector3 Vector2ToVector3(engine::Vector2 target);
    static engine::Vector3 Vector2ToVector3(engine::Vector2 target, float newZValue);
    static engine::Vector2 Vector3ToVector2(engine::Vector3 target);

    // Halves to even.
    static engine::Vector3 RoundVector3(engine::Vector3 vector);
    // The scale is 10 x numberOfDecimals (not a power of ten): 2 rounds to multiples of 1/20.
    static float RoundToDecimal(float value, int numberOfDecimals);
    // a - fmod(a, 0.5): cuts toward zero to a multiple of 0.5.
    static float RoundToNearestHalf(float a);
    static int roundToNearestEvenNumber(float n);
    static float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance);
    static float RoundToClosest(float value, const std::vector<float>& possibleValues, bool pickSmallestDistance) {
        return RoundToClosest(value, std::span<const float>(possibleValues), pickSmallestDistance);
    }

    static float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
    static float Remap(float x, float A, float B, float C, float D);
    static float Remap01(float x, float A, float B);
    static float Approach(float from, float to, float amount);
    // 32-bit sum that wraps on overflow.
    static int Sum(std::span<const int> thingsToAdd);
    static int Sum(const std::vector<int>& thingsToAdd) { return Sum(std::span<const int>(thingsToAdd)); }

    // One integer draw in [1, numberOfSides + 1).
    static int RollADice(int numberOfSides);
    // One integer draw r in [0, 100); true when r <= percent (so Chance(0) is true once in a hundred).
    static bool Chance(int percent);
    // One unit-value draw: 1 below 0.5, else -1.
    static int getRandomSign();
    // A unit-value draw, then a float draw in [min, max]; the second negated unless the first is below 0.5.
    static float signedRandomRange(float min, float max);
    static engine::Vector2 RandomVector2(engine::Vector2 minimum, engine::Vector2 maximum);
    static engine::Vector3 RandomVector3(engine::Vector3 minimum, engine::Vector3 maximum);
    static engine::Vector2 RandomPointOnCircle(float circleRadius);
    static engine::Vector3 RandomPointOnSphere(float sphereRadius);

private:
    static float LerpFactor(float rate, float deltaTime);
};

}  // namespace game
