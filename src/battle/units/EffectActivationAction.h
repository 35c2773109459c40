#pragma once
// What a timed effect tells its activation callback.
namespace game {

enum class EffectActivationAction : int {
    Activate = 0,
    Deactivate = 1,
    UpdateValue = 2,
};

}  // namespace game
