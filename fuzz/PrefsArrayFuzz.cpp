// Arrays read back from the preference store: any stored text reads as an array or as the empty array (a
// block that cannot be used is logged). An array that reads is written again and must read back the same.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Encoding.h"
#include "engine/storage/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace {

using game::PrefsArrayStore;
const std::string kKey = "fuzz";
const std::string kCopy = "fuzz.copy";

template <class Get, class Set>
void roundTrip(Get get, Set set) {
    auto first = get(kKey);
    if (first.empty() || !set(kCopy, first)) return;
    if (get(kCopy) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::PlayerPrefs::openInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stored(fuzz::text(data, size));
    engine::PlayerPrefs::setString(kKey, stored);
    roundTrip([](const std::string& k) { return PrefsArrayStore::GetIntArray(k); },
              [](const std::string& k, const std::vector<int>& a) { return PrefsArrayStore::SetIntArray(k, a); });
    roundTrip([](const std::string& k) { return PrefsArrayStore::GetBoolArray(k); },
              [](const std::string& k, const std::vector<bool>& a) { return PrefsArrayStore::SetBoolArray(k, a); });
    roundTrip([](const std::string& k) { return PrefsArrayStore::GetStringArray(k); },
              [](const std::string& k, const std::vector<std::string>& a) { return PrefsArrayStore::SetStringArray(k, a); });
    // NaN never equals itself, so floats keep only their count.
    auto floats = PrefsArrayStore::GetFloatArray(kKey);
    if (!floats.empty() && PrefsArrayStore::SetFloatArray(kCopy, floats) && PrefsArrayStore::GetFloatArray(kCopy).size() != floats.size())
        std::abort();
    PrefsArrayStore::GetVector2Array(kKey);
    PrefsArrayStore::GetVector3Array(kKey);
    PrefsArrayStore::GetQuaternionArray(kKey);
    PrefsArrayStore::GetColorArray(kKey);
    PrefsArrayStore::TryGetIntArray(kKey);
    PrefsArrayStore::GetVector3(kKey);
    PrefsArrayStore::GetColor(kKey);
    PrefsArrayStore::ShowArrayType(kKey);
    if (auto bytes = engine::Base64::decode(stored)) {
        if (engine::Base64::encode(*bytes) != stored) std::abort();
    }
    return 0;
}
