/*
 * Delivers the attribution record to its listener at most once, whichever of record and listener
 * comes first, and loads a stored record lazily.
 */
#include "src/sdk/bridge/AttributionInfoHolder.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/GameServices.h"

namespace game {

AttributionInfoHolder& AttributionInfoHolder::GetInstance() { return GameServices::current().get<AttributionInfoHolder>(); }

void AttributionInfoHolder::callListener(const std::optional<AttributionInfo>& info) {
    // Set before the call, so a listener that calls back into this holder is not called a second
    // time.
    hasCalledListener = true;
    attributionInfoDelegate(info);
}

void AttributionInfoHolder::SetAttributionInfo(const std::optional<AttributionInfo>& info) {
    attributionInfo = info;
    if (attributionInfoDelegate && !hasCalledListener) callListener(info);
}

void AttributionInfoHolder::SetAttributionInfoListener(Listener listener) {
    attributionInfoDelegate = std::move(listener);
    if (attributionInfo && attributionInfoDelegate && !hasCalledListener) callListener(attributionInfo);
}

// Reads the preference while no record is held; a blank text counts as none. The listener is not
// called from here.
std::optional<AttributionInfo> AttributionInfoHolder::GetAttributionInfo() {
    if (!attributionInfo && engine::PlayerPrefs::hasKey(kPrefsKey)) {
        const std::string text = engine::PlayerPrefs::getString(kPrefsKey, kSdkDefaultText);
        const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
        if (!blank) attributionInfo = AttributionInfo::FromJson(text);
    }
    return attributionInfo;
}

void AttributionInfoHolder::CallOnce() {
    // Delivers even an absent record, which uses up the single call.
    if (attributionInfoDelegate && !hasCalledListener) callListener(attributionInfo);
}

}  // namespace game
