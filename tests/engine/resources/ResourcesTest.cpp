/*
 * Checks how Resources joins and normalises paths, how the template registry finds and replaces
 * entries, and how typed loads turn files into assets. The fixture registers two record types
 * before a test and clears templates, types and the log sink after it, because these are shared
 * state reached through static calls. Tests write files into a temporary assets root, load them by
 * a path without extension and inspect the result. An absent or refused path gives null, while a
 * file that is there but malformed throws.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"

#include "TempAssets.h"
#include "TestImages.h"
#include "engine/platform/Debug.h"
#include "engine/resources/Resources.h"

using namespace engine;
using namespace engine::testing_support;

namespace {

struct HeroAsset {
    int id;
    std::string name;
};

struct StageAsset {
    int tiles;
};

// SetUp registers no reader for this type, so loading it ends in the std::logic_error checked by
// the last test.
struct UnregisteredAsset {};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reader turns one record into one asset. A field of the wrong type makes required
        // throw, which surfaces from load as a DesignDataError.
        Resources::registerAssetType<HeroAsset>([](const DataRecord& r) {
            return HeroAsset{r.required<int>("id"), r.required<std::string>("name")};
        });
        Resources::registerAssetType<StageAsset>([](const DataRecord& r) { return StageAsset{r.required<int>("tiles")}; });
    }
    void TearDown() override {
        // Builders registered by the tests capture locals by reference, so they must be gone
        // before a later test could find and run them.
        Templates::clear();
        Resources::unregisterAssetTypes();
        // The refusal test installs a sink that writes to a local vector. Left in place, it would
        // be called after that vector is gone.
        Debug::setSink(nullptr);
    }

    // Declared before world, so the assets root is set before the engine is built and is reset
    // only after the engine is destroyed.
    TempAssets assets;
    Engine world{std::make_unique<HeadlessBackend>()};  // templates are registered in a world
};

}  // namespace

// Covers the two-part join and the list form. An empty key leaves the folder without a trailing
// slash, where std::filesystem's operator/ would give "Popups/".
TEST(ResourcePaths, JoinLikeOrdinaryPathJoining) {
    struct Case {
        const char* folder;
        const char* key;
        const char* joined;
    };
    const Case cases[] = {
        {"Heroes", "12", "Heroes/12"},
        {"Heroes/", "12", "Heroes/12"},
        {"Heroes", "/Vfx/Card", "/Vfx/Card"},  // a rooted key replaces the folder
        {"", "12", "12"},
        {"Popups", "", "Popups"},
        {"Projectiles/Hero", "12/3", "Projectiles/Hero/12/3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::join(c.folder, c.key), c.joined) << c.folder << " + " << c.key;

    const std::vector<std::string> parts = {"Projectiles", "Hero", "12", "3"};
    EXPECT_EQ(Resources::join(parts), "Projectiles/Hero/12/3");
    // A rooted part discards what came before it, and later parts are added to it: "Projectiles"
    // is dropped, then "3" is joined to "/Other".
    const std::vector<std::string> rooted = {"Projectiles", "/Other", "3"};
    EXPECT_EQ(Resources::join(rooted), "/Other/3");
}

// A refused path gives nullopt, which differs from the empty string that an empty path normalises
// to.
TEST(ResourcePaths, NormalizeDropsEmptySegmentsAndRefusesEscapes) {
    struct Case {
        std::string path;
        std::optional<std::string> normal;
    };
    // "..hidden" only begins with two dots and is an ordinary name. "Heroes/../../secret" enters
    // one folder and climbs two, so it would end above the root. The length 9 keeps the embedded
    // zero byte: six letters, the zero, the slash and "x".
    const Case cases[] = {
        {"Heroes/12", "Heroes/12"},
        {"/Heroes//./12/", "Heroes/12"},
        {"", ""},
        {"..hidden/x", "..hidden/x"},
        {"../secret", std::nullopt},
        {"Heroes/../../secret", std::nullopt},
        {std::string("Heroes\0/x", 9), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::normalize(c.path), c.normal) << c.path;
}

// The root is shared static state, so the reset both shows the default and leaves it in place for
// later tests.
TEST(ResourcePaths, AssetsRootDefaultsToTheSourceTree) {
    Resources::setAssetsRoot("/elsewhere");
    EXPECT_EQ(Resources::assetsRoot(), std::filesystem::path("/elsewhere"));
    Resources::resetAssetsRoot();
    EXPECT_EQ(Resources::assetsRoot(), std::filesystem::path(ROLLBOUND_SOURCE_DIR) / "assets");
}

TEST_F(ResourcesTest, TemplatesAreFoundByNormalisedPathAndBuildAFreshTreeEachCall) {
    int builds = 0;
    // The builder only counts its calls and returns null: the test is about how often it runs, not
    // about the tree it makes.
    Templates::add("Heroes/12", [&]() -> GameObject* { ++builds; return nullptr; });
    const Template* found = Templates::find("/Heroes//12");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->path, "Heroes/12");

    // Fifty more entries would make a container that relocates its elements move this one, and the
    // pointer comparison below would then fail.
    for (int i = 0; i < 50; ++i) Templates::add("Filler/" + std::to_string(i), [] { return static_cast<GameObject*>(nullptr); });
    EXPECT_EQ(Templates::find("Heroes/12"), found);  // stable while others are added

    auto loaded = Resources::load<Template>(Resources::join("Heroes", "12"));
    ASSERT_NE(loaded, nullptr);
    loaded->build();
    loaded->build();
    EXPECT_EQ(builds, 2);

    EXPECT_EQ(Templates::find("Heroes/13"), nullptr);
    EXPECT_EQ(Resources::load<Template>("Heroes/13"), nullptr);
    // Loading a path that climbs out gives null, whereas Templates::add throws for one, as the
    // next test shows.
    EXPECT_EQ(Resources::load<Template>("../Heroes/12"), nullptr);

    Templates::clear();
    loaded->build();  // a loaded template does not dangle once the registry is cleared
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(Resources::load<Template>("Heroes/12"), nullptr);
}

// Paths are normalised before they are stored, so "Pool" and "/Pool" are one entry: the count
// stays 1 and only the second builder runs. An empty path, a path that climbs out and a null
// builder each throw std::invalid_argument.
TEST_F(ResourcesTest, RegisteringATemplateAgainReplacesItAndBadRegistrationsThrow) {
    int first = 0, second = 0;
    Templates::add("Pool", [&]() -> GameObject* { ++first; return nullptr; });
    Templates::add("/Pool", [&]() -> GameObject* { ++second; return nullptr; });
    EXPECT_EQ(Templates::count(), 1u);
    Templates::find("Pool")->build();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    EXPECT_THROW(Templates::add("", [] { return static_cast<GameObject*>(nullptr); }), std::invalid_argument);
    EXPECT_THROW(Templates::add("../Pool", [] { return static_cast<GameObject*>(nullptr); }), std::invalid_argument);
    EXPECT_THROW(Templates::add("Empty", nullptr), std::invalid_argument);
}

// Loads one image for each of the extensions .png, .jpg and .jpeg. The asset's name is the last
// path segment without the extension.
TEST_F(ResourcesTest, TexturesDecodeFromPngAndJpegFilesNamedAfterTheirPath) {
    assets.write("Backgrounds/girl1.png", makeImage(ImageFormat::Png, 6, 4, solid({10, 20, 30, 40})));
    assets.write("Backgrounds/girl2.jpg", makeImage(ImageFormat::Jpeg, 16, 8, solid({200, 200, 200, 255})));
    assets.write("Backgrounds/girl3.jpeg", makeImage(ImageFormat::Jpeg, 8, 16, solid({0, 0, 0, 255})));

    auto png = Resources::load<Texture>("Backgrounds/girl1");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->name, "girl1");
    EXPECT_EQ(png->width(), 6);
    // (5, 3) is the far corner of the 6 by 4 image. PNG is lossless, so the colour and the alpha
    // of 40 must come back exactly; the lossy JPEG files are checked by size only.
    EXPECT_EQ(png->pixel(5, 3), (Color32{10, 20, 30, 40}));

    auto jpg = Resources::load<Texture>("Backgrounds/girl2");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->width(), 16);
    EXPECT_EQ(jpg->height(), 8);
    // The rooted key replaces "Other" in the join, and load accepts the leading slash that
    // remains.
    auto jpeg = Resources::load<Texture>(Resources::join("Other", "/Backgrounds/girl3"));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->height(), 16);

    auto sprite = Resources::load<Sprite>("Backgrounds/girl1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "girl1");
    // A sprite loaded straight from an image covers the whole texture and has its pivot in the
    // middle.
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 6, 4}));
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));

    EXPECT_EQ(Resources::load<Texture>("Backgrounds/girl4"), nullptr);
    EXPECT_EQ(Resources::load<Sprite>("Backgrounds/girl4"), nullptr);
    EXPECT_EQ(Resources::load<Texture>("Backgrounds"), nullptr);  // a folder is no texture
}

// A rewritten file must be seen by the next load, so a cache keyed by path alone would break this
// test.
TEST_F(ResourcesTest, EveryLoadReadsAnewAndGivesItsOwnCopy) {
    assets.write("Text/note.txt", "first");
    assets.write("Icons/a.png", makeImage(ImageFormat::Png, 2, 2, solid({1, 1, 1, 255})));
    EXPECT_EQ(Resources::load<TextAsset>("Text/note")->text, "first");
    assets.write("Text/note.txt", "second");
    EXPECT_EQ(Resources::load<TextAsset>("Text/note")->text, "second");

    auto a = Resources::load<Texture>("Icons/a");
    auto b = Resources::load<Texture>("Icons/a");
    // Both textures are loaded before this write, so b would show the 9s if the two shared one
    // pixel buffer.
    a->setPixel(0, 0, {9, 9, 9, 9});
    EXPECT_EQ(b->pixel(0, 0), (Color32{1, 1, 1, 255}));
}

// A file that exists but does not decode must throw. Returning null would make it look like a
// missing file.
TEST_F(ResourcesTest, AnUndecodableImageFileIsAnErrorNamingIt) {
    assets.write("Icons/broken.png", "this is no picture");
    try {
        Resources::load<Texture>("Icons/broken");
        // Reached only if load did not throw.
        FAIL();
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Icons/broken.png"), std::string::npos) << e.what();
    }
}

// With en.json and en.txt side by side, the JSON file is the one read. The text comes back
// unparsed, and an empty path gives null.
TEST_F(ResourcesTest, TextAssetsReadJsonOrTextFiles) {
    assets.write("text/en.json", R"({"hello": "Hello"})");
    assets.write("text/en.txt", "not this one");
    assets.write("Tutorials/intro.txt", "line 1\nline 2\n");

    auto json = Resources::load<TextAsset>("text/en");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->name, "en");
    EXPECT_EQ(json->text, R"({"hello": "Hello"})");
    EXPECT_EQ(Resources::load<TextAsset>("Tutorials/intro")->text, "line 1\nline 2\n");
    EXPECT_EQ(Resources::load<TextAsset>("Tutorials/outro"), nullptr);
    EXPECT_EQ(Resources::load<TextAsset>(""), nullptr);
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsRootAreRefusedAndLogged) {
    // The assets root is a folder inside the temporary one; a file sits beside it.
    assets.write("outside.txt", "secret");
    // outside.txt and outside.png do exist one level above the new root, so null from the first
    // two loads below means refusal and not a missing file.
    assets.write("outside.png", makeImage(ImageFormat::Png, 1, 1, solid({1, 2, 3, 255})));
    // Writing this empty file creates inner and inner/data, as write makes the parent folders.
    assets.write("inner/data/.keep", "");
    // Replaces the root that assets had set. Its destructor resets the root, so the test need not
    // restore it.
    Resources::setAssetsRoot(assets.root() / "inner");
    std::vector<std::string> warnings;
    Debug::setSink([&](LogType type, std::string_view message) {
        if (type == LogType::Warning) warnings.emplace_back(message);
    });

    EXPECT_EQ(Resources::load<TextAsset>("../outside"), nullptr);
    EXPECT_EQ(Resources::load<Texture>("/../outside"), nullptr);
    EXPECT_EQ(Resources::load<HeroAsset>("../../outside"), nullptr);
    // One warning for each refused load. The assertion also guards the index on the next line.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("../outside"), std::string::npos);
}

// Design data lives under data/. There is no heroes/12.json, so "heroes/12" is the record with id
// 12 in heroes.json. Stage 3 exists in both forms and gives 24 from its own file, not 99 from the
// list.
TEST_F(ResourcesTest, DesignAssetsComeFromAWholeFileOrFromAListById) {
    assets.write("data/heroes.json", R"([{"id": 11, "name": "Mage"}, {"id": 12, "name": "Archer"}])");
    assets.write("data/stages/3.json", R"({"tiles": 24})");
    assets.write("data/stages.json", R"([{"id": 3, "tiles": 99}, {"id": 4, "tiles": 30}])");

    auto archer = Resources::load<HeroAsset>("heroes/12");
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->name, "Archer");
    EXPECT_EQ(Resources::load<StageAsset>("stages/3")->tiles, 24);  // the file of its own wins
    EXPECT_EQ(Resources::load<StageAsset>("/stages//4")->tiles, 30);

    // An id missing from an existing list and a list that does not exist both give null.
    EXPECT_EQ(Resources::load<HeroAsset>("heroes/13"), nullptr);
    EXPECT_EQ(Resources::load<HeroAsset>("villains/1"), nullptr);
    EXPECT_THROW(Resources::load<HeroAsset>("heroes"), DesignDataError);  // a list file is not one record
    EXPECT_EQ(Resources::load<HeroAsset>(""), nullptr);
}

TEST_F(ResourcesTest, BadDesignAssetsStopWithTheirPlaceAndUnknownTypesAreAProgrammingError) {
    // Id 12 is the second entry, and the message below calls it record 1 because records are
    // counted from zero.
    assets.write("data/heroes.json", R"([{"id": 11, "name": "Mage"}, {"id": 12, "name": 5}])");
    assets.write("data/stages/5.json", R"({"tiles": )");
    try {
        Resources::load<HeroAsset>("heroes/12");
        FAIL();
    } catch (const DesignDataError& e) {
        EXPECT_STREQ(e.what(), "heroes.json: record 1 (id 12): field \"name\": expected a string, found 5");
    }
    try {
        Resources::load<StageAsset>("stages/5");
        FAIL();
    } catch (const DesignDataError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("stages/5.json: invalid JSON at line 1")) << e.what();
    }
    try {
        // Record 11 is well formed, so only the unregistered type can cause the failure. The
        // message has to name that type.
        Resources::load<UnregisteredAsset>("heroes/11");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("UnregisteredAsset"), std::string::npos) << e.what();
    }
}
