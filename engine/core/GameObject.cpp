/*
 * Builds each object around its transform, always the first component, and hands creation,
 * activation, attaching, renaming and finding to the current Engine, which owns the objects and
 * indexes them by name.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::unique_ptr<Transform>(new RectTransform()) : std::unique_ptr<Transform>(new Transform());
    // Linked by hand, as the transform does not go through attach().
    t->gameObject_ = this;
    t->transform_ = t.get();
    // Taken before the move below leaves t null.
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::create(std::string name, Transform* parent) {
    return Engine::current().createObject(std::move(name), false, parent);
}

GameObject* GameObject::createUi(std::string name, Transform* parent) {
    return Engine::current().createObject(std::move(name), true, parent);
}

// The unchecked cast relies on isRect() being true only for a RectTransform.
RectTransform* GameObject::rectTransform() const {
    return transform_->isRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

void GameObject::setActive(bool active) { Engine::current().setActive(*this, active); }

void GameObject::attach(std::unique_ptr<Component> component) {
    Engine::current().attachComponent(*this, std::move(component));
}

GameObject* GameObject::find(std::string_view name) { return Engine::current().findObject(name); }

// Setting name_ alone would leave the object filed under its old name in objectsByName_.
void GameObject::setName(std::string name) { Engine::current().renameObject(*this, std::move(name)); }

}  // namespace engine
