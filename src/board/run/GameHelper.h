#pragma once
// The run's entry facts: which stage is played next, and what kind of play a stage id is; the game speed
// and the run clock's getters.
#include <utility>

#include "src/board/run/PlayMode.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/RcCallback.h"

namespace game {

class GameHelper {
public:
    GameHelper() = delete;

    static void setStageId(int stageId) { state().stageId = stageId; }
    static int stageId() { return state().stageId; }
    // None for ids <= 0, Stage for 1-999, Dungeon for 1000-9999, MagicTower from 10000.
    static PlayMode getPlayMode(int stageId) {
        if (stageId <= 0) return PlayMode::None;
        if (stageId < 1000) return PlayMode::Stage;
        if (stageId < 10000) return PlayMode::Dungeon;
        return PlayMode::MagicTower;
    }

    // The game speed: units multiply their walking and animation speed by it, in-run durations are divided
    // by it.
    static float timeScale() { return state().timeScale; }
    static float lastTimeScale() { return state().lastTimeScale; }
    static void setTimeScale(float value) {
        state().lastTimeScale = state().timeScale;
        state().timeScale = value;
        EventManager::TriggerEvent(OnTimeScaleChangedEvent{});
    }
    static void setLastTimeScale() { state().timeScale = state().lastTimeScale; }
    // The speed, never below 1.
    static float getTimeScaleMathf() { return state().timeScale < 1 ? 1.0f : state().timeScale; }
    // The run clock's time and last advance; set by the run controller when it starts.
    static const RcGetter<float>& timeGetter() { return state().timeGetter; }
    static const RcGetter<float>& deltaTimeGetter() { return state().deltaTimeGetter; }
    static void setTimeGetter(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter) {
        state().timeGetter = std::move(timeGetter);
        state().deltaTimeGetter = std::move(deltaTimeGetter);
    }
    // Run-clock time plus duration; a negative duration never ends (kNoEndTime).
    static constexpr float kNoEndTime = 10000000.0f;
    static float getEffectEndTime(float duration) {
        return duration >= 0 ? timeGetter()() + duration : kNoEndTime;
    }

private:
    // Held by the running engine's world, so a fresh engine starts from these value.
    struct State {
        int stageId = 0;
        float timeScale = 1;
        // Before any run starts the clock reads 0.
        RcGetter<float> timeGetter = [] { return 0.0f; };
        RcGetter<float> deltaTimeGetter = [] { return 0.0f; };
        float lastTimeScale = 1;
    };
    static State& state() { return GameServices::current().get<State>(); }
};

}  // namespace game
