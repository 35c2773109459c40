// The stage picture loader against a loopback server: a good download is shown and kept, a missing,
// malformed or refused one leaves the shipped picture and writes nothing, a cached file is read without the
// network and a corrupt one is fetched anew; ids that are no file names never reach the disk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Image.h"
#include "src/battle/core/BackgroundImageLoader.h"

namespace game {
namespace {

using engine::testing::LoopbackServer;

// The picture's width is what the tests go by: 3 means good.png is shown, 5 means again.png, and 0
// means nothing is. What the texture holds does not matter.
std::string png(int w, int h) {
    const auto bytes = engine::Texture::create(w, h).encodeToPNG();
    // Encoded bytes may contain zeros, so the string is built from the range. A conversion from a
    // C string would stop at the first zero.
    return {bytes.begin(), bytes.end()};
}

// Each test gets its own server and its own data folder, and the folder is set before the loader
// is made. Nothing cached by one test can therefore be found by another.
class StagePictures : public engine::testing::EngineFixture {
protected:
    StagePictures()
        : server({{"/stages/good.png", {200, png(3, 2)}},
                  {"/stages/bad.png", {200, "these bytes are no picture"}},
                  {"/stages/again.png", {200, png(5, 4)}}}) {
        // The data path belongs to the whole process, so the destructor has to put it back for
        // whatever runs next.
        previous = engine::Application::persistentDataPath();
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does so
        // for fixtures within one process. The first fixture of process 4711 gets a name ending in
        // 4711-1.
        dir = std::filesystem::temp_directory_path() / ("rollbound-stages-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
        engine::Application::setPersistentDataPath(dir.string());
        engine::GameObject* go = engine::GameObject::createUi("Picture");
        loader = go->addComponent<BackgroundImageLoader>();
        loader->image = go->addComponent<engine::Image>();
        loader->remoteFolder = server.url("/stages/");
    }
    // Requests are waited for first. A download finishing later could otherwise write after the
    // path is restored or the folder removed.
    ~StagePictures() override {
        engine::WebRequest::waitAll();
        engine::Application::setPersistentDataPath(previous);
        // With an error code, remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // Finishes the transfers, then gives the engine two frames to act on their results. Checks
    // made before this call see only what load did at once.
    void settle() {
        engine::WebRequest::waitAll();
        step(2);
    }
    int shownWidth() const {
        const auto& sprite = loader->image->sprite();
        return sprite && sprite->texture ? sprite->texture->width() : 0;
    }

    LoopbackServer server;
    std::filesystem::path previous, dir;
    BackgroundImageLoader* loader = nullptr;
};

TEST_F(StagePictures, DownloadsOnceThenReadsTheDisk) {
    loader->load("good");
    EXPECT_EQ(shownWidth(), 0) << "nothing waits for the network";
    settle();
    EXPECT_EQ(shownWidth(), 3);
    EXPECT_TRUE(engine::FileSystem::exists(BackgroundImageLoader::shortPath("good")));
    // Without clearing it, the 3 expected below could be left over from the first load.
    loader->image->setSprite(nullptr);
    // The server has nothing under this folder, so the second load can succeed only from the kept
    // file.
    loader->remoteFolder = server.url("/nowhere/");
    loader->load("good");
    EXPECT_EQ(shownWidth(), 3) << "at once, from the disk";
}

TEST_F(StagePictures, FailedDownloadsWriteNothingAndKeepThePicture) {
    struct Case {
        std::string id;
        std::string folder;
    };
    const std::vector<Case> cases = {
        {"missing", server.url("/stages/")},  // 404
        {"bad", server.url("/stages/")},      // 200, malformed bytes
        {"refused", "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        loader->remoteFolder = c.folder;
        loader->load(c.id);
        settle();
        // No case succeeds and the image starts empty, so 0 means the failed load did not touch
        // it.
        EXPECT_EQ(shownWidth(), 0);
        EXPECT_FALSE(engine::FileSystem::exists(BackgroundImageLoader::shortPath(c.id)));
    }
}

TEST_F(StagePictures, ACorruptCachedFileIsFetchedAnew) {
    // No download has run in this test, so the folder must be made by hand before a file can be
    // put in it.
    ASSERT_TRUE(engine::FileSystem::createDirectory(BackgroundImageLoader::kImageFolder));
    const std::string junk = "not a picture";
    ASSERT_TRUE(engine::FileSystem::writeAllText(BackgroundImageLoader::shortPath("again"), junk));
    loader->load("again");
    settle();
    EXPECT_EQ(shownWidth(), 5);
    loader->image->setSprite(nullptr);
    loader->load("again");
    EXPECT_EQ(shownWidth(), 5) << "the good copy replaced the corrupt one";
}

TEST_F(StagePictures, IdsThatAreNoFileNamesNeverTouchTheDisk) {
    EXPECT_TRUE(BackgroundImageLoader::isSafeId("stage_12-b"));
    // The ids fail on emptiness, a parent path, a separator, a dot, length and an embedded zero.
    // The last needs its count of 5: without it the string would end at "nul", which is made of
    // allowed letters.
    const std::vector<std::string> unsafe = {"", "../prefs", "a/b", "x.png", std::string(80, 'a'), std::string("nul\0x", 5)};
    for (const std::string& id : unsafe) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(BackgroundImageLoader::isSafeId(id));
        loader->load(id);
        settle();
        EXPECT_FALSE(loader->isDownloading());
        EXPECT_EQ(shownWidth(), 0);
    }
    // The folder itself must be missing, which rules out a write under any name.
    EXPECT_FALSE(std::filesystem::exists(dir / BackgroundImageLoader::kImageFolder));
    loader->load("#nothing-shipped");
    settle();
    EXPECT_FALSE(std::filesystem::exists(dir / BackgroundImageLoader::kImageFolder)) << "a shipped id stays off the disk";
}

TEST_F(StagePictures, AKeptFileBeyondTheSizeLimitIsFetchedAnew) {
    ASSERT_TRUE(engine::FileSystem::createDirectory(BackgroundImageLoader::kImageFolder));
    struct Case {
        const char* name;
        std::size_t size;
        int shownAtOnce;  // 3: the kept picture; 0: refused, the download (5 wide) follows
    };
    // The limit is inclusive: a file of exactly that size is still read, one byte more is refused.
    const std::vector<Case> cases = {
        {"at the limit", BackgroundImageLoader::kMaxPictureBytes, 3},
        {"one byte over", BackgroundImageLoader::kMaxPictureBytes + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loader->image->setSprite(nullptr);
        // A real picture, padded after its end: only the size tells the two apart.
        std::string bytes = png(3, 2);
        bytes.resize(c.size, '\0');
        ASSERT_TRUE(engine::FileSystem::writeAllText(BackgroundImageLoader::shortPath("again"), bytes));
        loader->load("again");
        EXPECT_EQ(shownWidth(), c.shownAtOnce);
        settle();
        // The second look shows that an accepted file stays at 3 with no download replacing it,
        // while the refused one gives way to the server's picture.
        EXPECT_EQ(shownWidth(), c.shownAtOnce ? c.shownAtOnce : 5);
    }
}

}  // namespace
}  // namespace game
