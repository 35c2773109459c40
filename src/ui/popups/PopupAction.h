#pragma once
// The life-cycle step a popup tells its listeners.
namespace game {

enum class PopupAction : int { None = 0, PreOpen = 1, Opened = 2, PreClose = 3, Closed = 4 };

}  // namespace game
