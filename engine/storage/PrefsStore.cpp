#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/platform/Debug.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/StoreError.h"

namespace engine {
namespace {

// Marks a file as ours in the SQLite header ("RBPF"), so a foreign database is refused, not altered.
constexpr int kApplicationId = 0x52425046;
constexpr int kSchemaVersion = 1;
constexpr int kTypeInt = 0, kTypeFloat = 1, kTypeString = 2;
constexpr const char* kMemoryPath = ":memory:";

std::string inQuotes(const std::string& path) { return "'" + path + "'"; }

// What the player can do about a file that is refused for what it holds.
std::string moveAsideAdvice(const std::string& path) {
    return ". It is left as it is: to start afresh, move it aside (it lives in " +
           inQuotes(std::filesystem::path(path).parent_path().string()) + ")";
}

std::string adviceFor(int rc, const std::string& path) {
    switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return moveAsideAdvice(path);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return ". Quit the other program that has it open, then start again";
        default: return "";
    }
}

// What an SQLite failure means for the person reading the message.
std::string describe(int rc, const char* what) {
    switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return "is corrupt or not a preference store";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "is in use (held open by another process or store)";
        case SQLITE_READONLY:
        case SQLITE_PERM: return "is not writable";
        case SQLITE_FULL: return "cannot be written: the disk is full";
        case SQLITE_CANTOPEN: return "cannot be opened (its folder or the file cannot be reached or written)";
        default: return what;
    }
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The parent folder must exist before SQLite can create the file.
void createParentFolder(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw StoreError("preference store " + inQuotes(file.string()) + " cannot be created: its folder " +
                         inQuotes(file.parent_path().string()) + " cannot be made (" + ec.message() + ")");
}

// SQLite says only "unable to open database file" for these; name what is wrong instead.
void checkPlace(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw StoreError("preference store " + inQuotes(file.string()) +
                         " cannot be opened: a folder stands where the store file should be");
    // The store writes its log and index files beside it, so its folder must be writable too.
    if (access(file.parent_path().c_str(), W_OK | X_OK) != 0)
        throw StoreError("preference store " + inQuotes(file.string()) + " cannot be opened: its folder " +
                         inQuotes(file.parent_path().string()) + " is not writable");
}

sqlite3* openConnection(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw StoreError("preference store " + inQuotes(path) + " " + describe(rc, "cannot be opened") + ": " + message +
                         adviceFor(rc, path));
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

}  // namespace

void PrefsStore::StatementCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<PrefsStore> PrefsStore::openFile(const std::string& filePath, Sync sync) {
    if (filePath.empty()) throw StoreError("preference store path is empty");
    std::error_code ec;
    // An absolute path also keeps SQLite from reading ":memory:" or "file:" names as anything but files.
    const std::filesystem::path file = std::filesystem::absolute(filePath, ec);
    if (ec) throw StoreError("preference store " + inQuotes(filePath) + " cannot be located: " + ec.message());
    createParentFolder(file);
    checkPlace(file);

    std::unique_ptr<PrefsStore> store(new PrefsStore(openConnection(file.string()), file.string()));
    if (sqlite3_db_readonly(store->mDb, "main") == 1)
        throw StoreError("preference store " + inQuotes(store->mPath) + " is not writable (opened read-only)");
    bool isNew = false;
    store->checkIntact(isNew);
    if (!isNew) store->loadValues();
    store->configureFile(sync);
    if (isNew) store->createSchema();
    store->prepareStatements();
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::openInMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore(openConnection(kMemoryPath), kMemoryPath));
    store->createSchema();
    store->prepareStatements();
    return store;
}

PrefsStore::PrefsStore(sqlite3* db, std::string path) : mDb(db), mPath(std::move(path)) {}

PrefsStore::~PrefsStore() {
    journal_.reset();
    for (Statement* s : {&mBegin, &mCommit, &mRollback, &mUpsert, &mDelete, &mDeleteAll}) s->reset();
    if (const int rc = sqlite3_close(mDb); rc != SQLITE_OK)
        Debug::logError("preference store " + inQuotes(mPath) + " did not close cleanly: " + sqlite3_errstr(rc));
}

StoreError PrefsStore::failure(const std::string& what) const {
    const int rc = sqlite3_extended_errcode(mDb);
    return StoreError("preference store " + inQuotes(mPath) + " " + describe(rc, what.c_str()) + ": " +
                      sqlite3_errmsg(mDb) + adviceFor(rc, mPath));
}

void PrefsStore::exec(const char* sql, const char* what) {
    if (sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw failure(what);
}

void PrefsStore::step(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        StoreError error = failure(what);  // before reset, which may replace the connection's error text
        sqlite3_reset(statement);
        throw error;
    }
    sqlite3_reset(statement);
}

PrefsStore::Statement PrefsStore::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(mDb, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw failure("cannot be read");
    return Statement(statement);
}

// Only reads: nothing is written to a file before it has shown to be an intact store of ours (or empty)
// and its values have loaded.
void PrefsStore::checkIntact(bool& isNew) {
    // Held for the whole session, so two processes never keep diverging copies of the same values.
    exec("PRAGMA locking_mode = EXCLUSIVE", "cannot be locked");

    Statement check = prepare("PRAGMA quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW) throw failure("cannot be read");
    if (const std::string verdict = columnText(check.get(), 0); verdict != "ok")
        throw StoreError("preference store " + inQuotes(mPath) + " is corrupt: " + verdict + moveAsideAdvice(mPath));
    check.reset();

    Statement tables = prepare("SELECT count(*) FROM sqlite_schema");
    if (sqlite3_step(tables.get()) != SQLITE_ROW) throw failure("cannot be read");
    const int tableCount = sqlite3_column_int(tables.get(), 0);
    tables.reset();

    Statement id = prepare("PRAGMA application_id");
    if (sqlite3_step(id.get()) != SQLITE_ROW) throw failure("cannot be read");
    const int applicationId = sqlite3_column_int(id.get(), 0);
    id.reset();

    isNew = tableCount == 0 && applicationId == 0;
    if (isNew) return;
    if (applicationId != kApplicationId)
        throw StoreError("preference store " + inQuotes(mPath) + " is another kind of database, not a preference store" +
                         moveAsideAdvice(mPath));

    Statement columns = prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    std::string layout;
    int rc;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) layout += columnText(columns.get(), 0) + ",";
    if (rc != SQLITE_DONE) throw failure("cannot be read");
    if (layout != "key,type,value,")
        throw StoreError("preference store " + inQuotes(mPath) + " has an unexpected layout (prefs columns: " +
                         (layout.empty() ? "none" : layout) + ")" + moveAsideAdvice(mPath));
}

void PrefsStore::configureFile(Sync sync) {
    Statement journal = prepare("PRAGMA journal_mode = WAL");
    if (sqlite3_step(journal.get()) != SQLITE_ROW) throw failure("cannot be opened for writing");
    if (columnText(journal.get(), 0) != "wal")
        throw StoreError("preference store " + inQuotes(mPath) + " cannot use write-ahead logging (journal mode " +
                         columnText(journal.get(), 0) + ")");
    journal.reset();
    // NORMAL leaves the log's flush to checkpoints: a commit survives the process dying, and a power cut
    // can only take whole commits back. FULL flushes at every commit.
    exec(sync == Sync::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL", "cannot be configured");
    // Take the write lock now, so a store in use or unwritable is refused at open, not at the first save.
    exec("BEGIN IMMEDIATE; COMMIT", "cannot be opened for writing");
}

void PrefsStore::createSchema() {
    const std::string sql = "BEGIN IMMEDIATE;"
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                            " WITHOUT ROWID;"
                            "PRAGMA application_id = " +
                            std::to_string(kApplicationId) + ";PRAGMA user_version = " +
                            std::to_string(kSchemaVersion) + ";COMMIT;";
    if (sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(mDb);
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError("preference store " + inQuotes(mPath) + " cannot be created: " + message);
    }
}

void PrefsStore::prepareStatements() {
    mBegin = prepare("BEGIN");
    mCommit = prepare("COMMIT");
    mRollback = prepare("ROLLBACK");
    mUpsert = prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    mDelete = prepare("DELETE FROM prefs WHERE key = ?1");
    mDeleteAll = prepare("DELETE FROM prefs");
}

void PrefsStore::loadValues() {
    Statement rows = prepare("SELECT key, type, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = columnText(rows.get(), 0);
        const int type = sqlite3_column_int(rows.get(), 1);
        const int storage = sqlite3_column_type(rows.get(), 2);
        const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 2);
        const bool keyIsText = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT;
        if (keyIsText && type == kTypeInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            mValues.emplace(std::move(key), static_cast<int>(number));
        } else if (keyIsText && type == kTypeFloat && storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            mValues.emplace(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        } else if (keyIsText && type == kTypeString && storage == SQLITE_TEXT) {
            mValues.emplace(std::move(key), columnText(rows.get(), 2));
        } else {
            throw StoreError("preference store " + inQuotes(mPath) + " holds an unreadable value under key " +
                             inQuotes(key) + " (type " + std::to_string(type) + ")" + moveAsideAdvice(mPath));
        }
    }
    if (rc != SQLITE_DONE) throw failure("cannot be read");
}

const PrefsStore::Value* PrefsStore::find(const std::string& key) const {
    const auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &it->second;
}

void PrefsStore::set(const std::string& key, Value value) {
    mValues.insert_or_assign(key, std::move(value));
    mDirty.insert(key);
}

void PrefsStore::erase(const std::string& key) {
    if (mValues.erase(key) != 0) mDirty.insert(key);
}

void PrefsStore::clear() {
    mValues.clear();
    mDirty.clear();
    mCleared = true;
}

void PrefsStore::setJournal(std::unique_ptr<SaveJournal> journal) { journal_ = std::move(journal); }

void PrefsStore::save() {
    if (unsavedChanges() == 0 || savesHeld()) return;
    try {
        commitChanges();
    } catch (const StoreError& error) {
        if (!saveFailing_) reportFailure(error);
        saveFailing_ = true;
        throw;
    }
    saveFailing_ = false;
}

void PrefsStore::reportFailure(const StoreError& error) {
    Debug::logError(std::string(error.what()) + "; the unsaved changes are kept for the next save");
    if (onSaveFailure_) Debug::guarded([&] { onSaveFailure_(error); });
}

void PrefsStore::commitChanges() {
    std::optional<SaveJournal::Changes> changes;
    if (journal_) {
        changes = journalChanges();
        journal_->willCommit(*changes);
    }
    try {
        step(mBegin.get(), "cannot start a save");
        writeChanges();
        step(mCommit.get(), "cannot commit a save");
    } catch (...) {
        if (!sqlite3_get_autocommit(mDb)) {
            sqlite3_step(mRollback.get());
            sqlite3_reset(mRollback.get());
        }
        if (journal_) journal_->dropped();
        throw;
    }
    // Only now: a journal line must never name a value that a kill could still take back.
    if (journal_) journal_->committed(*changes);
    mDirty.clear();
    mCleared = false;
}

SaveJournal::Changes PrefsStore::journalChanges() const {
    SaveJournal::Changes changes;
    changes.cleared = mCleared;
    for (const std::string& key : mDirty) {
        const Value* value = find(key);
        changes.values.emplace_back(key, value ? std::optional<Value>(*value) : std::nullopt);
    }
    std::sort(changes.values.begin(), changes.values.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return changes;
}

void PrefsStore::writeChanges() {
    if (mCleared) step(mDeleteAll.get(), "cannot delete all keys");
    for (const std::string& key : mDirty) {
        const Value* value = find(key);
        sqlite3_stmt* statement = value ? mUpsert.get() : mDelete.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = value ? std::get_if<int>(value) : nullptr) {
            sqlite3_bind_int(statement, 2, kTypeInt);
            sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = value ? std::get_if<float>(value) : nullptr) {
            sqlite3_bind_int(statement, 2, kTypeFloat);
            sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*f));
        } else if (const std::string* s = value ? std::get_if<std::string>(value) : nullptr) {
            sqlite3_bind_int(statement, 2, kTypeString);
            sqlite3_bind_text(statement, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        }
        step(statement, "cannot write a value");
    }
}

}  // namespace engine
