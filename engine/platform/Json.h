#pragma once
// JSON text over nlohmann-json: a general value (maps keep insertion order) and records by field name.
//
//   struct Reward { int id = 0; std::optional<std::string> note; std::vector<Item> items; };
//   ENGINE_JSON_RECORD(Reward, id, note, items)   // at namespace scope, beside the type
//
//   std::string text = engine::toJson(reward);
//   std::optional<Reward> back = engine::fromJson<Reward>(text, &error);
//
// Reading fills the fields whose keys are present and keeps the others at their defaults; unknown
// keys are ignored. A value of the wrong type, a number out of range or text that is not JSON makes
// the whole read fail with a message that names the field ("items[2].count: expected integer, got
// string"). Nothing here throws and nothing here logs: the caller decides whether a failure is
// worth a log line.
//
// Encodings: fields in declaration order; an empty optional is left out (absent, not null); enums as
// their integer value; integers exactly over the whole int64/uint64 range; floats as the shortest
// text that reads back to the same float; maps with integer or enum keys as objects whose keys are
// the decimal text; a field of type Json is copied as it stands.
#include <nlohmann/json.hpp>

#include "engine/platform/JsonNesting.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses JSON text. On failure (text nested deeper than kMaxJsonDepth included) returns nothing and, when
// asked, says why.
std::optional<Json> tryParseJson(std::string_view text, std::string* error = nullptr);

// Compact text by default; invalid UTF-8 in strings is replaced, never thrown.
std::string dumpJson(const Json& value, int indent = -1);

// The JSON type name used in messages: "object", "array", "string", "integer", "number", "boolean", "null".
std::string jsonTypeName(const Json& value);

// Thrown inside a read and caught at the calling boundary (fromJson, fromJsonValue); never escapes them.
class JsonDecodeError : public std::runtime_error {
public:
    JsonDecodeError(std::string path, std::string reason);
    const std::string& path() const { return path_; }  // "items[2].count"; empty at the top
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

namespace jsondetail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

struct AnyFieldVisitor {
    template <class F> void operator()(const char*, F&) const {}
};

template <class T>
concept Record = requires(T& value, AnyFieldVisitor visitor) { engineJsonVisit(value, visitor); };

// A type with a JSON form of its own (not a plain record) declares beside it, in its namespace,
//   Json engineJsonWrite(const T&);  void engineJsonRead(const Json&, T&);
// and the read throws JsonDecodeError for bad input, with the path below the value.
template <class T>
concept CustomJson = requires(const T& value, T& out, const Json& json) {
    { engineJsonWrite(value) } -> std::same_as<Json>;
    engineJsonRead(json, out);
};

[[noreturn]] void fail(const std::string& message);
[[noreturn]] void expected(const char* what, const Json& got);
// Puts a field name or index in front of the path of an error raised below it.
[[noreturn]] void rethrowUnder(const std::string& step, const JsonDecodeError& inner);
Json encodeFloat(float value);
Json encodeDouble(double value);
std::string keyText(long long key);
std::string keyText(unsigned long long key);
long long parseSignedKey(const std::string& key);
unsigned long long parseUnsignedKey(const std::string& key);

template <std::integral T>
T readInteger(const Json& j) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) fail("integer " + std::to_string(v) + " out of range");
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (!std::in_range<T>(v)) fail("integer " + std::to_string(v) + " out of range");
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        // Some writers put whole numbers as 5.0; accept those, refuse a fraction.
        double v = j.get<double>();
        if (std::trunc(v) != v) fail("expected integer, got " + j.dump());
        // max() + 1 is a power of two, so both bounds are exact doubles.
        constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (!(v >= low && v < high)) fail("integer " + j.dump() + " out of range");
        return static_cast<T>(v);
    }
    expected("integer", j);
}

template <class K>
std::string mapKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) return key;
    else if constexpr (std::is_enum_v<K>) return mapKey(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (std::is_signed_v<K>) return keyText(static_cast<long long>(key));
    else return keyText(static_cast<unsigned long long>(key));
}

template <class K>
K readMapKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) return text;
    else if constexpr (std::is_enum_v<K>) return static_cast<K>(readMapKey<std::underlying_type_t<K>>(text));
    else if constexpr (std::is_signed_v<K>) {
        long long v = parseSignedKey(text);
        if (!std::in_range<K>(v)) fail("key " + text + " out of range");
        return static_cast<K>(v);
    } else {
        unsigned long long v = parseUnsignedKey(text);
        if (!std::in_range<K>(v)) fail("key " + text + " out of range");
        return static_cast<K>(v);
    }
}

}  // namespace jsondetail

// The value as a general JSON value.
template <class T>
Json toJsonValue(const T& value) {
    using namespace jsondetail;
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return encodeFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return encodeDouble(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Json(std::string(std::string_view(value)));
    } else if constexpr (IsOptional<T>::value) {
        return value ? toJsonValue(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(toJsonValue(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[mapKey(key)] = toJsonValue(item);
        return object;
    } else if constexpr (CustomJson<T>) {
        return engineJsonWrite(value);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        engineJsonVisit(value, [&object](const char* name, const auto& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (IsOptional<F>::value) {
                if (!field) return;
            }
            object[name] = toJsonValue(field);
        });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "no JSON encoding for this type: declare it with ENGINE_JSON_RECORD");
    }
}

// Reads `json` into `out`, keeping out's fields for absent keys. Throws JsonDecodeError.
template <class T>
void readJsonValue(const Json& json, T& out) {
    using namespace jsondetail;
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) expected("boolean", json);
        out = json.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) expected("number", json);
        double v = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // From here up a double rounds to infinity as a float; just below it rounds to the largest float.
            if (std::abs(v) >= 0x1.ffffffp127) fail("number " + json.dump() + " out of range");
        }
        out = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        out = readInteger<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(readInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) expected("string", json);
        out = json.get_ref<const std::string&>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type item{};
            readJsonValue(json, item);
            out = std::move(item);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) expected("array", json);
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            try {
                readJsonValue(json[i], item);
            } catch (const JsonDecodeError& e) {
                rethrowUnder("[" + std::to_string(i) + "]", e);
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) expected("object", json);
        T items;
        for (const auto& [key, item] : json.items()) {
            try {
                typename T::mapped_type value{};
                readJsonValue(item, value);
                items[readMapKey<typename T::key_type>(key)] = std::move(value);
            } catch (const JsonDecodeError& e) {
                rethrowUnder("[\"" + key + "\"]", e);
            }
        }
        out = std::move(items);
    } else if constexpr (CustomJson<T>) {
        engineJsonRead(json, out);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) expected("object", json);
        engineJsonVisit(out, [&json](const char* name, auto& field) {
            auto it = json.find(name);
            if (it == json.end()) return;
            try {
                readJsonValue(*it, field);
            } catch (const JsonDecodeError& e) {
                rethrowUnder(name, e);
            }
        });
    } else {
        static_assert(sizeof(T) == 0, "no JSON decoding for this type: declare it with ENGINE_JSON_RECORD");
    }
}

// A value of T read from a general JSON value, starting from T's defaults.
template <class T>
std::optional<T> fromJsonValue(const Json& json, std::string* error = nullptr) {
    try {
        T value{};
        readJsonValue(json, value);
        return value;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

template <class T>
std::string toJson(const T& value, int indent = -1) {
    return dumpJson(toJsonValue(value), indent);
}

// A value of T read from JSON text; empty text counts as a failure (there is no record).
template <class T>
std::optional<T> fromJson(std::string_view text, std::string* error = nullptr) {
    auto json = tryParseJson(text, error);
    if (!json) return std::nullopt;
    return fromJsonValue<T>(*json, error);
}

// Reads JSON text over an existing value: present keys overwrite, absent ones stay. On failure
// `into` is left as it was.
template <class T>
bool fromJsonInto(std::string_view text, T& into, std::string* error = nullptr) {
    auto json = tryParseJson(text, error);
    if (!json) return false;
    T copy = into;
    try {
        readJsonValue(*json, copy);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    into = std::move(copy);
    return true;
}

}  // namespace engine

#define ENGINE_JSON_VISIT_FIELD(field) engine_json_visit(#field, engine_json_self.field);

// Declares the JSON fields of a record, in the order they are written. Place it at namespace scope
// in the record's own namespace (it is found by argument-dependent lookup). Up to 63 fields.
#define ENGINE_JSON_RECORD(Type, ...)                                                        \
    template <class EngineJsonSelf, class EngineJsonVisitor>                                 \
        requires std::is_same_v<std::remove_const_t<EngineJsonSelf>, Type>                   \
    inline void engineJsonVisit(EngineJsonSelf& engine_json_self, EngineJsonVisitor&& engine_json_visit) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__))      \
    }
