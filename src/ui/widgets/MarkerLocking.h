#pragma once
// The lock of a row, with an optional text that says what unlocks it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/MarkerInterfaces.h"

namespace game {

class MarkerLocking : public engine::Behaviour, public IMarkerLocking {
public:
    engine::Text* textLockedContent = nullptr;

    // An empty content keeps the label's text.
    void initLockedContent(const std::string& lockedContent) override {
        if (textLockedContent && !lockedContent.empty()) textLockedContent->setText(lockedContent);
    }
};

}  // namespace game
