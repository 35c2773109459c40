#pragma once
// What the four switches of both settings windows change and how their looks follow: a volume of 0 turns
// to 1 and any other to 0; the two flags flip.
#include "src/data/settings/GameSettings.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class SettingSwitches {
public:
    SettingSwitches() = delete;

    static void toggleMusic() { GameSettings::setMusicVolume(GameSettings::music() == 0 ? 1.0f : 0.0f); }
    static void toggleSound() { GameSettings::setSoundFxVolume(GameSettings::soundFx() == 0 ? 1.0f : 0.0f); }
    static void toggleVibration() { GameSettings::setVibration(!GameSettings::isVibrationEnabled()); }
    static void toggleNotification() { GameSettings::setNotification(!GameSettings::isNotificationsEnabled()); }

    // Each node shows on while its setting is on; absent nodes are skipped.
    static void show(ItemNode* music, ItemNode* sound, ItemNode* vibration, ItemNode* notification) {
        if (music) music->setPositive(GameSettings::music() > 0);
        if (sound) sound->setPositive(GameSettings::soundFx() > 0);
        if (vibration) vibration->setPositive(GameSettings::isVibrationEnabled());
        if (notification) notification->setPositive(GameSettings::isNotificationsEnabled());
    }
};

}  // namespace game
