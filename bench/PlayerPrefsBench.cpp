// setInt then save on a store file on the local disk: the game does this after nearly every change.
// Reports the median and 99th percentile of single calls as counters (us), beside the mean time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"

namespace {

using engine::PlayerPrefs;

double percentile(std::vector<double>& samples, double p) {
    const auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

template <typename Call>
void measure(benchmark::State& state, Call call) {
    std::vector<double> micros;
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call(++value);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}

void setIntThenSave(benchmark::State& state) {
    engine::testing::TempFolder folder;
    PlayerPrefs::open((folder / "prefs.db").string());
    const auto otherKeys = state.range(0);
    for (std::int64_t i = 0; i < otherKeys; ++i) PlayerPrefs::setString("key" + std::to_string(i), "value of some length");
    PlayerPrefs::save();

    measure(state, [&](int value) {
        PlayerPrefs::setInt("counter", value);
        PlayerPrefs::save();
    });
    PlayerPrefs::close();
}

// The same on the store object with synchronous=NORMAL: no device flush per save (see PrefsStore.h).
void setIntThenSaveWithoutDeviceFlush(benchmark::State& state) {
    engine::testing::TempFolder folder;
    auto store = engine::PrefsStore::openFile((folder / "prefs.db").string(), engine::PrefsStore::Sync::Normal);
    measure(state, [&](int value) {
        store->set("counter", value);
        store->save();
    });
}

}  // namespace

// Arg: how many other keys the store holds (a save writes only the changed one).
BENCHMARK(setIntThenSave)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(setIntThenSaveWithoutDeviceFlush)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
