#pragma once
// The lobby's world page: the stage card and the play button do the work, the page none of its own.
#include "src/lobby/shell/LobbyPageView.h"

namespace game {

class PageWorld : public LobbyPageView {
public:
    void onClickButtonEnter() {}
};

}  // namespace game
