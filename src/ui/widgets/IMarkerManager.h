#pragma once
// The interface of the marker widgets (icon, level, lock and alarm markers). Scene objects are searched
// for it by interface. Each operation returns the manager so calls chain; the defaults do nothing.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/ui/widgets/MarkerTextType.h"

namespace game {

class IMarkerManager {
public:
    virtual ~IMarkerManager() = default;
    virtual IMarkerManager& setMarkerIcon(std::shared_ptr<engine::Sprite>) { return *this; }
    virtual IMarkerManager& initMarkerLevel(MarkerTextType, const std::string&) { return *this; }
    virtual IMarkerManager& setMarkerLevel(int, MarkerTextType) { return *this; }
    virtual IMarkerManager& setMarkerLocked(bool) { return *this; }
    virtual IMarkerManager& initLockedContent(const std::string&) { return *this; }
    virtual IMarkerManager& setMarkerAlarm(bool) { return *this; }
};

}  // namespace game
