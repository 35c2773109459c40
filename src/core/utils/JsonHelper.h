#pragma once
// JSON text of a value and back, for any type nlohmann::json can convert (to_json / from_json).
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/Debug.h"

namespace game {

class JsonHelper {
public:
    JsonHelper() = delete;

    template <class T>
    static std::string encode(const T& t) {
        return nlohmann::json(t).dump();
    }

    // Never fails to its caller: malformed text or a mismatched type logs one error naming T and gives T{}.
    template <class T>
    static T decode(std::string_view raw) {
        try {
            return nlohmann::json::parse(raw).get<T>();
        } catch (const std::exception& e) {
            logDecodeError(typeid(T).name(), e.what());
            return T{};
        }
    }

private:
    static void logDecodeError(const char* mangledType, const char* what);
};

}  // namespace game
