#pragma once
// Forwards each marker call to the first component of that kind on its own object (children are not
// searched) and skips kinds that are absent, so one filling code serves rows with any marker subset.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/ui/widgets/IMarkerManager.h"
#include "src/ui/widgets/MarkerInterfaces.h"

namespace game {

class MarkerManager : public engine::Behaviour, public IMarkerManager {
public:
    IMarkerManager& setMarkerIcon(std::shared_ptr<engine::Sprite> icon) override {
        if (auto* m = find<IMarkerIcon>()) m->setIcon(std::move(icon));
        return *this;
    }
    IMarkerManager& initMarkerLevel(MarkerTextType type, const std::string& format) override {
        if (auto* m = find<IMarkerLevel>()) m->initFormat(type, format);
        return *this;
    }
    IMarkerManager& setMarkerLevel(int level, MarkerTextType type) override {
        if (auto* m = find<IMarkerLevel>()) m->setLevel(level, type);
        return *this;
    }
    IMarkerManager& setMarkerLocked(bool isLocked) override {
        if (auto* m = find<IMarkerLocking>()) m->setLocked(isLocked);
        return *this;
    }
    IMarkerManager& initLockedContent(const std::string& lockedContent) override {
        if (auto* m = find<IMarkerLocking>()) m->initLockedContent(lockedContent);
        return *this;
    }
    IMarkerManager& setMarkerAlarm(bool hasAlarm) override {
        if (auto* m = find<IMarkerAlarm>()) m->setAlarm(hasAlarm);
        return *this;
    }

private:
    template <class I>
    I* find() const {
        return ComponentExtensions::GetInterface<I>(gameObject());
    }
};

}  // namespace game
