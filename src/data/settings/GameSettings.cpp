/*
 * Loads the player's options into one shared State at start-up and writes each change straight
 * back to the preferences. init must run before the getters mean anything, and it also settles the
 * installation's uuid and counts the session. Both volumes pass through the same clamp on loading
 * and on setting, and their events go out after the field and the store hold the new value. The
 * tutorial flag has no field and is read from the store on demand.
 */
#include "src/data/settings/GameSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/GameServices.h"
#include "src/data/DataEvents.h"
#include "src/data/design/VibrationHelper.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {
namespace {

using engine::PlayerPrefs;

std::string key(std::string_view k) { return std::string(k); }

float clampVolume(float value) {
    // NaN fails both comparisons below and would pass through unchanged; infinities of either sign
    // also become 1.
    if (!std::isfinite(value)) return 1;
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

// A stored volume that is not a number or lies outside 0..1 is damage: read it as the nearest volume.
float loadVolume(std::string_view k) {
    const float stored = PlayerPrefs::getFloat(key(k), 1);
    const float volume = clampVolume(stored);
    // NaN differs from every number, so a stored NaN is reported here too. The repaired value is
    // not written back.
    if (volume != stored) engine::Debug::logError(key(k) + " holds " + std::to_string(stored) + ", not a volume; read as " + std::to_string(volume));
    return volume;
}

bool storeVolume(std::string_view k, float& field, float value) {
    value = clampVolume(value);
    // Compared after clamping and before the field is overwritten: setting 1.4 over a volume of 1
    // counts as no change, though it is still stored.
    const bool changed = value != field;
    field = value;
    PlayerPrefs::setFloat(key(k), value);
    PrefsArrayStore::Save();
    return changed;
}

}  // namespace

GameSettings::State& GameSettings::state() { return GameServices::current().get<State>(); }

void GameSettings::init() {
    State& st = state();
    st.soundFx = loadVolume(SaveKeys::kSoundFx);
    st.music = loadVolume(SaveKeys::kMusic);
    st.vibration = PlayerPrefs::getInt(key(SaveKeys::kVibration), 1) > 0;
    st.notifications = PlayerPrefs::getInt(key(SaveKeys::kNotifications), 1) > 0;
    // The haptics keep their own switch, so the loaded option has to be handed over here as well
    // as in setVibration.
    VibrationHelper::setHapticEnabled(st.vibration);
    st.uuid = PlayerPrefs::getInt(key(SaveKeys::kUuid), 0);
    // 0 stands for "no id yet"; the draw starts at 100000 and so cannot produce it.
    if (st.uuid == 0) {
        st.uuid = engine::Random::range(100000, 10000000);
        PlayerPrefs::setInt(key(SaveKeys::kUuid), st.uuid);
    }
    // Every call counts one more session, so init belongs once in a start-up. The sum stops at the
    // int limit.
    st.sessionCount = addClamped(PlayerPrefs::getInt(key(SaveKeys::kSessionCount), 0), 1);
    PlayerPrefs::setInt(key(SaveKeys::kSessionCount), st.sessionCount);
    PrefsArrayStore::Save();
}

void GameSettings::setSoundFxVolume(float value) {
    State& st = state();
    if (storeVolume(SaveKeys::kSoundFx, st.soundFx, value)) DataEvents::raiseUpdateSoundFxVolume();
}

void GameSettings::setMusicVolume(float value) {
    State& st = state();
    if (storeVolume(SaveKeys::kMusic, st.music, value)) DataEvents::raiseUpdateMusicVolume();
}

void GameSettings::setVibration(bool isEnabled) {
    state().vibration = isEnabled;
    VibrationHelper::setHapticEnabled(isEnabled);
    PlayerPrefs::setInt(key(SaveKeys::kVibration), isEnabled ? 1 : 0);
    PrefsArrayStore::Save();
}

void GameSettings::setNotification(bool isEnabled) {
    state().notifications = isEnabled;
    PlayerPrefs::setInt(key(SaveKeys::kNotifications), isEnabled ? 1 : 0);
    PrefsArrayStore::Save();
}

bool GameSettings::hasPresentedTutorial() { return PrefsArrayStore::GetBool(key(SaveKeys::kTutorialPresented)); }

void GameSettings::setPresentedTutorial() {
    PrefsArrayStore::SetBool(key(SaveKeys::kTutorialPresented), true);
    PrefsArrayStore::Save();
}

}  // namespace game
