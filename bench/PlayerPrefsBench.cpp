// setInt then save on a store file on the local disk: the game does this after nearly every change.
// Reports the median and 99th percentile of single calls as counters (us), beside the mean time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/SingleCallTimes.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"

namespace {

using engine::PlayerPrefs;

void setIntThenSave(benchmark::State& state) {
    engine::testing::TempFolder folder;
    PlayerPrefs::open((folder / "prefs.db").string());
    const auto otherKeys = state.range(0);
    for (std::int64_t i = 0; i < otherKeys; ++i) PlayerPrefs::setString("key" + std::to_string(i), "value of some length");
    PlayerPrefs::save();

    bench::measureSingleCalls(state, [&](int value) {
        PlayerPrefs::setInt("counter", value);
        PlayerPrefs::save();
    });
    PlayerPrefs::close();
}

// The same on the store object with synchronous=FULL: a device flush per save (see PrefsStore.h).
void setIntThenSaveWithDeviceFlush(benchmark::State& state) {
    engine::testing::TempFolder folder;
    auto store = engine::PrefsStore::openFile((folder / "prefs.db").string(), engine::PrefsStore::Sync::Full);
    bench::measureSingleCalls(state, [&](int value) {
        store->set("counter", value);
        store->save();
    });
}

}  // namespace

// Arg: how many other keys the store holds (a save writes only the changed one).
BENCHMARK(setIntThenSave)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(setIntThenSaveWithDeviceFlush)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
