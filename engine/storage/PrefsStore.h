#pragma once
// The preference store behind PlayerPrefs: every value lives in memory, and save() writes the changes
// since the last save to an SQLite file in one transaction.
//
// On disk: one table `prefs (key TEXT PRIMARY KEY, type INTEGER, value)`, type 0 int (value the int),
// 1 float (value the float's 32-bit pattern, so every float, NaN included, comes back bit for bit),
// 2 string (value the text). The file runs in WAL mode, and a crash at any moment leaves the last saved
// state whole. With Sync::Normal (the default) a save that returned survives the process dying at any
// moment; a power cut or a system crash may take back the saves since the last checkpoint, never tearing
// one, and the engine checkpoints at every pause, scene change and kCheckpointSeconds after a save.
// Sync::Full also flushes every save to the device before it returns, which survives a power cut but
// costs the device's flush on every save (well over 100 us on a common disk), and the game saves after
// nearly every change. The connection holds the file exclusively: a second process (or a second store in
// this one) opening it gets a StoreError.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/storage/SaveJournal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreError;

class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;
    enum class Sync { Full, Normal };

    // Opens the store file, creating it and its parent folders when missing. Throws StoreError, naming
    // the file, when the file cannot be opened or created, is not an intact preference store (corrupt by
    // SQLite's full check, some other database, a bad stored value, empty, a header marking it read-only),
    // has a damaged journal (see WriteAheadLog.h) or a journal without it, is read-only, or is in use.
    // A rejected file and its journal are left as they were.
    static std::unique_ptr<PrefsStore> openFile(const std::string& filePath, Sync sync = Sync::Normal);
    // The store as openFile would find it, its journal's commits included, read without writing, making or
    // locking any file (a store on a full or read-only disk). Throws StoreError as openFile does, and when
    // the file does not exist. Its saves always fail.
    static std::unique_ptr<PrefsStore> readFile(const std::string& filePath);
    // A store that keeps nothing after it closes (tests).
    static std::unique_ptr<PrefsStore> openInMemory();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    // Closes the file; writes not saved are dropped.
    ~PrefsStore();

    // The current value under key, or nullptr. Never touches the file.
    const Value* find(const std::string& key) const;
    // Every current value by key (tools that look over a whole store).
    const std::unordered_map<std::string, Value>& values() const { return mValues; }
    void set(const std::string& key, Value value);
    void erase(const std::string& key);
    void clear();

    // Commits every change since the last save in one transaction, durable when it returns. Throws
    // StoreError when the file refuses it; the changes then stay pending for the next save and what was
    // saved before is kept.
    // The first failure of a run of failed saves is logged as an error and told to the listener; the
    // next one is told only after a save has succeeded again.
    void save();
    std::size_t unsavedChanges() const { return mDirty.size() + (mCleared ? 1 : 0); }
    // Whether the last save was refused.
    bool saveFailing() const { return saveFailing_; }
    using SaveFailureListener = std::function<void(const StoreError&)>;
    void setSaveFailureListener(SaveFailureListener listener) { onSaveFailure_ = std::move(listener); }

    // While held (holds nest), save() returns at once and keeps the changes for the save after the last
    // release: what is written in between lands in one commit. A release without a hold does nothing.
    void holdSaves() { ++holds_; }
    void releaseSaves() { holds_ -= holds_ > 0 ? 1 : 0; }
    bool savesHeld() const { return holds_ > 0; }

    // Copies what was committed since the last checkpoint from the write-ahead log into the store file and
    // empties the log, flushing both, so that a power cut takes none of it. A refused checkpoint is logged
    // and loses nothing: the commits stay in the log for the next one.
    void checkpoint();
    // Checkpoints once the oldest commit not yet checkpointed is kCheckpointSeconds old.
    void checkpointIfDue();
    static constexpr double kCheckpointSeconds = 2.0;

    // Every later commit is written to the journal (see SaveJournal.h); null stops it.
    void setJournal(std::unique_ptr<SaveJournal> journal);

    // The absolute file path, or ":memory:".
    const std::string& path() const { return mPath; }

private:
    struct StatementCloser {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

    PrefsStore(sqlite3* db, std::string path);
    StoreError failure(const std::string& what) const;
    void exec(const char* sql, const char* what);
    void step(sqlite3_stmt* statement, const char* what);
    Statement prepare(const char* sql);
    void checkIntact();
    void configureFile(Sync sync);
    void prepareStatements();
    void loadValues();
    void writeChanges();
    void commitChanges();
    bool holdsSaved(const std::string& key, const Value& value) const;
    void reportFailure(const StoreError& error);
    SaveJournal::Changes journalChanges() const;

    sqlite3* mDb;
    std::string mPath;
    std::unordered_map<std::string, Value> mValues;
    std::unordered_set<std::string> mDirty;  // keys set or erased since the last save
    bool mCleared = false;                    // clear() since the last save
    Statement mBegin, mCommit, mRollback, mUpsert, mDelete, mDeleteAll;
    bool saveFailing_ = false;
    SaveFailureListener onSaveFailure_;
    int holds_ = 0;
    std::unique_ptr<SaveJournal> journal_;
    bool readOnly_ = false;
    std::optional<std::chrono::steady_clock::time_point> uncheckpointedSince_;
    bool checkpointFailing_ = false;
};

}  // namespace engine
