#pragma once
// The run's currency counters as a test builds them: a value text and, where reward flights must land, an
// icon point and a pool of flying icons; switched on only once wired, so the counter wakes complete.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/ui/widgets/ItemCurveTransition.h"

namespace game::testing {

template <class Counter>
Counter* runCounter(const std::string& name, engine::Transform* parent, bool withIcons) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->setActive(false);
    auto* c = go->addComponent<Counter>();
    c->textValue = engine::GameObject::createUi("Text", go->transform())->addComponent<engine::Text>();
    if (withIcons) {
        c->iconPoint = engine::GameObject::createUi("Point", go->transform())->transform();
        auto* pool = engine::GameObject::createUi("Pool", go->transform())->addComponent<ObjectPooler>();
        pool->objectTemplate = [] {
            engine::GameObject* icon = engine::GameObject::createUi("Icon");
            engine::GameObject* jump = engine::GameObject::createUi("Jump", icon->transform());
            engine::GameObject::createUi("Picture", jump->transform());
            icon->addComponent<ItemCurveTransition>()->reset();
            return icon;
        };
        c->poolerIct = pool;
    }
    go->setActive(true);
    return c;
}

}  // namespace game::testing
