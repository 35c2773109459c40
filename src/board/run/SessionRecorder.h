#pragma once
// What this run of the application remembers in memory only: how the last game ended, counters and values
// the game-play scene hands to the lobby, and a saved time scale. Lives on a persistent object; the first
// recorder created is the instance.
#include "src/core/events/GameResult.h"
#include "src/data/stages/PlayMode.h"
#include "engine/core/Behaviour.h"

namespace game {

class SessionRecorder : public engine::Behaviour {
public:
    static SessionRecorder* instance();

    void awake() override;

    void onCompletedGame() { ++completedGameCount_; }
    void onGoHomeScreen() { ++goHomeScreenCount_; }
    void setLastPlayLevel(int level) { lastPlayLevel_ = level; }
    void setLastSelectedPlayMode(PlayMode mode) { lastSelectedPlayMode_ = mode; }
    void setPreserveSilentKey(int value) { preserveSilentKey_ = value; }
    void setPreserveGold(int value) { preserveGold_ = value; }
    // Kept until the next result is stored: every later lobby opening reads the same value.
    void setLastGameResult(GameResult gameResult) { lastGameResult_ = gameResult; }

    // Remembers the current time scale, then sets the new one.
    void saveTimeScaleNSetNewOne(float newTimeScale);
    // Sets the remembered time scale back; with nothing remembered, the normal scale 1.
    void restoreSavedTimeScale();

    int completedGameCount() const { return completedGameCount_; }
    int goHomeScreenCount() const { return goHomeScreenCount_; }
    float startTimeEnterMode() const { return startTimeEnterMode_; }
    int lastPlayLevel() const { return lastPlayLevel_; }
    PlayMode lastSelectedPlayMode() const { return lastSelectedPlayMode_; }
    int preserveSilentKey() const { return preserveSilentKey_; }
    int preserveGold() const { return preserveGold_; }
    GameResult lastGameResult() const { return lastGameResult_; }

private:
    int completedGameCount_ = 0;
    int goHomeScreenCount_ = 0;
    float startTimeEnterMode_ = 0;
    int lastPlayLevel_ = 0;
    PlayMode lastSelectedPlayMode_ = PlayMode::None;
    int preserveSilentKey_ = 0;
    int preserveGold_ = 0;
    GameResult lastGameResult_ = GameResult::None;
    float savedTimeScale_ = 1;
};

}  // namespace game
