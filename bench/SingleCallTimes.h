#pragma once
// Times each call of a benchmark loop on its own and reports the median and 99th percentile as counters (us):
// for calls whose cost is dominated by rare slow ones (device flushes), where the mean says little.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

inline double percentile(std::vector<double>& samples, double p) {
    const auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

// `call` gets the 1-based number of the iteration.
template <typename Call>
void measureSingleCalls(benchmark::State& state, Call call) {
    std::vector<double> micros;
    int iteration = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call(++iteration);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}

}  // namespace bench
