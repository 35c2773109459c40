#pragma once
// Keeps at most one of its toggles on. Its toggles are walked under the rule of ListenerList, so a
// listener that switches a toggle off or moves it to another group is safe.
#include <vector>

#include "engine/anim/BehaviourList.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UiBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

    // Called by toggles.
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    void notifyToggleOn(Toggle* t, bool notify);

private:
    bool allowSwitchOff_ = false;
    // Reading is const for callers; a walk only marks and compacts.
    mutable BehaviourList<Toggle> toggles_;
};

}  // namespace engine
