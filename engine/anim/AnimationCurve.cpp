/*
 * Builds, checks, evaluates and serialises curves made of cubic pieces between keys in time order.
 * The public constructor and the JSON reader both run firstProblem, so evaluate can bisect the
 * keys and divide by the gap between neighbours. A problem is carried as a path plus a reason,
 * which the constructor turns into std::invalid_argument and the reader into JsonDecodeError.
 * Infinite tangents are legal and mean a step; in JSON they travel as strings.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/resources/DesignData.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct KeyProblem {
    std::string path;  // "[2].time"
    std::string reason;
};

std::string keyPath(std::size_t index, const char* field) {
    return "[" + std::to_string(index) + "]." + field;
}

// std::to_string gives six decimals, so 1.5 arrives as "1.500000" and 2 as "2.000000", cut to
// "1.5" and "2". Times closer than about a millionth can print alike.
std::string numberText(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Tangents are refused only when NaN, since infinity marks a step; times and values must be
// finite.
std::optional<KeyProblem> firstProblem(const std::vector<Keyframe>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& k = keys[i];
        if (!std::isfinite(k.time)) return KeyProblem{keyPath(i, "time"), "must be a finite number"};
        if (!std::isfinite(k.value)) return KeyProblem{keyPath(i, "value"), "must be a finite number"};
        if (std::isnan(k.inTangent)) return KeyProblem{keyPath(i, "inTangent"), "is not a number"};
        if (std::isnan(k.outTangent)) return KeyProblem{keyPath(i, "outTangent"), "is not a number"};
        // Equal times fail too, as segment would divide by zero: times 0, 1, 1 report "[2].time".
        if (i > 0 && !(k.time > keys[i - 1].time))
            return KeyProblem{keyPath(i, "time"), numberText(k.time) + " is not after the key before it (" +
                                                      numberText(keys[i - 1].time) +
                                                      "); keys must be in increasing time order"};
    }
    return std::nullopt;
}

float segment(const Keyframe& a, const Keyframe& b, float time) {
    // Either infinity, whatever its sign, holds the left value until the next key's time; put
    // through the polynomial it would give infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, while the Hermite form works on s from 0 to 1, hence
    // the scaling by span. With flat tangents from (0, 0) to (2, 10), time 0.5 gives s = 0.25 and
    // the value 1.5625.
    const float m0 = a.outTangent * span;
    const float m1 = b.inTangent * span;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (3 * s2 - 2 * s3) * b.value + (s3 - s2) * m1;
}

// ---------------------------------------------------------------- JSON, over either nlohmann flavour

template <class J>
std::string kindOf(const J& value) {
    // Floats come first because is_number() holds for them as well.
    if (value.is_number_float()) return "number";
    if (value.is_number()) return "integer";
    return value.type_name();
}

template <class J>
float readNumber(const J& value, const std::string& path, bool tangent) {
    if (tangent && value.is_string()) {
        const auto& text = value.template get_ref<const std::string&>();
        if (text == "Infinity") return kInfinity;
        if (text == "-Infinity") return -kInfinity;
        throw JsonDecodeError(path, "expected a number, \"Infinity\" or \"-Infinity\", got \"" + text + "\"");
    }
    if (!value.is_number()) throw JsonDecodeError(path, "expected number, got " + kindOf(value));
    const double v = value.template get<double>();
    if (std::isnan(v)) throw JsonDecodeError(path, "is not a number");
    // The bound lies halfway between the largest float and 2^128: from there a double would round
    // to infinity in the cast, while one just below still rounds to the largest float.
    if (std::abs(v) >= 0x1.ffffffp127) throw JsonDecodeError(path, "number " + value.dump() + " out of range");
    return static_cast<float>(v);
}

template <class J>
std::vector<Keyframe> readKeys(const J& json) {
    if (!json.is_array()) throw JsonDecodeError("", "expected a list of keys, got " + kindOf(json));
    std::vector<Keyframe> keys;
    keys.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const J& item = json[i];
        if (!item.is_object())
            throw JsonDecodeError("[" + std::to_string(i) + "]", "expected object, got " + kindOf(item));
        Keyframe key;
        // An absent optional field keeps Keyframe's default; one present as null is not absent and
        // fails in readNumber.
        auto field = [&](const char* name, float& into, bool required, bool tangent) {
            auto it = item.find(name);
            if (it == item.end()) {
                if (required) throw JsonDecodeError(keyPath(i, name), "required field is missing");
                return;
            }
            into = readNumber(*it, keyPath(i, name), tangent);
        };
        field("time", key.time, true, false);
        field("value", key.value, true, false);
        field("inTangent", key.inTangent, false, true);
        field("outTangent", key.outTangent, false, true);
        keys.push_back(key);
    }
    if (auto problem = firstProblem(keys)) throw JsonDecodeError(problem->path, problem->reason);
    return keys;
}

Json tangentJson(float tangent) {
    if (std::isinf(tangent)) return Json(tangent > 0 ? "Infinity" : "-Infinity");
    return toJsonValue(tangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Checks the member, because the parameter has been moved from.
    if (auto problem = firstProblem(keys_))
        throw std::invalid_argument("AnimationCurve: key" + problem->path + ": " + problem->reason);
}

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Coinciding times leave one key, a constant valueStart; valueEnd is dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    if (timeEnd < timeStart) {
        std::swap(timeStart, timeEnd);
        std::swap(valueStart, valueEnd);
    }
    // The same slope on both inner sides reduces the cubic to a straight line: linear(2, 10, 0, 0)
    // is swapped to run from (0, 0) to (2, 10), slope 5, and gives 5 at time 1.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    if (timeEnd < timeStart) {
        std::swap(timeStart, timeEnd);
        std::swap(valueStart, valueEnd);
    }
    return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written negated so that a NaN time also gets the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two clamps above keep next off both ends. With keys at 0, 1 and 2, time 1 finds the key
    // at 2, so a step already shows its new value at its own time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return segment(*(next - 1), *next, time);
}

AnimationCurve AnimationCurve::fromData(const DataRecord& record, std::string_view field) {
    const std::optional<Json> value = record.json(field);
    // failField must not return, as the value is dereferenced below.
    if (!value) record.failField(field, "required field is missing");
    AnimationCurve curve;
    try {
        curve.keys_ = readKeys(*value);
    } catch (const JsonDecodeError& e) {
        // An empty path means the list itself was wrong, so no key is named.
        record.failField(field, e.path().empty() ? e.reason() : "key" + e.path() + ": " + e.reason());
    }
    return curve;
}

Json engineJsonWrite(const AnimationCurve& curve) {
    Json list = Json::array();
    for (const Keyframe& k : curve.keys()) {
        Json key = Json::object();
        key["time"] = toJsonValue(k.time);
        key["value"] = toJsonValue(k.value);
        key["inTangent"] = tangentJson(k.inTangent);
        key["outTangent"] = tangentJson(k.outTangent);
        list.push_back(std::move(key));
    }
    return list;
}

// readKeys throws before the assignment, so bad input leaves the curve as it was.
void engineJsonRead(const Json& json, AnimationCurve& curve) { curve = AnimationCurve(readKeys(json)); }

}  // namespace engine
