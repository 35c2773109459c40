#pragma once
// The active components of type T (T derives InstanceStack<T>) in the order they became active; the newest
// one still active is the instance. Members are weak handles, so a destroyed object is never handed out.
// The list belongs to the running engine's world.
#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/ListUtils.h"

namespace game {

template <class T>
class InstanceStack : public engine::Behaviour {
public:
    // Set by the scene builder; when off, activation lists the object without refreshing it.
    bool updateUiAtStart = true;

    static T* instance() {
        pruneDestroyed();
        return ListUtils::getLast(instances()).get();
    }

    // Refreshes every listed object front to back. Objects that leave the list during the walk (deactivated
    // or destroyed by an earlier refresh) are skipped; objects that join it are not refreshed by this walk.
    static void refreshAll() {
        const std::vector<engine::Ref<T>> walk = instances();
        for (const engine::Ref<T>& ref : walk)
            if (T* member = ref.get(); member && isListed(ref)) member->refresh();
    }

    // Redraws the widget from its data; nothing in the base.
    virtual void refresh() {}

    // Deriving classes that extend these call the base first.
    void onEnable() override {
        engine::Ref<T> self(static_cast<T*>(this));
        if (!isListed(self)) instances().push_back(self);
        if (updateUiAtStart) refresh();
    }
    void onDisable() override {
        if (Members* members = findMembers()) std::erase(members->list, engine::Ref<T>(static_cast<T*>(this)));
    }

    static const std::vector<engine::Ref<T>>& listed() {
        pruneDestroyed();
        return instances();
    }

protected:
    InstanceStack() = default;

private:
    struct Members {
        std::vector<engine::Ref<T>> list;
    };
    static std::vector<engine::Ref<T>>& instances() { return GameServices::current().get<Members>().list; }
    static Members* findMembers() {
        GameServices* services = GameServices::find();
        return services ? services->peek<Members>() : nullptr;
    }
    static bool isListed(const engine::Ref<T>& ref) {
        const auto& list = instances();
        return std::find(list.begin(), list.end(), ref) != list.end();
    }
    static void pruneDestroyed() {
        std::erase_if(instances(), [](const engine::Ref<T>& ref) { return !ref; });
    }
};

}  // namespace game
