#include "src/sdk/bridge/SdkRecords.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/platform/Debug.h"

namespace game {
namespace {

bool isBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

const char* loginTypeName(LoginType type) {
    switch (type) {
        case LoginType::DEVICE: return "DEVICE";
        case LoginType::FACEBOOK: return "FACEBOOK";
        case LoginType::GOOGLE_PLAY: return "GOOGLE_PLAY";
        case LoginType::GAME_CENTER: return "GAME_CENTER";
    }
    return "DEVICE";
}

std::string InitSuccessResult::ToJson() const { return engine::toJson(*this); }
std::string StaticInfo::toJson() const { return engine::toJson(*this); }
std::string AttributionInfo::ToJson() const { return engine::toJson(*this); }

std::optional<double> parseInvariantNumber(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

engine::Json CustomEvent::ToDictionary() const {
    engine::Json map = engine::Json::object();
    const std::pair<const char*, const std::optional<std::string>*> texts[] = {
        {kEventNameKey, &eventName}, {"eventTag", &eventTag}, {"callbackId", &callbackId},
        {"orderId", &orderId},       {"productId", &productId}, {"purchaseToken", &purchaseToken}};
    for (auto [key, value] : texts)
        if (!isBlank(*value)) map[key] = **value;
    const std::pair<const char*, const std::optional<engine::Json>*> maps[] = {
        {"partnerParameter", &partnerParameter}, {"callbackParameter", &callbackParameter}, {"revenue", &revenue}};
    for (auto [key, value] : maps)
        if (*value) map[key] = **value;
    if (!logs) return map;
    const bool priced = eventTag && std::any_of(std::begin(kPriceTags), std::end(kPriceTags),
                                                [&](const char* tag) { return *eventTag == tag; });
    if (!priced) {
        map["logs"] = *logs;
        return map;
    }
    engine::Json copied = engine::Json::object();
    for (auto it = logs->begin(); it != logs->end(); ++it) {
        if (it.key() == kPriceKey && it.value().is_string()) {
            const std::string priceText = it.value().get<std::string>();
            if (std::optional<double> number = parseInvariantNumber(priceText))
                copied[it.key()] = *number;
            else
                engine::Debug::logError("custom event " + *eventTag + ": price \"" + priceText + "\" is not a number");
            continue;
        }
        copied[it.key()] = it.value();
    }
    map["logs"] = std::move(copied);
    return map;
}

}  // namespace game
