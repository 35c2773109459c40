#pragma once
// The one writer for SDK records and payloads that go to the log. Secrets keep their length only:
// `sessionToken`, `transferCode`, and every configuration entry whose key names a key, secret or token.
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace game {

class MaskedJson {
public:
    MaskedJson() = delete;
    static std::string write(const engine::Json& value);
    // A payload text as it may be logged: masked when it is JSON, otherwise only its length.
    static std::string writeText(std::string_view text);
    template <class T>
    static std::string writeRecord(const T& record) {
        return write(engine::toJsonValue(record));
    }
    static bool isSecretKey(std::string_view key);
};

}  // namespace game
