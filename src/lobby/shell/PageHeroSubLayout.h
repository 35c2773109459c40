#pragma once
// A sub page of the lobby's hero page, which its tab shows or hides.
#include "engine/core/Behaviour.h"

namespace game {

class PageHeroSubLayout : public engine::Behaviour {};

}  // namespace game
