#pragma once
// A value over time drawn through keyframes: between two keys a cubic Hermite segment set by the left key's
// out tangent and the right key's in tangent (value change per second); before the first key the first
// value, after the last key the last value; no keys give 0. An infinite tangent on either side of a
// segment holds the left key's value until the right key: a step.
//
// Keys are in strictly increasing time order, with finite times and values and no NaN anywhere; keys that
// break this are refused, never reordered (design data out of order are more likely a typo than a wish).
//
// JSON: a list of keys, each { "time", "value", "inTangent", "outTangent" }. time and value are required,
// a tangent left out is 0 (flat); an infinite tangent is written "Infinity" or "-Infinity".
//   [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 4 }, { "time": 1, "value": 0, "inTangent": -4 } ]
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"

namespace engine {

class DataRecord;

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key

    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Throws std::invalid_argument naming the key and field for keys that break the rules above.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points (a single key when the times are equal), held flat outside.
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between (smoothstep).
    static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // A NaN time reads as before the first key, so a bad flight fraction never spreads a NaN.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    bool operator==(const AnimationCurve&) const = default;

    // The list of keys under `field` of a design record; throws DesignDataError naming the field and key.
    static AnimationCurve fromData(const DataRecord& record, std::string_view field);

private:
    std::vector<Keyframe> keys_;
};

// The JSON form, so a curve can be a field of an ENGINE_JSON_RECORD record.
Json engineJsonWrite(const AnimationCurve& curve);
void engineJsonRead(const Json& json, AnimationCurve& curve);

}  // namespace engine
