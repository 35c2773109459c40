/*
 * Gives the whole process one preference store, held in sStore, and passes each call on to it.
 * open or openInMemory must come first: calls that go through store() throw without one, while
 * those that test sStore themselves do nothing or return false. Values are changed in the store's
 * memory and reach the file at save().
 */
#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Debug.h"

namespace engine {

std::unique_ptr<PrefsStore> PlayerPrefs::sStore;

void PlayerPrefs::open(const std::string& filePath, PrefsStore::Sync sync) {
    // The open store holds its file locked: reopening the same file must let go of it first.
    std::error_code ec;
    // Paths are compared in absolute form, the form the store keeps. An empty path skips the test
    // and is refused by openFile, with the current store still open.
    if (sStore && !filePath.empty() && std::filesystem::absolute(filePath, ec).string() == sStore->path()) close();
    // Otherwise open the new store before letting go of the old one, so a refused file leaves the old one open.
    std::unique_ptr<PrefsStore> opened = PrefsStore::openFile(filePath, sync);
    close();
    sStore = std::move(opened);
}

void PlayerPrefs::openInMemory() {
    std::unique_ptr<PrefsStore> opened = PrefsStore::openInMemory();
    close();
    sStore = std::move(opened);
}

void PlayerPrefs::close() {
    if (!sStore) return;
    // An in-memory store has no file to save to, so its pending changes are dropped without a
    // warning.
    if (const std::size_t unsaved = sStore->unsavedChanges(); unsaved != 0 && sStore->path() != ":memory:")
        Debug::logWarning("preference store '" + sStore->path() + "' closed with " + std::to_string(unsaved) +
                          " unsaved change(s), now dropped");
    sStore.reset();
}

bool PlayerPrefs::isOpen() { return sStore != nullptr; }

PrefsStore& PlayerPrefs::store() {
    if (!sStore) throw StoreError("preference store is not open");
    return *sStore;
}

// A value of another type counts as missing: after setInt("a", 3), getFloat("a", 1.5f) gives 1.5.
// Nothing is converted, and the stored value stays as it is. The result is a copy, so later writes
// don't affect it.
template <typename T>
T PlayerPrefs::get(const std::string& key, T defaultValue) {
    const PrefsStore::Value* value = store().find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

void PlayerPrefs::setInt(const std::string& key, int value) { store().set(key, value); }
int PlayerPrefs::getInt(const std::string& key, int defaultValue) { return get<int>(key, defaultValue); }
void PlayerPrefs::setFloat(const std::string& key, float value) { store().set(key, value); }
float PlayerPrefs::getFloat(const std::string& key, float defaultValue) { return get<float>(key, defaultValue); }
void PlayerPrefs::setString(const std::string& key, const std::string& value) { store().set(key, value); }
std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
    return get<std::string>(key, defaultValue);
}

bool PlayerPrefs::hasKey(const std::string& key) { return store().find(key) != nullptr; }
void PlayerPrefs::deleteKey(const std::string& key) { store().erase(key); }
// The file keeps its rows until the next save(), which deletes them and writes any keys set since.
void PlayerPrefs::deleteAll() { store().clear(); }
void PlayerPrefs::save() { store().save(); }
bool PlayerPrefs::saveFailing() { return sStore && sStore->saveFailing(); }
void PlayerPrefs::setSaveFailureListener(PrefsStore::SaveFailureListener listener) {
    // The listener belongs to the open store, so it must be set again after another open.
    store().setSaveFailureListener(std::move(listener));
}

void PlayerPrefs::holdSaves() { store().holdSaves(); }
void PlayerPrefs::releaseSaves() {
    if (sStore) sStore->releaseSaves();
}
void PlayerPrefs::checkpoint() {
    if (sStore) sStore->checkpoint();
}
void PlayerPrefs::checkpointIfDue() {
    if (sStore) sStore->checkpointIfDue();
}
// The journal goes with its store too, when close() or a new open destroys it.
void PlayerPrefs::setJournal(std::unique_ptr<SaveJournal> journal) { store().setJournal(std::move(journal)); }

}  // namespace engine
