#pragma once
// The interface of the marker widgets (icon, level, lock and alarm markers). Scene objects are searched
// for it by interface; its chained marker operations come with the marker widgets themselves.
namespace game {

class IMarkerManager {
public:
    virtual ~IMarkerManager() = default;
};

}  // namespace game
