#pragma once
// A lobby page whose panels bring all of its behaviour.
#include "src/lobby/shell/LobbyPageView.h"

namespace game {

class PageRelic : public LobbyPageView {};

}  // namespace game
