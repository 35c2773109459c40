#pragma once
// The player's options, the installation's random id, the session count and the tutorial flag, loaded by
// init at start-up; every setter stores and saves at once. Keys: SaveKeys::kSoundFx ... kTutorialPresented.
namespace game {

class GameSettings {
public:
    // Loads the options (volumes 1, vibration and notifications on by default), draws the uuid
    // (100000-9999999) when none is stored, and counts this session.
    static void init();

    static float soundFx() { return state().soundFx; }
    static float music() { return state().music; }
    static bool isVibrationEnabled() { return state().vibration; }
    static bool isNotificationsEnabled() { return state().notifications; }
    static int uuid() { return state().uuid; }
    static int sessionCount() { return state().sessionCount; }

    // Volumes are kept within 0..1. The volume event is raised only when the value changed.
    static void setSoundFxVolume(float value);
    static void setMusicVolume(float value);
    static void setVibration(bool isEnabled);
    static void setNotification(bool isEnabled);
    static bool hasPresentedTutorial();
    static void setPresentedTutorial();

private:
    // Held by the running engine's world, so a fresh engine starts from these values.
    struct State {
        float soundFx = 1;
        float music = 1;
        bool vibration = true;
        bool notifications = true;
        int uuid = 0;
        int sessionCount = 0;
    };
    static State& state();
};

}  // namespace game
