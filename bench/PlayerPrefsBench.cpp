// setInt then save on a store file on the local disk: the game does this after nearly every change. Also
// the start-up open and the checkpoint.
// Reports the median and 99th percentile of single calls as counters (us), beside the mean time. The save's
// floor is the same save in raw SQLite, opened as the store opens it: one key upserted between BEGIN and COMMIT.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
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

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string what = error ? error : "sqlite";
        sqlite3_free(error);
        throw std::runtime_error(what);
    }
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return s;
}

void run(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error("sqlite step failed");
}

// range(0): 1 synchronous=FULL, 0 NORMAL.
void sqliteUpsertCommit(benchmark::State& state) {
    engine::testing::TempFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / "floor.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    exec(db, "PRAGMA locking_mode = EXCLUSIVE");
    exec(db, "PRAGMA journal_mode = WAL");
    exec(db, state.range(0) == 1 ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
    sqlite3_stmt* begin = prepare(db, "BEGIN");
    sqlite3_stmt* commit = prepare(db, "COMMIT");
    sqlite3_stmt* upsert = prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    static const char kKey[] = "counter";
    bench::measureSingleCalls(state, [&](int value) {
        run(begin);
        sqlite3_bind_text(upsert, 1, kKey, sizeof kKey - 1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, value);
        run(upsert);
        run(commit);
    });
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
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
BENCHMARK(setIntThenSave)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(setIntThenSaveWithDeviceFlush)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(sqliteUpsertCommit)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(sqliteUpsertCommit)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
