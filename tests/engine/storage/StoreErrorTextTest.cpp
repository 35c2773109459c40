// What a refused store says: what is wrong, in words, and what the player can do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/storage/PrefsStore.h"
#include "engine/storage/StoreError.h"
#include "engine/testing/TempFolder.h"

using engine::PrefsStore;
using engine::StoreError;
using engine::testing::TempFolder;

namespace {

// Gives the message of the refusal, or "" when the file opens. The opened store is a temporary, so
// it is closed again before the function returns.
std::string openError(const std::filesystem::path& file) {
    try {
        PrefsStore::openFile(file.string());
    } catch (const StoreError& e) {
        return e.what();
    }
    return "";
}

TEST(StoreErrorText, AFolderInTheWayIsNamedNotLeftToSqlite) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "prefs.db");
    const std::string error = openError(folder / "prefs.db");
    EXPECT_NE(error.find("a folder stands where the store file should be"), std::string::npos) << error;
    // This is SQLite's own wording, which would tell a player nothing about the folder in the way.
    EXPECT_EQ(error.find("unable to open database file"), std::string::npos) << error;
}

TEST(StoreErrorText, AFolderThatCannotBeWrittenIsNamed) {
    TempFolder folder;
    const std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directories(locked);
    // The outer folder is opened up so that the child's other user can reach the locked one;
    // otherwise the wrong folder could be the obstacle.
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    // The superuser writes anywhere: the check runs as an ordinary user in a child.
    const pid_t pid = fork();
    if (pid == 0) {
        // Exit code 3 keeps a failure to change user apart from a message that lacks the folder,
        // which gives 1.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        const std::string error = openError(locked / "prefs.db");
        const bool named = error.find("its folder '" + locked.string() + "' is not writable") != std::string::npos;
        // _exit skips the exit handlers and the flushing of buffers that the forked copy shares
        // with the test runner, which would otherwise happen twice.
        _exit(named ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the folder was not named as unwritable";
    // The refusal must not leave an empty store file behind.
    EXPECT_FALSE(std::filesystem::exists(locked / "prefs.db"));
}

TEST(StoreErrorText, AStoreRefusedForWhatItHoldsSaysWhereItLivesAndToMoveItAside) {
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.db";
    // 8192 bytes that do not begin like a SQLite database, so the file is refused for its content
    // and not for its place.
    engine::testing::writeBytes(file, std::string(8192, 'z'));
    const std::string error = openError(file);
    EXPECT_NE(error.find("is corrupt"), std::string::npos) << error;
    EXPECT_NE(error.find("move it aside (it lives in '" + folder.path().string() + "')"), std::string::npos) << error;
}

}  // namespace
