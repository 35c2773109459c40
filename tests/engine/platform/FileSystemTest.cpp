/*
 * Runs FileSystem against a real temporary folder tree and checks that paths stay inside the data
 * folder. The fixture builds symbolic links that lead out, stay in, or leave and return, then
 * points Application at the data folder, which FileSystem uses as its root. Outcomes are often
 * verified with std::filesystem or plain streams, so a fault in FileSystem cannot hide itself.
 * Error counts separate refusals and failures, which are logged, from ordinary absence, which is
 * not.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace fs = std::filesystem;
using engine::Application;
using engine::FileSystem;
using enginetest::LogCapture;

namespace {
// Binary mode keeps every byte as stored. A file that cannot be opened reads as empty text, so
// comparisons against non-empty content also prove the file exists.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

// base/data is the data folder; base/outside and base/data2 lie beside it.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/rollbound-fs-XXXXXX";
        base_ = mkdtemp(pattern);
        data_ = base_ / "data";
        fs::create_directories(data_ / "sub");
        fs::create_directories(base_ / "outside");
        fs::create_directories(base_ / "data2");
        writeFile(base_ / "outside" / "secret.txt", "secret");
        writeFile(data_ / "file.txt", "inside");
        // Relative link targets are resolved from the folder holding the link, so "../outside"
        // inside data means base/outside.
        fs::create_directory_symlink("../outside", data_ / "out");
        fs::create_symlink("../outside/secret.txt", data_ / "secretlink");
        fs::create_directory_symlink("sub", data_ / "inlink");
        fs::create_directory_symlink("../data2", data_ / "sibling");     // shares the folder name's prefix
        fs::create_symlink("../data/file.txt", base_ / "outside" / "back");  // out/back leads in again
        // Saved before the switch so that TearDown can restore the process-wide setting for other
        // tests.
        previous_ = Application::persistentDataPath();
        Application::setPersistentDataPath(data_.string());
    }
    void TearDown() override {
        Application::setPersistentDataPath(previous_);
        // remove_all deletes symbolic links themselves and does not follow them, so the links
        // between the folders are harmless here.
        fs::remove_all(base_);
    }

    fs::path base_, data_;
    std::string previous_;
};

TEST_F(FileSystemTest, ResolvesPathsInsideAndRefusesEscapes) {
    struct Case {
        std::string path;
        bool inside;
    };
    // Paths need not exist to resolve, as the "new/deeper" row shows. The "sibling" row lands in
    // data2, which a plain text prefix test against "data" would wrongly accept. The last row
    // passes its length, 17, so the part after the NUL reaches resolve instead of being cut off to
    // a harmless "file.txt".
    const Case cases[] = {
        {"file.txt", true},
        {"sub/file.txt", true},
        {"sub/../file.txt", true},
        {"./sub//x.txt", true},
        {"", true},
        {".", true},
        {"inlink/x.txt", true},
        {"new/deeper/name.txt", true},
        {"out/back", true},  // the link chain ends inside
        {"/etc/passwd", false},
        {"//etc/passwd", false},
        {"..", false},
        {"../outside/secret.txt", false},
        {"sub/../../outside/secret.txt", false},
        {"a/../../data/file.txt", false},  // climbs above the folder even though it comes back
        {"out/secret.txt", false},
        {"out", false},
        {"secretlink", false},
        {"sibling/x.txt", false},
        {std::string("file.txt\0/../../x", 17), false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto resolved = FileSystem::resolve(c.path);
        EXPECT_EQ(resolved.has_value(), c.inside) << c.path;
        EXPECT_EQ(log.errors(), c.inside ? 0 : 1) << c.path;
        if (resolved) {
            // Both sides need links resolved for this comparison, hence canonical. A path inside
            // gives something like "sub/x.txt" or "."; one in data2 would give "../data2/x.txt",
            // caught by its first component.
            auto rel = resolved->lexically_relative(fs::canonical(data_));
            EXPECT_FALSE(rel.empty() || *rel.begin() == "..") << c.path << " -> " << *resolved;
        }
    }
}

TEST_F(FileSystemTest, EveryOperationRefusesAnEscapingPath) {
    LogCapture log;
    // A refused path answers false just as a missing file does, so only the error total further
    // down shows that these were refusals.
    EXPECT_FALSE(FileSystem::exists("../outside/secret.txt"));
    EXPECT_FALSE(FileSystem::exists("secretlink"));
    EXPECT_FALSE(FileSystem::readAllBytes("out/secret.txt"));
    EXPECT_FALSE(FileSystem::readAllText("/etc/hostname"));
    EXPECT_FALSE(FileSystem::writeAllText("../outside/new.txt", "x"));
    EXPECT_FALSE(FileSystem::writeAllText("out/new.txt", "x"));
    EXPECT_FALSE(FileSystem::writeAllText("secretlink", "overwritten"));
    EXPECT_FALSE(FileSystem::createDirectory("out/made"));
    EXPECT_FALSE(FileSystem::createDirectory("../made"));
    EXPECT_FALSE(FileSystem::deleteFile("out/secret.txt"));
    EXPECT_FALSE(FileSystem::deleteFile("secretlink"));
    EXPECT_FALSE(FileSystem::deleteFile("out/back"));  // would remove the link that lies outside
    // A refusal returns an empty list, which the caller cannot tell from an empty folder except
    // through the log.
    EXPECT_TRUE(FileSystem::listFiles("out").empty());
    EXPECT_EQ(log.errors(), 13);  // one line per refusal

    // Looks at the disk directly, since FileSystem would refuse these paths. The checks prove that
    // nothing outside was changed, created or removed, and that the link inside survived the
    // attempts to write and delete through it.
    EXPECT_EQ(readFile(base_ / "outside" / "secret.txt"), "secret");
    EXPECT_TRUE(fs::is_symlink(base_ / "outside" / "back"));
    EXPECT_TRUE(fs::is_symlink(data_ / "secretlink"));
    EXPECT_FALSE(fs::exists(base_ / "outside" / "new.txt"));
    EXPECT_FALSE(fs::exists(base_ / "outside" / "made"));
    EXPECT_FALSE(fs::exists(base_ / "made"));
}

TEST_F(FileSystemTest, ReadWriteCreateDeleteInside) {
    LogCapture log;
    EXPECT_TRUE(FileSystem::exists("file.txt"));
    EXPECT_EQ(FileSystem::readAllText("file.txt"), "inside");
    EXPECT_FALSE(FileSystem::exists("sub/missing.bin"));

    // The length of 5 keeps both NUL bytes. The CR LF pair and 0xFF would expose newline
    // translation or text handling on the way to disk or back.
    const std::string binary("\x00\xFF\r\n\x00", 5);
    EXPECT_TRUE(FileSystem::writeAllBytes("sub/blob.bin", bytesOf(binary)));
    EXPECT_EQ(FileSystem::readAllBytes("sub/blob.bin"), bytesOf(binary));
    EXPECT_EQ(readFile(data_ / "sub" / "blob.bin"), binary);

    EXPECT_TRUE(FileSystem::createDirectory("patrol/cache"));
    EXPECT_TRUE(FileSystem::isDirectory("patrol/cache"));
    EXPECT_TRUE(FileSystem::createDirectory("patrol/cache"));  // already there is fine
    EXPECT_TRUE(FileSystem::writeAllText("patrol/cache/a.json", "{}"));
    EXPECT_TRUE(FileSystem::writeAllText("patrol/cache/b.json", ""));
    // An empty file yields empty text, not the missing value that a failed read gives.
    EXPECT_EQ(FileSystem::readAllText("patrol/cache/b.json"), "");
    // Names come back without their folder, and comparing vectors makes the order part of the
    // check.
    EXPECT_EQ(FileSystem::listFiles("patrol/cache"), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(FileSystem::listFiles("patrol"), std::vector<std::string>{});  // folders are not files

    EXPECT_TRUE(FileSystem::writeAllText("inlink/through.txt", "via link"));
    // Reading through the real folder shows the write followed the link into sub.
    EXPECT_EQ(readFile(data_ / "sub" / "through.txt"), "via link");

    EXPECT_TRUE(FileSystem::deleteFile("patrol/cache/a.json"));
    EXPECT_FALSE(FileSystem::exists("patrol/cache/a.json"));
    EXPECT_FALSE(FileSystem::deleteFile("patrol/cache/a.json"));  // gone already: false, quietly
    // Covers the whole test: asking for a missing file, creating an existing folder and deleting
    // twice must not log anything.
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(FileSystemTest, WriteFailuresAreReportedAndLeaveNoLitter) {
    LogCapture log;
    // A missing parent folder is an error and is not created on the way, as the last check of this
    // test confirms.
    EXPECT_FALSE(FileSystem::writeAllText("nofolder/x.txt", "x"));
    EXPECT_FALSE(FileSystem::writeAllText("sub", "x"));  // a folder has that name
    EXPECT_FALSE(FileSystem::readAllBytes("sub/none.bin"));
    EXPECT_FALSE(FileSystem::deleteFile("sub"));
    writeFile(data_ / "plain", "x");
    EXPECT_FALSE(FileSystem::createDirectory("plain"));
    // One error for each of the five failed calls. Reading a missing file is logged, unlike asking
    // whether it exists.
    EXPECT_EQ(log.errors(), 5);
    EXPECT_TRUE(fs::is_directory(data_ / "sub"));
    EXPECT_FALSE(fs::exists(data_ / "nofolder"));
}

TEST_F(FileSystemTest, OverwriteReplacesTheFileWhole) {
    EXPECT_TRUE(FileSystem::writeAllText("save.json", "old content"));
    // The stream is opened now but read only after the second write. On Linux an open file keeps
    // its content after another is renamed over its name, so an overwrite in place would show up
    // as different text.
    std::ifstream reader(data_ / "save.json", std::ios::binary);  // opened before the write
    EXPECT_TRUE(FileSystem::writeAllText("save.json", "new"));
    std::string seen{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seen, "old content");  // a new file was renamed in; the old one was never truncated
    EXPECT_EQ(FileSystem::readAllText("save.json"), "new");
    // Looks for leftover temporary files directly in the data folder, the folder save.json was
    // written to.
    for (const auto& entry : fs::directory_iterator(data_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(FileSystemTest, TheDataFolderIsCreatedOnFirstWrite) {
    // Neither of these two folder levels exists yet. The query must cope with that and answer
    // false, and the write must create both, unlike a missing subfolder inside the data folder,
    // which makes a write fail.
    Application::setPersistentDataPath((base_ / "fresh" / "rollbound").string());
    EXPECT_FALSE(FileSystem::exists("prefs.json"));
    EXPECT_TRUE(FileSystem::writeAllText("prefs.json", "{}"));
    EXPECT_EQ(readFile(base_ / "fresh" / "rollbound" / "prefs.json"), "{}");

    // Appending an empty path adds a trailing separator, which std::filesystem iterates as an
    // extra empty component. A component-by-component containment check has to allow for that, or
    // it would refuse every file in the folder.
    Application::setPersistentDataPath((base_ / "trailing" / "").string());  // "dir/" as given on a command line
    EXPECT_TRUE(FileSystem::writeAllText("x.txt", "y"));
    EXPECT_TRUE(FileSystem::exists("x.txt"));
}
