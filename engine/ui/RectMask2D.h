#pragma once
// Clips what lies under its object to its rectangle, both when drawn and when hit by the pointer.
// A scroll view's viewport carries one.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask2D : public UiBehaviour {
public:
    RectMask2D() : UiBehaviour(kMask) {}
};

}  // namespace engine
