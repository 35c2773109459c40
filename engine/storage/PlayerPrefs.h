#pragma once
// The game's key-value preference store: ints, floats and strings by key.
//
// A write is seen by every later read at once; reads never touch the disk. Only save() writes to disk:
// it commits every write since the last save in one transaction and is durable when it returns. The
// engine never saves by itself (not on pause, quit or close; it only checkpoints what was saved), so
// writes not followed by save() are lost when the process ends, and a crash loses at most those. Reading a
// key with a getter of another type gives the default, as for a missing key.
//
// The store is the device's, like its files, so it is process-wide and outlives engines: the program opens
// it before the first engine and closes it after the last engine's destroy hooks have run.
//
// Every call other than open, openInMemory, close and isOpen throws StoreError("preference store is not
// open") before a store is open. Main thread only.
#include <memory>
#include <string>

#include "engine/storage/PrefsStore.h"
#include "engine/storage/StoreError.h"

namespace engine {

class PlayerPrefs {
public:
    // Opens the SQLite store file (created with its folders when missing). Throws StoreError naming the
    // file when it cannot be opened, is corrupt or not a store, is unwritable or is in use; the file is
    // then left untouched and any store already open stays open. Otherwise replaces the open store,
    // whose unsaved writes are dropped. Sync::Full also flushes every save to the device (see PrefsStore.h).
    static void open(const std::string& filePath, PrefsStore::Sync sync = PrefsStore::Sync::Normal);
    // A fresh empty store in memory (tests).
    static void openInMemory();
    // Closes the store; unsaved writes are dropped.
    static void close();
    static bool isOpen();

    static void setInt(const std::string& key, int value);
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setFloat(const std::string& key, float value);
    static float getFloat(const std::string& key, float defaultValue = 0.f);
    static void setString(const std::string& key, const std::string& value);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");

    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    // Throws StoreError when the disk refuses the write; the writes then stay unsaved (still seen by
    // reads, written by the next successful save) and every earlier save is kept.
    static void save();
    // Whether the open store's last save was refused; false when none is open.
    static bool saveFailing();
    // Told once when the open store's saves begin to fail (see PrefsStore::save); kept by that store only.
    static void setSaveFailureListener(PrefsStore::SaveFailureListener listener);
    // Held saves wait for the last release (see PrefsStore::holdSaves and SaveBatch). Releasing with no
    // store open does nothing.
    static void holdSaves();
    static void releaseSaves();
    // Checkpoint the open store (see PrefsStore::checkpoint); nothing when none is open. The engine calls
    // them at pauses, scene changes and once a frame.
    static void checkpoint();
    static void checkpointIfDue();
    // The open store's commits go to the journal from now on (see SaveJournal.h).
    static void setJournal(std::unique_ptr<SaveJournal> journal);

private:
    static PrefsStore& store();
    template <typename T>
    static T get(const std::string& key, T defaultValue);

    static std::unique_ptr<PrefsStore> sStore;
};

}  // namespace engine
