#include "engine/storage/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/platform/Debug.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/StoreError.h"
#include "engine/storage/WriteAheadLog.h"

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

sqlite3* openConnection(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw StoreError("preference store " + inQuotes(path) + " " + describe(rc, "cannot be opened") + ": " + message +
                         adviceFor(rc, path));
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

std::filesystem::path locate(const std::string& filePath) {
    if (filePath.empty()) throw StoreError("preference store path is empty");
    std::error_code ec;
    // An absolute path also keeps SQLite from reading ":memory:" or "file:" names as anything but files.
    std::filesystem::path file = std::filesystem::absolute(filePath, ec);
    if (ec) throw StoreError("preference store " + inQuotes(filePath) + " cannot be located: " + ec.message());
    return file;
}

std::filesystem::path journalOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        throw StoreError("preference store file " + inQuotes(file.string()) + " cannot be read");
    return bytes;
}

void createSchema(sqlite3* db, const std::string& path) {
    const std::string sql = "BEGIN IMMEDIATE;"
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                            " WITHOUT ROWID;"
                            "PRAGMA application_id = " +
                            std::to_string(kApplicationId) + ";PRAGMA user_version = " +
                            std::to_string(kSchemaVersion) + ";COMMIT;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError("preference store " + inQuotes(path) + " cannot be created: " + message);
    }
}

// What SQLite would quietly make of the files, checked before it sees them: a store file that is there
// but empty, a header that marks it read-only, a damaged journal or a journal without its store. Returns
// whether the store file exists.
bool checkFiles(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path journal = journalOf(file);
    const auto journalSize = std::filesystem::file_size(journal, ec);
    const bool hasJournal = !ec && journalSize > 0;
    const bool exists = std::filesystem::exists(file, ec);
    if (ec)
        throw StoreError("preference store " + inQuotes(file.string()) + " cannot be reached: " + ec.message());
    if (!exists) {
        if (hasJournal)
            throw StoreError("preference store " + inQuotes(file.string()) + " is missing but its journal " +
                             inQuotes(journal.string()) + " is there" + moveAsideAdvice(journal.string()));
        return false;
    }
    if (std::filesystem::file_size(file, ec) == 0 && !ec)
        throw StoreError("preference store " + inQuotes(file.string()) +
                         " is empty (0 bytes), so it holds no store; a new store is made only where none exists" +
                         moveAsideAdvice(file.string()));
    std::string header(100, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), static_cast<std::streamsize>(header.size()));
    // Bytes 18 and 19 give the format versions that may write and read the file: 1 or 2 in any store.
    const auto writeFormat = static_cast<unsigned char>(header[18]), readFormat = static_cast<unsigned char>(header[19]);
    if (header.compare(0, 16, std::string("SQLite format 3\0", 16)) == 0 &&
        (writeFormat < 1 || writeFormat > 2 || readFormat < 1 || readFormat > 2))
        throw StoreError("preference store " + inQuotes(file.string()) + " has a damaged header: it marks the file " +
                         (readFormat < 1 || readFormat > 2 ? "unreadable" : "read-only") + " (format bytes " +
                         std::to_string(writeFormat) + " and " + std::to_string(readFormat) +
                         ", where a store has 1 or 2)" + moveAsideAdvice(file.string()));
    if (hasJournal) {
        const WriteAheadLog log(readAll(journal));
        if (!log.damage().empty())
            throw StoreError("preference store " + inQuotes(file.string()) + " has a damaged journal " +
                             inQuotes(journal.string()) + ": " + log.damage() +
                             ". Both files are left as they are: moving the journal aside opens the store as it was "
                             "at its last checkpoint, without the latest play; to start afresh, move both aside (they "
                             "live in " + inQuotes(file.parent_path().string()) + ")");
    }
    return true;
}

void syncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

// A new store is made whole under another name and then linked into place, so a kill while it is being made
// never leaves an empty or half-made file where a store belongs (that one would be refused at the next
// start). A store that appeared meanwhile is kept.
void createNewStore(const std::filesystem::path& file) {
    const std::filesystem::path draft = file.string() + "-new";
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal"}) std::filesystem::remove(draft.string() + suffix, ec);
    sqlite3* db = openConnection(draft.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        createSchema(db, file.string());
        if (sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw StoreError("preference store " + inQuotes(file.string()) + " cannot be created: " + sqlite3_errmsg(db));
    } catch (...) {
        sqlite3_close(db);
        std::filesystem::remove(draft, ec);
        throw;
    }
    sqlite3_close(db);
    syncFile(draft);
    const int linked = link(draft.c_str(), file.c_str()) == 0 ? 0 : errno;
    std::filesystem::remove(draft, ec);
    if (linked != 0 && linked != EEXIST)
        throw StoreError("preference store " + inQuotes(file.string()) + " cannot be created: " +
                         std::generic_category().message(linked));
    syncFile(file.parent_path());
}

// The store as SQLite would see it after reading its journal: the file with the pages of the journal's
// kept commits laid over it, marked as a plain file for an in-memory connection.
std::string snapshotOf(const std::filesystem::path& file) {
    std::string image = readAll(file);
    std::error_code ec;
    if (std::filesystem::exists(journalOf(file), ec)) {
        const std::string journal = readAll(journalOf(file));
        const WriteAheadLog log(journal);
        if (log.committedSize() != 0) {
            const std::uint32_t pageSize = log.pageSize();
            image.resize(std::size_t{log.committedSize()} * pageSize, '\0');
            for (const auto& [number, page] : log.committedPages())
                if (number <= log.committedSize()) image.replace(std::size_t{number - 1} * pageSize, pageSize, page);
        }
    }
    if (image.size() > 19 && image[18] == 2 && image[19] == 2) image[18] = image[19] = 1;
    return image;
}

}  // namespace

void PrefsStore::StatementCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<PrefsStore> PrefsStore::openFile(const std::string& filePath, Sync sync) {
    const std::filesystem::path file = locate(filePath);
    createParentFolder(file);
    checkPlace(file);
    if (!checkFiles(file)) createNewStore(file);

    std::unique_ptr<PrefsStore> store(
        new PrefsStore(openConnection(file.string(), SQLITE_OPEN_READWRITE), file.string()));
    store->checkIntact();
    store->loadValues();
    // Known only once the file has been read.
    if (sqlite3_db_readonly(store->mDb, "main") == 1)
        throw StoreError("preference store " + inQuotes(store->mPath) + " is not writable (opened read-only)");
    store->configureFile(sync);
    store->prepareStatements();
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::readFile(const std::string& filePath) {
    const std::filesystem::path file = locate(filePath);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw StoreError("preference store " + inQuotes(file.string()) +
                         " cannot be read: a folder stands where the store file should be");
    if (!checkFiles(file)) throw StoreError("preference store " + inQuotes(file.string()) + " does not exist");

    sqlite3* db = openConnection(kMemoryPath, SQLITE_OPEN_READWRITE);
    std::string image = snapshotOf(file);
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!buffer && !image.empty()) {
        sqlite3_close(db);
        throw StoreError("preference store " + inQuotes(file.string()) + " cannot be read: out of memory");
    }
    std::copy(image.begin(), image.end(), buffer);
    const auto size = static_cast<sqlite3_int64>(image.size());
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, file.string()));
    if (sqlite3_deserialize(db, "main", buffer, size, size,
                            SQLITE_DESERIALIZE_READONLY | SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK)
        throw store->failure("cannot be read");
    store->readOnly_ = true;
    store->checkIntact();
    store->loadValues();
    store->prepareStatements();
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::openInMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore(openConnection(kMemoryPath, SQLITE_OPEN_READWRITE), kMemoryPath));
    createSchema(store->mDb, kMemoryPath);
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

// Only reads: nothing is written to a file before it has shown to be an intact store of ours and its
// values have loaded.
void PrefsStore::checkIntact() {
    // Held for the whole session, so two processes never keep diverging copies of the same values.
    exec("PRAGMA locking_mode = EXCLUSIVE", "cannot be locked");

    // The full check: the quick one passes keys out of order, and a store played on like that grows a
    // second row for a key.
    Statement check = prepare("PRAGMA integrity_check");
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

    if (tableCount == 0 || applicationId != kApplicationId)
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
        // Storage types first: reading a column as text converts it.
        const bool keyIsText = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT;
        const int storage = sqlite3_column_type(rows.get(), 2);
        std::string key = columnText(rows.get(), 0);
        const int type = sqlite3_column_int(rows.get(), 1);
        const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 2);
        if (keyIsText && type == kTypeInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            mValues.emplace(std::move(key), static_cast<int>(number));
        } else if (keyIsText && type == kTypeFloat && storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            mValues.emplace(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        } else if (keyIsText && type == kTypeString && storage == SQLITE_TEXT) {
            mValues.emplace(std::move(key), columnText(rows.get(), 2));
        } else if (!keyIsText) {
            throw StoreError("preference store " + inQuotes(mPath) + " holds a row whose key is not text" +
                             moveAsideAdvice(mPath));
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

// The same kind and the same bits: a float is saved by its bits, so 0 and -0 differ.
bool PrefsStore::holdsSaved(const std::string& key, const Value& value) const {
    if (mCleared || mDirty.contains(key)) return false;
    const Value* held = find(key);
    if (!held || held->index() != value.index()) return false;
    if (const float* f = std::get_if<float>(held)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(value));
    return *held == value;
}

void PrefsStore::set(const std::string& key, Value value) {
    // A value the file already holds, with nothing pending on its key, needs no write.
    if (holdsSaved(key, value)) return;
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
    if (!uncheckpointedSince_) uncheckpointedSince_ = std::chrono::steady_clock::now();
}

void PrefsStore::checkpoint() {
    if (!uncheckpointedSince_ || readOnly_ || mPath == kMemoryPath) return;
    if (sqlite3_wal_checkpoint_v2(mDb, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        // Nothing is lost: the commits stay in the journal. The next try waits a whole interval, so a full
        // disk does not cost a flush every frame.
        if (!checkpointFailing_)
            Debug::logWarning(std::string(failure("cannot be checkpointed").what()) + "; tried again later");
        checkpointFailing_ = true;
        uncheckpointedSince_ = std::chrono::steady_clock::now();
        return;
    }
    checkpointFailing_ = false;
    uncheckpointedSince_.reset();
}

void PrefsStore::checkpointIfDue() {
    if (uncheckpointedSince_ &&
        std::chrono::steady_clock::now() - *uncheckpointedSince_ >= std::chrono::duration<double>(kCheckpointSeconds))
        checkpoint();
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
