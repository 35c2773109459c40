// Saves the disk refuses, made real with a file size limit in a forked child (as a full disk would).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/SaveReport.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/resources/TextTable.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TempFolder.h"
#include "src/ui/toast/Toast.h"

using engine::PlayerPrefs;

namespace {

// Makes writes past the given size fail with an error. SIGXFSZ has to be ignored first, since its
// default action would kill the process.
void limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the process can raise it again later, up to its hard limit.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Turns a refused save into false; exceptions other than StoreError pass through.
bool saves() {
    try {
        PlayerPrefs::save();
        return true;
    } catch (const engine::StoreError&) {
        return false;
    }
}

class SaveReportTest : public ::testing::Test {
protected:
    // The store is shared by the whole process, so it is closed on both sides of each test, and no
    // child inherits an open one.
    void SetUp() override { PlayerPrefs::close(); }
    void TearDown() override { PlayerPrefs::close(); }

    engine::testing::TempFolder folder_;
    // Must stay declared after folder_, which its initializer uses.
    std::filesystem::path file_ = folder_ / "prefs.db";
};

TEST_F(SaveReportTest, ARunOfRefusedSavesIsToldOnceInTheWindowAndOnceInTheLog) {
    // Each check returns its own number, so the exit code tells which step failed. The size limit
    // ends with the child.
    const int code = engine::testing::exitCodeInChild([&] {
        int errors = 0;
        std::string lastError;
        engine::Debug::setEnabled(false);
        engine::Debug::setSink([&](engine::LogType type, std::string_view line) {
            if (type != engine::LogType::Error) return;
            ++errors;
            lastError = line;
        });
        engine::Engine world(std::make_unique<engine::HeadlessBackend>());  // the toast is a world's
        engine::Texts::load(engine::Texts::defaultFile());
        game::Toast::clearRecent();
        PlayerPrefs::open(file_.string());
        app::reportSaveFailuresToThePlayer();
        PlayerPrefs::setInt("kept", 1);
        if (!saves()) return 1;

        const rlim_t unlimited = RLIM_INFINITY;
        limitFileSize(64 * 1024);
        // 1 << 20 is 1,048,576 bytes against a limit of 65,536, so this value cannot fit.
        PlayerPrefs::setString("big", std::string(1 << 20, 'x'));
        PlayerPrefs::setInt("kept", 2);
        // All three saves run when each is refused, yet the next line expects one toast and one
        // logged error.
        if (saves() || saves() || saves()) return 2;
        if (game::Toast::recent().size() != 1 || errors != 1) return 3;
        if (game::Toast::recent().front().text != engine::Texts::get("toast.saveFailed")) return 4;
        if (lastError.find(file_.string()) == std::string::npos) return 5;
        if (lastError.find("kept for the next save") == std::string::npos) return 6;
        if (!PlayerPrefs::saveFailing()) return 7;

        limitFileSize(unlimited);
        // The refused values were still held in memory, so this save writes "big" and "kept" = 2.
        if (!saves() || PlayerPrefs::saveFailing()) return 8;  // the next save tries again, and succeeds
        limitFileSize(64 * 1024);
        PlayerPrefs::setString("bigger", std::string(1 << 20, 'y'));
        if (saves()) return 9;
        if (game::Toast::recent().size() != 2 || errors != 2) return 10;  // a new run of refusals is told again
        // The limit is still in force, so the closing save is refused too and must report 1.
        return app::saveAndCloseStore() == 1 ? 0 : 11;
    });
    ASSERT_EQ(code, 0);

    // Nothing saved was touched: the good save survived the refused ones around it.
    PlayerPrefs::open(file_.string());
    // 2 was set while saves were being refused and reached the file once the limit was lifted.
    EXPECT_EQ(PlayerPrefs::getInt("kept"), 2);
    EXPECT_EQ(PlayerPrefs::getString("big").size(), 1u << 20);
    EXPECT_FALSE(PlayerPrefs::hasKey("bigger"));
}

TEST_F(SaveReportTest, QuittingSavesWhatIsUnsavedAndSaysWhetherItCould) {
    PlayerPrefs::open(file_.string());
    PlayerPrefs::setInt("late", 7);
    EXPECT_EQ(app::saveAndCloseStore(), 0);
    EXPECT_FALSE(PlayerPrefs::isOpen());
    PlayerPrefs::open(file_.string());
    EXPECT_EQ(PlayerPrefs::getInt("late"), 7);
    PlayerPrefs::close();
    EXPECT_EQ(app::saveAndCloseStore(), 0) << "no store open: nothing to lose";
}

}  // namespace
