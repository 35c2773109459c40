#pragma once
// The base of every popup. It has no creation step of its own, so deriving popups (PopupSingleton) extend
// nothing of it when they register themselves.
#include "engine/core/Behaviour.h"

namespace game {

class Popup : public engine::Behaviour {};

}  // namespace game
