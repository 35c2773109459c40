#pragma once
// The player's options, the installation's random id, the session count and the tutorial flag, loaded by
// init at start-up; every setter stores and saves at once. Keys: SaveKeys::kSoundFx ... kTutorialPresented.
namespace game {

class GameSettings {
public:
    // Loads the options (volumes 1, vibration and notifications on by default), draws the uuid
    // (100000-9999999) when none is stored, and counts this session.
    static void init();

    static float soundFx() { return sSoundFx; }
    static float music() { return sMusic; }
    static bool isVibrationEnabled() { return sVibration; }
    static bool isNotificationsEnabled() { return sNotifications; }
    static int uuid() { return sUuid; }
    static int sessionCount() { return sSessionCount; }

    // Volumes are kept within 0..1. The volume event is raised only when the value changed.
    static void setSoundFxVolume(float value);
    static void setMusicVolume(float value);
    static void setVibration(bool isEnabled);
    static void setNotification(bool isEnabled);
    static bool hasPresentedTutorial();
    static void setPresentedTutorial();

private:
    static inline float sSoundFx = 1;
    static inline float sMusic = 1;
    static inline bool sVibration = true;
    static inline bool sNotifications = true;
    static inline int sUuid = 0;
    static inline int sSessionCount = 0;
};

}  // namespace game
