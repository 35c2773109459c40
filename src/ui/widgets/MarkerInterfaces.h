#pragma once
// The contracts of the marker kinds, which the marker manager looks for on its own object.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/ui/widgets/MarkerTextType.h"

namespace game {

class IMarkerAlarm {
public:
    virtual ~IMarkerAlarm() = default;
    virtual void setAlarm(bool hasAlarm) = 0;
};

class IMarkerIcon {
public:
    virtual ~IMarkerIcon() = default;
    virtual void setIcon(std::shared_ptr<engine::Sprite> icon) = 0;
};

class IMarkerLevel {
public:
    virtual ~IMarkerLevel() = default;
    virtual void initFormat(MarkerTextType type, const std::string& format) = 0;
    virtual void setLevel(int level, MarkerTextType type) = 0;
};

class IMarkerLocking {
public:
    virtual ~IMarkerLocking() = default;
    virtual void initLockedContent(const std::string& lockedContent) = 0;
    virtual void setLocked(bool isLocked) = 0;
};

}  // namespace game
