/*
 * Keeps one pool per marker name and remembers names without a template as null pools, so each
 * name is looked up in the resources only once.
 */
#include "src/board/run/MetaSkillVisualEffectPooler.h"

#include "engine/resources/Template.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

engine::GameObject* MetaSkillVisualEffectPooler::pull(std::string_view name) {
    for (auto& [poolName, pool] : pools_)
        if (poolName == name) return pool ? pool->pullObject(true) : nullptr;
    auto tpl = ResourcePaths::getTemplateSkillVisualEffect(name);
    if (!tpl) {
        // Remembered as missing, so a unit asks the resources once per name.
        pools_.emplace_back(std::string(name), nullptr);
        return nullptr;
    }
    engine::GameObject* host = engine::GameObject::create(std::string(name), transform());
    // The host stays inactive until the pool has its template, so activation finds a pool that is
    // ready to build markers.
    host->setActive(false);
    auto* pool = host->addComponent<ObjectPoolerInactive>();
    pool->objectTemplate = tpl->build;
    host->setActive(true);
    pools_.emplace_back(std::string(name), pool);
    return pool->pullObject(true);
}

}  // namespace game
