#pragma once
// The base of the UI components. The canvas walk asks each component what part it plays through one
// flag word, and tells UI components from others by a flag each component carries, not by a type test.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UiBehaviour : public Behaviour {
public:
    enum Part : std::uint8_t { kCanvas = 1, kCanvasGroup = 2, kMask = 4, kGraphic = 8 };
    std::uint8_t uiParts() const { return parts_; }
    RectTransform* rectTransform() const;

    // The UI component c is, or nullptr.
    static UiBehaviour* asUiBehaviour(Component* c) { return c && c->isUi_ ? static_cast<UiBehaviour*>(c) : nullptr; }

protected:
    explicit UiBehaviour(std::uint8_t parts = 0) : parts_(parts) { isUi_ = true; }

private:
    std::uint8_t parts_;
};

}  // namespace engine
