#pragma once
// The run scene's pools keyed by template: the first pull of a template makes its inactive-reuse pool, and
// every later pull of it reuses that pool, so repeated board effects make no new objects once warm.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaPooler : public SingletonBehaviour<MetaPooler> {
public:
    // Set by the scene.
    std::shared_ptr<engine::Template> fxTileBrokend;

    // Shown at pos under parent (under the template's pool when parent is absent); nullptr for no template.
    engine::GameObject* pull(const std::shared_ptr<engine::Template>& tpl, engine::Vector3 pos,
                             engine::Transform* parent = nullptr);
    // An object this pooler handed out goes back to its pool, deactivated; anything else is destroyed.
    void push(engine::GameObject* obj);

    // The pool made for a template, or nullptr before its first pull.
    ObjectPooler* poolerOf(const engine::Template& tpl) const;

private:
    ObjectPooler* getPooler(const std::shared_ptr<engine::Template>& tpl, engine::Transform* creationParent);

    // Searched in order: a template is known by its path.
    std::vector<std::pair<std::string, engine::Ref<ObjectPooler>>> poolerByTemplate_;
    struct HandedOut {
        int instanceId = 0;
        engine::Ref<engine::GameObject> object;
        engine::Ref<ObjectPooler> pool;
    };
    // Entries whose object or pool is gone are dropped at the next pull.
    std::vector<HandedOut> poolerByInstance_;
};

}  // namespace game
