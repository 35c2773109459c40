#pragma once
// An object template loaded for one of its root's components: instantiating it builds a fresh copy and hands
// back that component (absent when the copy's root has none). An empty template stands for a missing resource.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Template.h"

namespace game {

template <class T>
class ComponentTemplate {
public:
    ComponentTemplate() = default;
    explicit ComponentTemplate(std::shared_ptr<engine::Template> source) : source_(std::move(source)) {}

    explicit operator bool() const { return source_ != nullptr; }
    const std::shared_ptr<engine::Template>& source() const { return source_; }

    // Runs on every copy right after it is built, before it is handed out.
    void setPrepare(std::function<void(T*)> prepare) { prepare_ = std::move(prepare); }

    T* instantiate(engine::Transform* parent = nullptr) const {
        if (!source_) return nullptr;
        engine::GameObject* copy = engine::Object::instantiate(source_->build, parent);
        T* component = copy->getComponent<T>();
        if (component && prepare_) prepare_(component);
        return component;
    }

private:
    std::shared_ptr<engine::Template> source_;
    std::function<void(T*)> prepare_;
};

}  // namespace game
