// The data modules' two hot calls: one resource update that saves the store, and one timed-limit query
// (which reads the store and the clock each time). Each on an in-memory store and on a store file on
// the local disk, as the game opens it, and once more with a device flush per save (Sync::Full), which
// then dominates the update.
// Reports the median and 99th percentile of single calls as counters (us).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/SingleCallTimes.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/Clock.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace {

using engine::PlayerPrefs;
using game::TimedRewardId;
using game::TimedRewardLimits;

enum class StoreKind { Memory, File, FileWithDeviceFlush };

// Opens the store with a realistic number of other keys, as a player's save has.
class OpenStore {
public:
    explicit OpenStore(StoreKind kind) {
        engine::Debug::setEnabled(false);
        if (kind == StoreKind::Memory)
            PlayerPrefs::openInMemory();
        else
            PlayerPrefs::open((mFolder / "prefs.db").string(), kind == StoreKind::File ? engine::PrefsStore::Sync::Normal
                                                                                       : engine::PrefsStore::Sync::Full);
        for (int i = 0; i < 2000; ++i) PlayerPrefs::setInt("LevelHelper_HeroHelper#" + std::to_string(i), i % 7);
        PlayerPrefs::save();
        engine::Clock::setNow(engine::DateTime(2026, 6, 1, 10));
        TimedRewardLimits::lateInit();
        TimedRewardLimits::countToNextReward(TimedRewardId::Stamina, 0);
        TimedRewardLimits::countToNextReward(TimedRewardId::Gold1, 1);
        game::GoldResource::instance().init();
    }
    ~OpenStore() {
        PlayerPrefs::close();
        engine::Clock::useSystemClock();
    }

private:
    engine::testing::TempFolder mFolder;
};

void resourceUpdateWithSave(benchmark::State& state) {
    OpenStore store(static_cast<StoreKind>(state.range(0)));
    bench::measureSingleCalls(state, [](int) { game::GoldResource::update(1, true, false); });
}

void timedIntervalQuery(benchmark::State& state) {
    OpenStore store(static_cast<StoreKind>(state.range(0)));
    bench::measureSingleCalls(
        state, [](int) { benchmark::DoNotOptimize(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Stamina, true)); });
}

void timedDailyQuery(benchmark::State& state) {
    OpenStore store(static_cast<StoreKind>(state.range(0)));
    bench::measureSingleCalls(
        state, [](int) { benchmark::DoNotOptimize(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Gold1, true)); });
}

}  // namespace

// Arg: 0 in-memory store, 1 store file as the game opens it, 2 store file with a device flush per save.
BENCHMARK(resourceUpdateWithSave)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(timedIntervalQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(timedDailyQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

BENCHMARK_MAIN();
