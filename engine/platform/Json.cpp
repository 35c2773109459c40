/*
 * Parses and prints JSON text, names value types, and supplies the error and number helpers that
 * the templates in the header call. Errors raised by fail start with an empty path, and
 * rethrowUnder adds one step in front at each level on the way out, so the final message names the
 * whole route to the bad value.
 */
#include "engine/platform/Json.h"

#include "engine/platform/JsonQuickParse.h"

namespace engine {
namespace {
// "items" with "[2].count" gives "items[2].count", since an index takes no dot; "reward" with "id"
// gives "reward.id".
std::string joinPath(const std::string& step, const std::string& below) {
    if (below.empty()) return step;
    return below.front() == '[' ? step + below : step + "." + below;
}

std::string describe(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}
}  // namespace

// The base class is initialised first, so describe reads both strings before they are moved from.
JsonDecodeError::JsonDecodeError(std::string path, std::string reason)
    : std::runtime_error(describe(path, reason)), path_(std::move(path)), reason_(std::move(reason)) {}

std::optional<Json> tryParseJson(std::string_view text, std::string* error) {
    // An empty result is not yet an error: the full parser below decides and supplies the message.
    if (auto quick = readJsonQuickly<Json>(text, kMaxJsonDepth)) return quick;
    // Tested before the parse, so text that is too deep does not reach Json::parse.
    if (jsonNestingDepth(text) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string dumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string jsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: return "object";
        case Json::value_t::array: return "array";
        case Json::value_t::string: return "string";
        case Json::value_t::boolean: return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "integer";
        case Json::value_t::number_float: return "number";
        case Json::value_t::binary: return "binary";
        case Json::value_t::discarded: return "discarded";
        case Json::value_t::null: break;
    }
    return "null";
}

namespace jsondetail {

void fail(const std::string& message) { throw JsonDecodeError("", message); }

void expected(const char* what, const Json& got) { fail(std::string("expected ") + what + ", got " + jsonTypeName(got)); }

void rethrowUnder(const std::string& step, const JsonDecodeError& inner) {
    throw JsonDecodeError(joinPath(step, inner.path()), inner.reason());
}

Json encodeDouble(double value) {
    // JSON has no NaN or infinity; null says "no number" rather than writing text no reader accepts.
    if (!std::isfinite(value)) return Json(nullptr);
    return Json(value);
}

Json encodeFloat(float value) {
    if (!std::isfinite(value)) return Json(nullptr);
    // The shortest decimal that reads back as this float, so 0.1f is written "0.1", not 0.10000000149011612.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    // For 0.1f the text is "0.1", read back as the double 0.1. The cast confirms that this double
    // still rounds to the same float; if not, the exact widened value is written.
    if (ec == std::errc{} && std::from_chars(buffer, end, shortest).ec == std::errc{} &&
        static_cast<float>(shortest) == value)
        return Json(shortest);
    return Json(static_cast<double>(value));
}

std::string keyText(long long key) { return std::to_string(key); }
std::string keyText(unsigned long long key) { return std::to_string(key); }

long long parseSignedKey(const std::string& key) {
    long long v = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // end test rejects it. A value beyond long long fails here as well.
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty()) fail("key \"" + key + "\" is not an integer");
    return v;
}

unsigned long long parseUnsignedKey(const std::string& key) {
    unsigned long long v = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
    // A minus sign is not accepted for an unsigned type, so "-1" fails.
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty()) fail("key \"" + key + "\" is not an integer");
    return v;
}

}  // namespace jsondetail
}  // namespace engine
