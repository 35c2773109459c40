// Files under the data folder, downloads against a loopback server, and the cloud storage of the host.
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/native/CloudStorageService.h"
#include "src/sdk/files/DownloadBehaviour.h"
#include "src/sdk/files/DownloadHelper.h"
#include "src/sdk/files/FileHelper.h"
#include "src/sdk/files/FirebaseHelper.h"
#include "src/sdk/files/UploadBehaviour.h"
#include "engine/testing/LoopbackServer.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::LoopbackServer;

// Carries no behaviour of its own; it exists to own the download routines, whose life ends with
// its game object.
class Host : public engine::Behaviour {};

// Encodes a 3 by 2 picture with a known red pixel at (1, 1), which the texture test reads back
// after the download. The string is built from iterators, so zero bytes inside the PNG are kept.
std::string pngBytes() {
    engine::Texture t = engine::Texture::create(3, 2);
    t.setPixel(1, 1, engine::Color32{255, 0, 0, 255});
    std::vector<std::uint8_t> png = t.encodeToPNG();
    return {png.begin(), png.end()};
}

// Fixture that pairs a loopback server with one lazily made host for the routines. Downloads run
// in real time while frames are stepped by hand, so tests wait with runUntil() for a result
// instead of counting frames; the cloud storage tests, answered within a few frames, use step().
class FilesTest : public SdkFixture {
protected:
    // Tests depend on these bodies: the 40000 bytes of /slow are counted after its download. In
    // /bom the three escapes form the UTF-8 byte-order mark, and the last one ends at the h
    // because that is no hexadecimal digit; a text starting with a to f would be swallowed by it.
    FilesTest()
        : server({{"/ok", {200, "payload"}},
                  {"/missing", {404, "not here"}},
                  {"/empty", {200, ""}},
                  {"/slow", {200, std::string(40000, 's'), 8, 40}},
                  {"/bom", {200, "\xEF\xBB\xBFhello"}},
                  {"/image", {200, pngBytes()}},
                  {"/notimage", {200, "plain words"}}}) {}
    // The destructor body runs before the members are destroyed, so requests are shut down while
    // the server they talk to still exists.
    ~FilesTest() override { engine::WebRequest::shutdown(); }

    fs::path data() const { return engine::Application::persistentDataPath(); }
    // An address on a port nobody listens on, which gives a connection failure at once and without
    // leaving the machine.
    std::string refused() const { return "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/x"; }
    // Made on first use and then shared by the routines of a test. Whoever destroys the object has
    // to reset host_ as well, or the next call returns a dangling pointer.
    Host* host() {
        if (!host_) host_ = engine::GameObject::create("DownloadHost")->addComponent<Host>();
        return host_;
    }
    // Steps frames until done() holds, at most a few seconds of real time.
    bool runUntil(const std::function<bool()>& done) {
        // A steady clock is used so that a change of the system time cannot shorten or stretch the
        // wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is asked before a frame is stepped, so one that already holds costs no
        // frame. The short sleep leaves the server and the transfer time to move on between
        // frames.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the very last frame still counts although the
        // deadline has passed. Conditions with side effects must bear this extra call.
        return done();
    }
    bool hasLine(const std::vector<std::string>& from, const std::string& part) {
        for (const std::string& line : from)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    LoopbackServer server;
    Host* host_ = nullptr;
};

TEST_F(FilesTest, DownloadTellsSuccessFromHttpErrorFromConnectionFailure) {
    struct Case {
        const char* name;
        std::string url;
        bool reported;
        std::optional<std::string> written;
        std::string errorPart;  // "" when no error is logged
    };
    // Success follows the response and not the file: an empty 200 is reported as true though
    // nothing is written, while the body of a 404 is dropped. Both failing rows log their own
    // text, which is what tells an HTTP error from a lost connection.
    const std::vector<Case> cases = {
        {"200 with a body", server.url("/ok"), true, "payload", ""},
        {"404 with a body writes nothing", server.url("/missing"), false, std::nullopt, "HTTP status 404"},
        {"refused connection", refused(), false, std::nullopt, "connection failed"},
        {"200 without a body", server.url("/empty"), true, std::nullopt, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        errors.clear();
        // Each row writes to a name of its own, d1.bin to d4.bin, so a file left by one row cannot
        // pass for the result of the next.
        const std::string file = "downloads/d" + std::to_string(++n) + ".bin";
        // Empty until the callback runs, which keeps "not answered yet" apart from an answer of
        // false.
        std::optional<bool> result;
        int progressCalls = 0;
        host()->startRoutine(DownloadHelper::download(
            c.url, file, [&](bool ok) { result = ok; }, [&](const std::shared_ptr<engine::WebRequest>& r) { progressCalls += r ? 1 : 0; }));
        ASSERT_TRUE(runUntil([&] { return result.has_value(); })) << c.name;
        EXPECT_EQ(*result, c.reported) << c.name;
        // The second callback hands over the request a single time, even when the connection is
        // refused; it isn't called per frame, and progress has to be read from the request.
        EXPECT_EQ(progressCalls, 1) << c.name;
        EXPECT_EQ(engine::FileSystem::exists(file) ? engine::FileSystem::readAllText(file) : std::nullopt, c.written) << c.name;
        if (c.errorPart.empty())
            EXPECT_TRUE(errors.empty()) << c.name << ": " << errors.front();
        else
            EXPECT_TRUE(hasLine(errors, c.errorPart)) << c.name;
    }
}

TEST_F(FilesTest, ASlowBodyReportsProgressAndArrivesWhole) {
    std::shared_ptr<engine::WebRequest> watched;
    std::optional<bool> result;
    std::vector<float> seen;
    host()->startRoutine(DownloadHelper::download(
        server.url("/slow"), "slow.bin", [&](bool ok) { result = ok; }, [&](const std::shared_ptr<engine::WebRequest>& r) { watched = r; }));
    // Checked before any frame is stepped: startRoutine() runs the routine up to its first wait,
    // and the request is handed over in that part.
    ASSERT_TRUE(watched);
    ASSERT_TRUE(runUntil([&] {
        // The condition doubles as a probe, taking one progress sample between frames until the
        // result arrives.
        seen.push_back(watched->downloadProgress());
        return result.has_value();
    }));
    EXPECT_TRUE(*result);
    // A body that came in one piece would give nothing but the end values 0 and 1, so one sample
    // strictly between them is required.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; })) << "a part seen on the way";
    EXPECT_EQ(engine::FileSystem::readAllBytes("slow.bin")->size(), 40000u);
}

TEST_F(FilesTest, AnAbandonedTaskAbortsItsRequestAndReportsNothing) {
    bool called = false;
    host()->startRoutine(DownloadHelper::download(server.url("/slow"), "abandoned.bin", [&](bool) { called = true; }, {}));
    step(2);
    // Destroying the owner is what abandons the routine; the two frames before it let the request
    // get under way first.
    engine::Object::destroy(host()->gameObject());
    host_ = nullptr;
    ASSERT_TRUE(runUntil([] { return engine::WebRequest::activeCount() == 0; }));
    // The request is gone by now; these frames give a late callback or file write the chance to
    // show itself.
    step(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(engine::FileSystem::exists("abandoned.bin"));
}

TEST_F(FilesTest, TextTextureAndAudioDownloads) {
    // Starts with a text so that an absent result handed to the callback can be told from a
    // callback that never ran. For the same reason a separate flag marks the end.
    std::optional<std::string> text = "unset";
    bool textDone = false;
    host()->startRoutine(DownloadHelper::downloadTextFile(server.url("/bom"), "t/bom.txt", [&](const std::optional<std::string>& t) {
        text = t;
        textDone = true;
    }, {}));
    ASSERT_TRUE(runUntil([&] { return textDone; }));
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(engine::FileSystem::readAllText("t/bom.txt"), "hello") << "written without the byte-order mark";

    textDone = false;
    host()->startRoutine(DownloadHelper::downloadTextFile(server.url("/empty"), "t/empty.txt", [&](const std::optional<std::string>& t) {
        text = t;
        textDone = true;
    }, {}));
    ASSERT_TRUE(runUntil([&] { return textDone; }));
    // An empty body becomes an absent text here and leaves no file, whereas download() reports the
    // same response as a success.
    EXPECT_EQ(text, std::nullopt);
    EXPECT_FALSE(engine::FileSystem::exists("t/empty.txt"));

    struct TextureCase {
        const char* name;
        std::string url;
        bool decoded;
        bool errorLogged;
    };
    // Of the failing rows just the error status leaves a log line. The refused address, which
    // download() does log, is silent here, so callers learn of it from the null texture alone.
    const std::vector<TextureCase> textures = {
        {"a picture", server.url("/image"), true, false},
        {"not a picture", server.url("/notimage"), false, false},
        {"connection failure: no log line", refused(), false, false},
        {"error status", server.url("/missing"), false, true},
    };
    for (const TextureCase& c : textures) {
        errors.clear();
        std::shared_ptr<engine::Texture> got;
        bool done = false;
        host()->startRoutine(DownloadHelper::downloadTexture(c.url, "pics/p.png", [&](const std::shared_ptr<engine::Texture>& t) {
            got = t;
            done = true;
        }));
        ASSERT_TRUE(runUntil([&] { return done; })) << c.name;
        EXPECT_EQ(got != nullptr, c.decoded) << c.name;
        EXPECT_EQ(!errors.empty(), c.errorLogged) << c.name;
        if (c.decoded) {
            engine::Texture reread;
            ASSERT_TRUE(reread.loadImage(*engine::FileSystem::readAllBytes("pics/p.png"))) << "stored as PNG";
            EXPECT_EQ(reread.width(), 3);
            EXPECT_EQ(reread.pixel(1, 1).r, 255);
            // All rows share one file name; left in place, this picture would fail the check of
            // the next rows that nothing was stored.
            engine::FileSystem::deleteFile("pics/p.png");
        } else {
            EXPECT_FALSE(engine::FileSystem::exists("pics/p.png")) << c.name;
        }
    }

    std::shared_ptr<engine::AudioClip> clip;
    bool audioDone = false;
    // The body is plain text and a clip is still handed over, so receiving one says nothing about
    // whether its data can be played. The file keeps the bytes as they came.
    host()->startRoutine(DownloadHelper::downloadAudio(server.url("/ok"), "sfx/a.mp3", [&](const std::shared_ptr<engine::AudioClip>& c) {
        clip = c;
        audioDone = true;
    }, {}));
    ASSERT_TRUE(runUntil([&] { return audioDone; }));
    ASSERT_TRUE(clip);
    EXPECT_EQ(engine::FileSystem::readAllText("sfx/a.mp3"), "payload");
}

TEST_F(FilesTest, OnCompleteMayBeAbsent) {
    host()->startRoutine(DownloadHelper::download(server.url("/ok"), "quiet.bin", {}, {}));
    // With no callback to wait for, the file itself is the sign that the download has ended.
    ASSERT_TRUE(runUntil([] { return engine::FileSystem::exists("quiet.bin"); }));
    EXPECT_EQ(engine::FileSystem::readAllText("quiet.bin"), "payload");
}

TEST_F(FilesTest, PathsLeavingTheDataFolderAreRefusedBeforeAnyRequest) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path outside = fs::temp_directory_path() / ("rollbound-outside-" + std::to_string(::getpid()));
    fs::create_directories(outside);
    // The data folder has to exist before a link can be made inside it.
    fs::create_directories(data());
    fs::create_symlink(outside, data() / "link");
    struct Case {
        const char* name;
        std::string path;
    };
    // The second path is refused although it ends inside: a/.. cancels out, the next .. reaches
    // the parent, and the folder's own name leads back in. The link row holds no dot-dot at all,
    // so checking the text of a path would not be enough to catch it.
    const std::vector<Case> cases = {
        {"dot-dot climbing out", "../escape.bin"},
        {"dot-dot that comes back in", "a/../../" + data().filename().string() + "/x.bin"},
        {"absolute outside", (outside / "abs.bin").string()},
        {"through a link out", "link/linked.bin"},
        {"the data folder itself", data().string()},
    };
    for (const Case& c : cases) {
        errors.clear();
        const int before = server.requests();
        std::optional<bool> result;
        host()->startRoutine(DownloadHelper::download(server.url("/ok"), c.path, [&](bool ok) { result = ok; }, {}));
        // A refused path is still answered through the callback, with false, so the caller isn't
        // left waiting.
        ASSERT_TRUE(runUntil([&] { return result.has_value(); })) << c.name;
        EXPECT_FALSE(*result) << c.name;
        EXPECT_FALSE(errors.empty()) << c.name << ": refused and logged";
        EXPECT_EQ(server.requests(), before) << c.name << ": no request went out";
        EXPECT_FALSE(FileHelper::doesFileExist(c.path)) << c.name;
    }
    // Has to come before the folder is removed; it proves that neither the absolute path nor the
    // link let a file through.
    EXPECT_TRUE(fs::is_empty(outside));
    std::error_code ignored;
    fs::remove_all(outside, ignored);

    std::optional<bool> inside;
    host()->startRoutine(DownloadHelper::download(server.url("/ok"), (data() / "in" / "abs.bin").string(), [&](bool ok) { inside = ok; }, {}));
    ASSERT_TRUE(runUntil([&] { return inside.has_value(); }));
    EXPECT_TRUE(*inside) << "an absolute path inside the data folder is taken";
    EXPECT_TRUE(FileHelper::doesFileExist("in/abs.bin"));
}

TEST_F(FilesTest, FileHelperQuestions) {
    EXPECT_TRUE(FileHelper::ensureFolderExists("a/b/c"));
    EXPECT_TRUE(engine::FileSystem::isDirectory("a/b/c"));
    EXPECT_TRUE(FileHelper::ensureFolderExists("a/b/c")) << "already there";
    EXPECT_FALSE(FileHelper::doesFileExist("a/b/c")) << "a folder is not a file";
    ASSERT_TRUE(engine::FileSystem::writeAllText("a/f.txt", "x"));
    EXPECT_TRUE(FileHelper::doesFileExist("a/f.txt"));
    EXPECT_TRUE(FileHelper::doesFileExist((data() / "a" / "f.txt").string()));
    errors.clear();
    EXPECT_FALSE(FileHelper::ensureFolderExists("../sibling"));
    EXPECT_FALSE(FileHelper::ensureFolderExists("/tmp/rollbound-not-ours"));
    // One line for each refused folder. The questions about existing and plain paths above are
    // kept out of the count by clearing the list first.
    EXPECT_EQ(errors.size(), 2u);

    struct Join {
        std::string a, b, joined;
    };
    // Exactly one slash joins the parts, whichever side brings it, and an empty part adds none. A
    // leading slash on the second part does not make it replace the first, as it would with the /
    // operator of std::filesystem::path.
    for (const Join& j : std::vector<Join>{{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"", "b", "b"}, {"a", "", "a"}})
        EXPECT_EQ(FileHelper::pathCombine(j.a, j.b), j.joined) << j.a << " + " << j.b;
    EXPECT_EQ(FileHelper::folderOf("x/y/z.png"), "x/y");
    EXPECT_EQ(FileHelper::folderOf("z.png"), "");
    EXPECT_EQ(FileHelper::getAndroidInternalFilesDir(), FileHelper::kInternalFilesFallback);
    EXPECT_EQ(FileHelper::internalFilesDirCandidates().size(), 6u);
}

TEST_F(FilesTest, CloudStorageRoundTripAndScriptedFailures) {
    auto& cloud = runtime().cloudStorage();
    ASSERT_TRUE(engine::FileSystem::writeAllText("save.json", "{\"coins\":5}"));
    std::vector<bool> uploads;
    FirebaseHelper::uploadToFirebaseStorage("save.json", "backups/save.json", [&](bool ok) { uploads.push_back(ok); });
    EXPECT_TRUE(uploads.empty()) << "answered on a later frame";
    step(3);
    EXPECT_EQ(uploads, std::vector<bool>{true});

    std::optional<std::vector<std::uint8_t>> bytes;
    bool byteDone = false;
    FirebaseHelper::downloadFileInByte("backups/save.json", [&](const auto& b) {
        bytes = b;
        byteDone = true;
    });
    step(3);
    ASSERT_TRUE(byteDone);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{\"coins\":5}");

    struct Case {
        const char* name;
        std::function<void()> before;
        std::string storagePath, savePath;
        bool ok;
    };
    // The rows depend on their order and on the upload above. Switching the service off lasts
    // beyond its own row, so the row after it switches it on again; otherwise the path checks
    // would fail for the wrong reason.
    const std::vector<Case> cases = {
        {"stored file to a new folder", {}, "backups/save.json", "restore/save.json", true},
        {"missing object", {}, "backups/none.json", "restore/none.json", false},
        {"scripted failure", [&] { cloud.scriptFailure("download", 500, "server error"); }, "backups/save.json", "restore/f.json", false},
        {"unavailable", [&] { cloud.setAvailable(false); }, "backups/save.json", "restore/u.json", false},
        {"storage path climbing out", [&] { cloud.setAvailable(true); }, "../prefs.db", "restore/p.json", false},
        {"save path outside", {}, "backups/save.json", "../outside.json", false},
    };
    for (const Case& c : cases) {
        if (c.before) c.before();
        // Collects all answers, so a callback run twice fails the comparison just as a missing one
        // does. The save paths differ from row to row, which keeps an earlier file from being
        // counted.
        std::vector<bool> got;
        FirebaseHelper::downloadFile(c.storagePath, c.savePath, [&](bool ok) { got.push_back(ok); });
        step(3);
        EXPECT_EQ(got, std::vector<bool>{c.ok}) << c.name << ": called once";
        EXPECT_EQ(FileHelper::doesFileExist(c.savePath), c.ok) << c.name;
    }
    EXPECT_TRUE(FirebaseHelper::firebaseAvailable()) << "available again";
    cloud.setAvailable(false);
    EXPECT_FALSE(FirebaseHelper::firebaseAvailable());
}

TEST_F(FilesTest, DownloadAndUploadBehaviours) {
    auto& cloud = runtime().cloudStorage();
    (void)cloud;
    // The host's storage keeps its objects in this folder under the data folder, so writing a file
    // there puts an object in place without an upload.
    ASSERT_TRUE(engine::FileSystem::createDirectory("cloud_storage/images"));
    ASSERT_TRUE(engine::FileSystem::writeAllText("cloud_storage/images/hero7.png", "picture"));
    auto* download = engine::GameObject::create("Downloader")->addComponent<DownloadBehaviour>();
    // Set after the component is added but before a frame is stepped, which is early enough for
    // the behaviour to see it. The id alone gives both paths: hero7 is fetched from
    // images/hero7.png and saved under the same name.
    download->imageId = "hero7";
    step(4);
    EXPECT_EQ(engine::FileSystem::readAllText("images/hero7.png"), "picture");

    ASSERT_TRUE(engine::FileSystem::createDirectory("outbox/sub"));
    ASSERT_TRUE(engine::FileSystem::writeAllText("outbox/a.txt", "A"));
    ASSERT_TRUE(engine::FileSystem::writeAllText("outbox/b.txt", "B"));
    // The download above went through the same storage class, and its calls would otherwise stand
    // in the list compared below.
    runtime().clearJournal();
    auto* upload = engine::GameObject::create("Uploader")->addComponent<UploadBehaviour>();
    upload->folderPath = "outbox";
    // More frames than for a single transfer, since the second file waits until the first has been
    // answered.
    step(10);
    std::vector<std::string> calls;
    // The argument at index 1 is the path in the storage; its description puts the text in quotes,
    // hence the raw strings in the expected list.
    for (const auto& call : runtime().journalOf(engine::native::CloudStorageService::kClassName)) calls.push_back(call.method + " " + call.args[1].describe());
    EXPECT_EQ(calls, (std::vector<std::string>{R"(upload "uploads/a.txt")", R"(upload "uploads/b.txt")"})) << "files only, one after another";
    EXPECT_EQ(engine::FileSystem::readAllText("cloud_storage/uploads/b.txt"), "B");

    runtime().clearJournal();
    ASSERT_TRUE(engine::FileSystem::createDirectory("emptybox"));
    engine::GameObject::create("EmptyUploader")->addComponent<UploadBehaviour>()->folderPath = "emptybox";
    // No frame runs between the two uploaders, so the count below covers both: the empty folder
    // adds no error and the missing one adds a single line.
    errors.clear();
    engine::GameObject::create("MissingUploader")->addComponent<UploadBehaviour>()->folderPath = "nobox";
    step(3);
    EXPECT_TRUE(runtime().journalOf(engine::native::CloudStorageService::kClassName).empty());
    EXPECT_EQ(errors.size(), 1u) << "a missing folder ends the pass with an error";
}

}  // namespace
}  // namespace game::testing
