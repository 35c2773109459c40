#include "src/sdk/bridge/MaskedJson.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

engine::Json masked(const engine::Json& value) {
    if (value.is_array()) {
        engine::Json out = engine::Json::array();
        for (const auto& e : value) out.push_back(masked(e));
        return out;
    }
    if (!value.is_object()) return value;
    engine::Json out = engine::Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (MaskedJson::isSecretKey(it.key()) && it.value().is_string())
            out[it.key()] = "<" + std::to_string(it.value().get<std::string>().size()) + " chars>";
        else
            out[it.key()] = masked(it.value());
    }
    return out;
}

}  // namespace

bool MaskedJson::isSecretKey(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "key") return false;  // a remote-configuration pair's name, not a credential
    for (const char* word : {"token", "secret", "key", "transfercode", "password"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string MaskedJson::write(const engine::Json& value) { return engine::dumpJson(masked(value)); }

std::string MaskedJson::writeText(std::string_view text) {
    if (text.empty()) return "";
    if (std::optional<engine::Json> parsed = engine::tryParseJson(text)) return write(*parsed);
    return "<" + std::to_string(text.size()) + " chars, not JSON>";
}

}  // namespace game
