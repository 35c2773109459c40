/*
 * Keeps the builders in one sorted map owned by the current engine; adding and finding both
 * normalise the path first, so differently spelled paths meet at one key.
 */
#include "engine/resources/Template.h"

#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
struct TemplateRegistry : EngineSystem {
    // Node-based, so a pointer handed out by find survives later registrations.
    std::map<std::string, Template, std::less<>> templates;
};
// Asks for the current engine on each call, so no reference to one engine's map is kept for the
// next.
std::map<std::string, Template, std::less<>>& registry() { return Engine::current().system<TemplateRegistry>().templates; }
}  // namespace

void Templates::add(std::string_view path, std::function<GameObject*()> build) {
    auto normal = Resources::normalize(path);
    if (!normal || normal->empty()) throw std::invalid_argument("Templates::add: invalid template path \"" + std::string(path) + "\"");
    if (!build) throw std::invalid_argument("Templates::add: template \"" + *normal + "\" has no builder");
    // Reached only after both checks, so a rejected call leaves no half-filled entry.
    // Re-registering assigns into the existing node, so pointers from find then see the new
    // builder.
    auto& entry = registry()[*normal];
    entry.path = *normal;
    entry.build = std::move(build);
}

const Template* Templates::find(std::string_view path) {
    auto normal = Resources::normalize(path);
    if (!normal) return nullptr;
    auto it = registry().find(*normal);
    return it == registry().end() ? nullptr : &it->second;
}

std::size_t Templates::count() { return registry().size(); }

std::vector<std::string> Templates::paths() {
    std::vector<std::string> out;
    // The map's key order makes the list sorted, whatever the order of registration.
    for (const auto& [path, t] : registry()) out.push_back(path);
    return out;
}

void Templates::clear() { registry().clear(); }

}  // namespace engine
