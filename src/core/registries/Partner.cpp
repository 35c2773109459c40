/*
 * Logs a missing partner as an error, at most once per feature and partner pair while an engine
 * runs. The pairs already told live in GameServices, so a fresh engine reports them again.
 */
#include "src/core/registries/Partner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "src/core/services/GameServices.h"

namespace game {

namespace {

// The features already told in this world, with their partner.
struct MissingPartners {
    std::set<std::pair<std::string, std::string>> told;
};

std::string nameOf(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free as the deleter; if it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.rfind("game::", 0) == 0) text.erase(0, 6);
    return text;
}

}  // namespace

void reportMissingPartner(std::string_view feature, std::type_index partnerType) {
    std::string partnerName = nameOf(partnerType);
    // Without an engine there is no world to remember the pair, so every call logs.
    if (engine::Engine::exists()) {
        auto& told = GameServices::current().get<MissingPartners>().told;
        if (!told.emplace(std::string(feature), partnerName).second) return;
    }
    engine::Debug::logError(std::string(feature) + " needs its " + partnerName + ", and the scene has none");
}

}  // namespace game
