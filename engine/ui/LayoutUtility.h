#pragma once
// An object's layout sizes as its layout elements report them: per property, the element with the highest
// priority that has an opinion (ties: the larger value); 0 when none has. Preferred is at least min.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRoleCache.h"

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float getMinSize(const RectTransform* rect, int axis);
    static float getPreferredSize(const RectTransform* rect, int axis);
    static Vector2 getPreferredSizes(const RectTransform* rect);  // both axes, as getPreferredSize gives them
    static float getFlexibleSize(const RectTransform* rect, int axis);
    static bool ignoresLayout(const RectTransform* rect);

    // Calls f on every enabled component of go that implements T, in component order.
    template <class T, class F>
    static void forEach(const GameObject* go, F&& f) {
        constexpr int role = LayoutRoleCache::roleOf<T>();
        if constexpr (role >= 0) {
            if (const LayoutRoleCache::Roles* roles = LayoutRoleCache::of(go)) {
                // By index: a hook may look the object up again.
                const auto& list = roles->byRole[role];
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const LayoutRoleCache::Entry e = list[i];
                    if (e.component->isDestroyed() || (e.behaviour && !e.behaviour->isActiveAndEnabled())) continue;
                    f(*static_cast<T*>(e.role));
                }
                return;
            }
        }
        for (const auto& c : go->components()) {
            if (c->isDestroyed()) continue;
            T* t = dynamic_cast<T*>(c.get());
            if (!t) continue;
            if (auto* b = c->asBehaviour(); b && !b->isActiveAndEnabled()) continue;
            f(*t);
        }
    }
};

}  // namespace engine
