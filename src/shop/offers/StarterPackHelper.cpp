/*
 * Keeps one saved boolean per tier, false until set, and saves at once when a tier is marked
 * bought.
 */
#include "src/shop/offers/StarterPackHelper.h"

#include <string>

#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {
namespace {
// The enumName text is part of the saved key, so if it changes, flags already stored are no longer
// found.
std::string keyOf(PackageType type) { return CommonUtils::FormatString(std::string(StarterPackHelper::kBoughtKeyFormat), enumName(type)); }
}  // namespace

bool StarterPackHelper::getIsPurchasedStartnerPack(PackageType type) { return PrefsArrayStore::GetBool(keyOf(type), false); }

void StarterPackHelper::setPurchasedStartnerPack(PackageType type) {
    PrefsArrayStore::SetBool(keyOf(type), true);
    PrefsArrayStore::Save();
}

}  // namespace game
