// The executable as a user meets it: each row runs `rollbound` in a fresh folder and checks its exit code,
// what it printed and what it left on disk.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveJournalCheck.h"
#include "engine/storage/StoreError.h"
#include "engine/testing/TempFolder.h"

namespace fs = std::filesystem;
using engine::testing::readBytes;
using engine::testing::TempFolder;
using engine::testing::writeBytes;

namespace {

// code stays -1 unless the program exits by itself, so -1 also stands for a failed pipe, a death
// by signal and a run that was given up. No row expects it.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// Runs the executable with `args` and the environment `env` (variables mapped to nullopt are removed).
// Once stderr holds `signalAfter`, SIGTERM is sent. Gives up (code -1) after 120 s.
Outcome runGame(const std::vector<std::string>& args, const std::map<std::string, std::optional<std::string>>& env,
                const std::string& signalAfter) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    // In the child, both write ends are put over stdout and stderr before the four original
    // descriptors are closed, so the program holds the pipes only as its standard streams.
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        // Set after the fork, so the test's own environment stays as it was. Variables not named
        // in env are inherited.
        for (const auto& [name, value] : env)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        // execv wants pointers to non-const char but doesn't write to the strings. The list must
        // end in a null pointer.
        std::vector<char*> argv{const_cast<char*>(ROLLBOUND_EXECUTABLE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output the
        // child copied from the test process; 127 is what a shell gives for a command it can't
        // find.
        _exit(127);
    }
    // The parent's copies of the write ends must go: while one is open, read never reports the end
    // of the stream and the loop below would run until the deadline.
    close(out[1]);
    close(err[1]);
    Outcome o;
    bool signalled = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    // Counts the streams not yet at their end. Both are read in turn as data comes, since a
    // program that fills one unread pipe would block there.
    int open = 2;
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        // Waits at most a second, so the deadline is looked at again even when the program prints
        // nothing. A timeout or an interrupted wait just goes round.
        if (poll(fds, 2, 1000) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // A hang-up counts as readable: the last bytes may still be in the pipe, and only the
            // read that returns 0 closes it. poll skips an entry whose descriptor is -1.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? o.out : o.err).append(buffer, static_cast<std::size_t>(n));
        }
        // Searches all of stderr so far, so a phrase split between two reads is still found. The
        // flag keeps it to one SIGTERM.
        if (!signalled && !signalAfter.empty() && o.err.find(signalAfter) != std::string::npos) {
            kill(pid, SIGTERM);
            signalled = true;
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    // A stream still open here means the deadline passed. The kill lets waitpid return instead of
    // waiting on a program that may not end.
    if (open > 0) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code counts only if both streams ended and the program wasn't ended by a signal.
    o.code = open == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// Moves on by one character after each match, so overlapping matches count too: "aa" is in "aaa"
// twice.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The rows run in order and share one temporary folder, so their order matters: the rows that
// expect a usage error, and the one without assets, check that no store or data folder exists, and
// must come before the first run that makes it.
TEST(CommandLine, EachCaseEndsWithItsCodeAndMessage) {
    TempFolder folder;
    const fs::path data = folder / "data";     // --data-dir of runs that may make one
    const fs::path home = folder / "home";     // the player's real data folder lives under here
    const fs::path realData = home / "rollbound";
    const fs::path garbage = folder / "garbage";
    fs::create_directories(garbage);
    const std::string junk(8192, '\x5a');
    writeBytes(garbage / "prefs.db", junk);
    // A folder with the store's name, and below it a plain file to be given as the data folder:
    // two paths on which no store can be opened.
    fs::create_directories(folder / "folder-store" / "prefs.db");
    writeBytes(folder / "plain-file", "x");

    using Env = std::map<std::string, std::optional<std::string>>;
    // XDG_DATA_HOME moves the default data folder into the temporary one. The dummy drivers need
    // no screen or sound device, and removing ROLLBOUND_LOG keeps the tester's own setting out of
    // the runs.
    const Env base{{"XDG_DATA_HOME", home.string()}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
                   {"ROLLBOUND_LOG", std::nullopt}};
    // The dummy video driver is removed along with both display variables; left in, it would still
    // give SDL a driver to start.
    Env noDisplay = base;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) noDisplay[name] = std::nullopt;
    Env allLines = base;
    allLines["ROLLBOUND_LOG"] = "all";
    Env badLevel = base;
    badLevel["ROLLBOUND_LOG"] = "loud";
    // This folder is never created.
    Env noAssets = base;
    noAssets["ROLLBOUND_ASSETS"] = (folder / "no-assets").string();
    // The game's own assets, with one hero record that lacks its fields.
    fs::copy(engine::Resources::assetsRoot(), folder / "broken-assets", fs::copy_options::recursive);
    writeBytes(folder / "broken-assets" / "data" / "heroes.json", "[{\"id\": 1}]");
    Env brokenAssets = base;
    brokenAssets["ROLLBOUND_ASSETS"] = (folder / "broken-assets").string();

    const std::string d = data.string();
    // A row may leave out the last two fields: an empty signalAfter sends no signal and a null
    // check is skipped. A row with a check but no signal still has to pass "" to reach it.
    const struct Case {
        std::vector<std::string> args;
        Env env;
        int code;
        std::vector<std::string> says;  // each in stdout or stderr
        std::string signalAfter = "";
        std::function<void(const Outcome&)> check = nullptr;
    } cases[] = {
        {{"--help"}, base, 0, {"usage: rollbound", "exit codes"}},
        {{"-h", "--bogus"}, base, 0, {"usage: rollbound"}},
        {{"--bogus"}, base, 2, {"unknown option --bogus", "usage: rollbound"}},
        {{"--data-dir", ""}, base, 2, {"--data-dir needs a value, not an empty one"}},
        {{"--screenshot", ""}, base, 2, {"--screenshot needs a value, not an empty one"}},
        {{"--frames", "99999999999999999999"}, base, 2, {"--frames takes a number from 1 to 9223372036854775807"}},
        {{"--headless", "--frames", "0"}, base, 2, {"--frames takes a number from 1 to 9223372036854775807, not 0"}},
        {{"--seed", "-1"}, base, 2, {"--seed takes a number from 0 to 4294967295, not -1"}},
        {{"--seed", "4294967296"}, base, 2, {"--seed takes a number from 0 to 4294967295"}},
        {{"--frames", "ten"}, base, 2, {"--frames takes a whole number, not \"ten\""}},
        {{"--headless", "--frames", "1"}, badLevel, 2, {"ROLLBOUND_LOG is \"all\" or \"warnings\", not \"loud\""}},
        {{"--headless", "--scene", "Nowhere"}, base, 2, {"unknown scene \"Nowhere\"", "EngineDemo", "GamePlay", "Start"}},
        {{"--headless", "--frames", "1", "--screenshot", "shot.png", "--data-dir", d}, base, 2,
         {"--screenshot needs a window, and --headless has none"}},
        {{"--frames", "1", "--screenshot", "shot.png", "--data-dir", d}, noDisplay, 2,
         {"--screenshot needs a window, and no display was found"}},
        {{"--frames", "1", "--screenshot", (folder / "missing" / "shot.png").string(), "--data-dir", d}, base, 2,
         {"cannot be written: the folder " + (folder / "missing").string() + " does not exist"}},
        {{"--frames", "1", "--screenshot", folder.path().string(), "--data-dir", d}, base, 2, {"is a folder"}},
        {{"--headless", "--frames", "1", "--data-dir", d, "--save-journal", (folder / "missing" / "journal").string()},
         base, 2, {"--save-journal " + (folder / "missing" / "journal").string() + " cannot be written: the folder " +
             (folder / "missing").string() + " does not exist"}},
        {{"--headless", "--frames", "1", "--data-dir", d, "--save-journal", folder.path().string()}, base, 2,
         {"--save-journal " + folder.path().string() + " is a folder"}},
        {{"--headless", "--frames", "1", "--data-dir", d}, noAssets, 1,
         {"the game's assets are missing: looked in " + (folder / "no-assets").string() + " (from ROLLBOUND_ASSETS)"},
         "", [&](const Outcome&) { EXPECT_FALSE(fs::exists(data)) << "found before the data folder is made"; }},
        {{"--headless", "--frames", "1", "--data-dir", d}, brokenAssets, 1, {"heroes.json: record 0 (id 1): field \"displayName\""}},
        {{"--headless", "--frames", "1", "--data-dir", garbage.string()}, base, 1,
         {(garbage / "prefs.db").string(), "is corrupt", "move it aside", "it lives in '" + garbage.string() + "'"},
         "", [&](const Outcome&) { EXPECT_EQ(readBytes(garbage / "prefs.db"), junk) << "a refused store is untouched"; }},
        {{"--headless", "--frames", "1", "--data-dir", (folder / "folder-store").string()}, base, 1,
         {"a folder stands where the store file should be"}},
        {{"--headless", "--frames", "1", "--data-dir", (folder / "plain-file").string()}, base, 1,
         {"its folder '" + (folder / "plain-file").string() + "' cannot be made"}},
        {{"--headless", "--frames", "30", "--seed", "3", "--data-dir", d}, base, 0, {},
         "", [](const Outcome& o) {
             EXPECT_EQ(o.err.find("until stopped"), std::string::npos) << o.err;
             // Holds because this row's environment has no ROLLBOUND_LOG; the next row plays the
             // same frames with it set to "all" and expects a line.
             EXPECT_EQ(o.err, "") << "a run that goes right is quiet";
         }},
        {{"--headless", "--frames", "30", "--seed", "3", "--data-dir", d}, allLines, 0, {"HalvexSDK: starting"}},
        {{"--headless", "--frames", "240", "--data-dir", d, "--save-journal", (folder / "journal").string()}, base, 0, {},
         "", [&](const Outcome& o) {
             EXPECT_EQ(o.out.find("will "), std::string::npos) << "the journal goes to its file only";
             // The program has exited by now, so its store can be opened here and each journal
             // entry compared with what was really kept.
             auto store = engine::PrefsStore::openFile((data / "prefs.db").string());
             engine::SaveJournalCheck check(readBytes(folder / "journal"));
             const auto faults = check.check([&](const std::string& key) { return store->find(key); });
             // The message is built only when the expectation fails, so front() isn't called on an
             // empty list.
             EXPECT_TRUE(faults.empty()) << faults.front();
             // Without this, a journal that recorded no saves would pass as faultless.
             EXPECT_GT(check.savedKeys(), 0u) << readBytes(folder / "journal");
         }},
        {{"--data-dir", d, "--seed", "5"}, noDisplay, 0,
         {"no display found: playing headless with --autoplay", "scene: Start", "scene: GamePlay",
          "autoplay: nothing more to play, the run ends"}},
        {{"--headless", "--data-dir", d}, base, 0, {"running headless until stopped: press Ctrl+C or send SIGTERM"},
         "until stopped", [&](const Outcome& o) {
             // This run has no frame limit and ends only by the SIGTERM sent once the phrase
             // shows. Since a death by signal gives -1, the expected code 0 proves that the
             // program caught it and shut down in order.
             EXPECT_EQ(count(o.err, "until stopped"), 1u);
             EXPECT_NE(o.err.find("quitting after this frame"), std::string::npos) << o.err;
             EXPECT_EQ(o.err.find("now dropped"), std::string::npos) << o.err;
             // Saved and closed: the store is whole and nobody holds it.
             EXPECT_NO_THROW(engine::PrefsStore::openFile((data / "prefs.db").string()));
         }},
    };
    for (const Case& c : cases) {
        std::string line;
        // Brackets keep an empty argument visible in a failure: [--data-dir] [].
        for (const std::string& a : c.args) line += " [" + a + "]";
        SCOPED_TRACE("rollbound" + line);
        const Outcome o = runGame(c.args, c.env, c.signalAfter);
        EXPECT_EQ(o.code, c.code) << "stdout:\n" << o.out << "\nstderr:\n" << o.err;
        for (const std::string& part : c.says)
            EXPECT_NE((o.out + o.err).find(part), std::string::npos) << "missing \"" << part << "\" in:\n" << o.out << o.err;
        // Code 2 stands for a usage error, which must be found before anything is written to disk.
        if (c.code == 2) {
            EXPECT_FALSE(fs::exists(realData)) << "a usage error made the player's data folder";
            EXPECT_FALSE(fs::exists(data / "prefs.db")) << "a usage error made a store";
        }
        EXPECT_FALSE(fs::exists(realData)) << "no run may touch the player's real data folder";
        // Runs last, after the program has ended, so a check can look at the files it left.
        if (c.check) c.check(o);
    }
}

// The README's scene table and --help name the same scenes, each once: the README once left out six that the
// game accepts and named seven twice.
TEST(CommandLine, HelpAndTheReadmeNameTheSameScenesOnce) {
    const Outcome o = runGame({"--help"}, {}, "");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::size_t at = o.out.find("scenes for --scene:");
    ASSERT_NE(at, std::string::npos) << o.out;
    // A multiset keeps repeats, which the count below needs. Every word after the heading is taken
    // as a scene name, so the list has to be the last thing --help prints.
    std::multiset<std::string> help;
    std::istringstream words(o.out.substr(at + std::string("scenes for --scene:").size()));
    for (std::string word; words >> word;) help.insert(word);

    std::ifstream readme(std::string(ROLLBOUND_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme) << "README.md";
    std::multiset<std::string> listed;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        // Each second-level heading decides anew, so the table's section ends at the next one.
        // Deeper headings don't match, as their third character is another #.
        if (line.starts_with("## ")) inTable = line.starts_with("## Scenes of `--scene`");
        if (!inTable || !line.starts_with("| `")) continue;
        // The first column holds the names, each in backquotes.
        const std::string first = line.substr(0, line.find(" | ", 2));
        // Takes backquotes in pairs. In "| `Lobby`, `Start`" open is 2 and close is 8, giving the
        // five characters of Lobby; open then moves to the closing quote, so the next search
        // starts past it and finds Start.
        for (std::size_t open = first.find('`'); open != std::string::npos; open = first.find('`', open + 1)) {
            const std::size_t close = first.find('`', open + 1);
            listed.insert(first.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    // Repeats are looked for first, because the comparison after it turns both lists into plain
    // sets and would hide them.
    for (const auto* set : {&help, &listed})
        for (const std::string& name : *set) EXPECT_EQ(set->count(name), 1u) << name << " is named more than once";
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), std::set<std::string>(help.begin(), help.end()));
    // Two empty lists would be equal, so this makes sure that names were read at all.
    EXPECT_GT(help.size(), 3u) << o.out;
}

}  // namespace
