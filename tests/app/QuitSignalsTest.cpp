// SIGTERM and SIGINT, sent for real to a forked child that runs an engine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/QuitSignals.h"
#include "app/SaveReport.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"

using engine::PlayerPrefs;

namespace {

// What the child saw, one word a line, sent back through a pipe; its exit code is the body's result.
struct Child {
    // The raw status from waitpid, to be read with WIFEXITED and WEXITSTATUS.
    int status = 0;
    std::string events;
};

// Runs body in a forked process, so its signals, handlers and open store never touch the test
// runner. The parent gets back only the exit status and the piped text.
Child runChild(const std::function<int(std::vector<std::string>&)>& body) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        engine::Debug::setEnabled(false);
        std::vector<std::string> events;
        // Stays 100 when body throws, and becomes 101 when the pipe write falls short, which keeps
        // both apart from the 0 or 1 the tests expect.
        int code = 100;
        try {
            code = body(events);
        } catch (...) {
        }
        std::string text;
        for (const std::string& e : events) text += e + "\n";
        // Events are sent only after body returns, so a child that dies inside it reports none.
        if (write(channel[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) code = 101;
        // _exit skips atexit handlers, static destructors and the flush of stdio buffers copied by
        // the fork, which could print the runner's pending output twice.
        _exit(code);
    }
    // The parent must drop its own write end, or read would never see end of file and the loop
    // below would hang.
    close(channel[1]);
    Child child;
    char buffer[4096];
    // Drains the pipe before waiting: a child blocked on a full pipe could not exit while the
    // parent sat in waitpid.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) child.events.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    waitpid(pid, &child.status, 0);
    return child;
}

class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* events = nullptr;
    // Frames count from 1, so 0 never matches and no signal is sent.
    int signalAtFrame = 0;
    int signal = SIGTERM;

    void update() override {
        events->push_back("update " + std::to_string(++frame_));
        // Raised in the middle of a frame, so the "late" event after it shows that the frame was
        // still finished.
        if (frame_ == signalAtFrame) kill(getpid(), signal);
    }
    void lateUpdate() override { events->push_back("late " + std::to_string(frame_)); }
    void onApplicationQuit() override {
        events->push_back("quit");
        // Stored as well as logged: the parent can read it back only if the save came after this
        // hook.
        PlayerPrefs::setInt("quit hook", frame_);
    }
    void onDestroy() override {
        events->push_back("destroy");
        PlayerPrefs::setInt("destroy hook", frame_);
    }

private:
    int frame_ = 0;
};

// The game's quit path in small: run until quit, destroy the world, save and close.
int playUntilQuit(const std::filesystem::path& store, std::vector<std::string>& events, int signal, int atFrame) {
    app::installQuitSignals();
    PlayerPrefs::open(store.string());
    {
        // The inner block destroys the engine before the store is saved and closed, so that values
        // written by onDestroy still reach the disk.
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        // Hands a signal that came before the engine existed to the new engine; with none pending
        // the run goes on as usual.
        app::requestQuitIfSignalled();
        auto* recorder = engine::GameObject::create("Recorder")->addComponent<Recorder>();
        recorder->events = &events;
        recorder->signal = signal;
        recorder->signalAtFrame = atFrame;
        engine.run(0);
        // Logged while the engine still lives, which is why "frames" falls between "quit" and
        // "destroy".
        events.push_back("frames " + std::to_string(engine.time().frameCount));
    }
    return app::saveAndCloseStore();
}

TEST(QuitSignals, ASignalEndsTheFrameThenTheQuitAndDestroyHooksRunAndTheStoreSaves) {
    for (const int signal : {SIGTERM, SIGINT}) {
        engine::testing::TempFolder folder;
        const Child child = runChild([&](std::vector<std::string>& events) {
            return playUntilQuit(folder / "prefs.db", events, signal, 3);
        });
        // False if the signal's default action ended the child, as it would with no handler
        // installed.
        ASSERT_TRUE(WIFEXITED(child.status)) << "signal " << signal << " killed the child: " << child.status;
        EXPECT_EQ(WEXITSTATUS(child.status), 0);
        EXPECT_EQ(child.events, "update 1\nlate 1\nupdate 2\nlate 2\nupdate 3\nlate 3\nquit\nframes 3\ndestroy\n")
            << "signal " << signal;
        PlayerPrefs::open((folder / "prefs.db").string());
        EXPECT_EQ(PlayerPrefs::getInt("quit hook"), 3) << "what the quit hook wrote was saved";
        EXPECT_EQ(PlayerPrefs::getInt("destroy hook"), 3) << "what the destroy hook wrote was saved";
        PlayerPrefs::close();
    }
}

TEST(QuitSignals, ASignalBeforeTheEngineExistsStillQuitsIt) {
    engine::testing::TempFolder folder;
    const Child child = runChild([&](std::vector<std::string>& events) {
        app::installQuitSignals();
        // playUntilQuit installs the handlers again, and that second call must not lose this
        // signal.
        kill(getpid(), SIGTERM);
        return playUntilQuit(folder / "prefs.db", events, SIGTERM, 0);
    });
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    EXPECT_EQ(WEXITSTATUS(child.status), 0);
    // No "update" line: the pending signal quits the run before its first frame.
    EXPECT_EQ(child.events, "quit\nframes 0\ndestroy\n");
}

TEST(QuitSignals, ASecondSignalQuitsAtOnceWithoutSaving) {
    engine::testing::TempFolder folder;
    const Child child = runChild([&](std::vector<std::string>&) {
        app::installQuitSignals();
        PlayerPrefs::open((folder / "prefs.db").string());
        PlayerPrefs::setInt("saved", 1);
        PlayerPrefs::save();
        // Left out of the save above, so it would be on disk only if the second signal's exit had
        // saved.
        PlayerPrefs::setInt("unsaved", 1);
        kill(getpid(), SIGTERM);
        kill(getpid(), SIGINT);
        // Adding 50 keeps a return from here (50 or 51) distinct from the exit code 1 expected
        // below.
        return app::saveAndCloseStore() + 50;  // never reached
    });
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    EXPECT_EQ(WEXITSTATUS(child.status), 1);
    PlayerPrefs::open((folder / "prefs.db").string());
    EXPECT_EQ(PlayerPrefs::getInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("unsaved"));
    PlayerPrefs::close();
}

}  // namespace
