// setInt then save on a store file on the local disk: the game does this after nearly every change. Also
// the start-up open and the checkpoint.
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

// A store of that many keys, filled as the game fills its own.
void fillStore(const std::string& file, std::int64_t keys) {
    auto store = engine::PrefsStore::openFile(file);
    for (std::int64_t i = 0; i < keys; ++i) store->set("key" + std::to_string(i), "value of some length " + std::to_string(i));
    store->save();
}

// The whole start-up open of a closed store: the files' own checks, SQLite's full integrity check, reading
// every value, taking the write lock.
void openStore(benchmark::State& state) {
    engine::testing::TempFolder folder;
    const std::string file = (folder / "prefs.db").string();
    fillStore(file, state.range(0));
    bench::measureSingleCalls(state, [&](int) { benchmark::DoNotOptimize(engine::PrefsStore::openFile(file)); });
}

// One save followed by a checkpoint, which flushes the journal and the store file to the device: what the
// engine adds at a pause, a scene change or two seconds after a save.
void saveThenCheckpoint(benchmark::State& state) {
    engine::testing::TempFolder folder;
    auto store = engine::PrefsStore::openFile((folder / "prefs.db").string());
    for (int i = 0; i < 150; ++i) store->set("key" + std::to_string(i), "value of some length");
    store->save();
    bench::measureSingleCalls(state, [&](int value) {
        store->set("counter", value);
        store->save();
        store->checkpoint();
    });
}

}  // namespace

// Arg: how many keys the store holds (the game's hold about 150).
BENCHMARK(openStore)->Arg(150)->Arg(3000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(saveThenCheckpoint)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Arg: how many other keys the store holds (a save writes only the changed one).
BENCHMARK(setIntThenSave)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(setIntThenSaveWithDeviceFlush)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
