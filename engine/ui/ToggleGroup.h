#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "engine/core/Ref.h"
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
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
