// Start-up: the game started headless to its first frame and gone again, each run a fresh process with the
// same data folder (the first run, untimed, makes its store). The floor is the smallest SDL program, built
// here with the same compiler and flags and linked to SDL and its text library as the game is.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/testing/TempFolder.h"

extern char** environ;

namespace {

// Runs the program to its end with its output thrown away; false when it could not start or failed.
bool runOnce(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& command) {
    if (!runOnce(command)) {
        state.SkipWithError(("cannot run " + command.front()).c_str());
        return;
    }
    for (auto _ : state)
        if (!runOnce(command)) {
            state.SkipWithError(("a run of " + command.front() + " failed").c_str());
            return;
        }
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    engine::testing::TempFolder folder;
    timeRuns(state, {ROLLBOUND_EXECUTABLE, "--headless", "--frames", "1", "--data-dir", folder.path().string()});
}
BENCHMARK(BM_StartUpToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartUpFloor(benchmark::State& state) { timeRuns(state, {SDL_MIN_EXECUTABLE}); }
BENCHMARK(BM_StartUpFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
