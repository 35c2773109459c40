#include "src/data/design/VibrationHelper.h"

#include "engine/platform/Haptics.h"

namespace game {

// The game's own switch: the engine's haptics switch is the device's, shared by every world of the process.
void VibrationHelper::setHapticEnabled(bool isEnabled) { state().enabled = isEnabled; }

void VibrationHelper::vibrateLight() {
    if (isHapticEnabled()) engine::Haptics::impact(engine::HapticImpact::Light);
}

void VibrationHelper::vibrateMedium() {
    if (isHapticEnabled()) engine::Haptics::impact(engine::HapticImpact::Medium);
}

void VibrationHelper::vibrateHeavy() {
    if (isHapticEnabled()) engine::Haptics::impact(engine::HapticImpact::Heavy);
}

void VibrationHelper::vibrateContinousHeavy(float duration) {
    if (isHapticEnabled()) engine::Haptics::continuous(kContinuousIntensity, kContinuousSharpness, duration);
}

}  // namespace game
