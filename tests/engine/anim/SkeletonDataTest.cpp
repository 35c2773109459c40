/*
 * Writes small JSON files into a temporary assets root and checks what SkeletonData::load makes of
 * them. The fixture points the static assets root at a directory of its own, and each test writes
 * its file there before loading it by bare name or by path relative to the root. Good data comes
 * back as a shared object with skins, animations and events; bad data or an unacceptable name must
 * throw SkeletonDataError. The last test has no fixture and loads a figure from the project's
 * assets, so it depends on the fixture putting the root back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class SkeletonDataFiles : public ::testing::Test {
protected:
    SkeletonDataFiles() {
        // The test's own name is part of the path, so two tests of this fixture running at once in
        // separate processes do not delete each other's files.
        root_ = std::filesystem::temp_directory_path() /
                ("rollbound-anim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "anim");
        SkeletonData::setAssetsRoot(root_);
    }
    ~SkeletonDataFiles() override {
        // The root is static and outlives the fixture. Left alone it would point at a deleted
        // directory and the demo figure test, run later in the same process, would find nothing.
        SkeletonData::setAssetsRoot(std::filesystem::path(ROLLBOUND_SOURCE_DIR) / "assets");
        std::filesystem::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. No directories are made here: the target must be the root itself or anim, which
    // the constructor creates.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative) << text;
    }
    std::filesystem::path root_;
    Engine engine_{std::make_unique<HeadlessBackend>()};
};

TEST_F(SkeletonDataFiles, LoadsOnceAndSharesTheData) {
    write("anim/hero.json", R"({"figure": "hero", "skins": ["default", "red"],
        "animations": [{"name": "attack", "duration": 0.6, "events": [{"name": "b", "time": 0.5}, {"name": "a", "time": 0.2}]}]})");
    auto data = SkeletonData::load("hero");
    EXPECT_EQ(data->figure(), "hero");
    EXPECT_EQ(data->skins(), (std::vector<std::string>{"default", "red"}));
    const AnimationData* attack = data->findAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 0.6f);
    // The file lists b at 0.5 s before a at 0.2 s, so finding a first proves that loading sorts by
    // time.
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "a");  // kept in time order
    // This compares shared pointers, not contents: the bare name and the relative path must lead
    // to the same cached object.
    EXPECT_EQ(SkeletonData::load("anim/hero.json"), data);
    EXPECT_EQ(data->findAnimation("idle"), nullptr);
}

TEST_F(SkeletonDataFiles, SkinsDefaultToOneNamedDefault) {
    write("anim/plain.json", R"({"figure": "plain", "animations": []})");
    auto data = SkeletonData::load("plain");
    EXPECT_EQ(data->skins(), (std::vector<std::string>{"default"}));
    EXPECT_EQ(data->defaultSkin(), "default");
    // Built without a file and with no skin called default, so the first name in the list has to
    // serve.
    auto other = std::make_shared<SkeletonData>("x", std::vector<std::string>{"blue", "red"}, std::vector<AnimationData>{});
    EXPECT_EQ(other->defaultSkin(), "blue");
}

TEST_F(SkeletonDataFiles, BadDataNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is looked for as a substring, so a row may give just the field and the reason.
    // List positions count from 0: the second of two animations named a is reported as
    // animations[1].
    const Case cases[] = {
        {R"({"animations": []})", "assets/anim/bad.json: figure: missing"},
        {R"({"figure": 3, "animations": []})", "assets/anim/bad.json: figure: must be a non-empty string"},
        {R"({"figure": "f"})", "assets/anim/bad.json: animations: missing"},
        {R"({"figure": "f", "animations": {}})", "animations: must be a list"},
        {R"({"figure": "f", "animations": [{"name": "a"}]})", "animations[0].duration: missing"},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": "1"}]})", "animations[0].duration: must be a number"},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": -1}]})", "animations[0].duration: must be 0 or more"},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": 0.0000001}]})", "animations[0].duration: shorter than"},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": 1e30}]})", "animations[0].duration: longer than 600 s"},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
         "animations[1].name: duplicate animation \"a\""},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 1.5}]}]})",
         "animations[0].events[0].time: must lie within the animation"},
        {R"({"figure": "f", "animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})",
         "animations[0].events[0].name: missing"},
        {R"({"figure": "f", "skins": ["a", "a"], "animations": []})", "skins[1]: duplicate skin \"a\""},
        {R"({"figure": "f", "skins": "a", "animations": []})", "skins: must be a list of names"},
        {R"({"figure": "f", "animations": [)", "assets/anim/bad.json: not valid JSON"},
        {R"([1, 2])", "(top): must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        write("anim/bad.json", c.json);
        // All rows reuse the name bad, so the cache is emptied to make this load read the file
        // just written.
        SkeletonData::clearCache();
        try {
            SkeletonData::load("bad");
            // Reached when nothing was thrown. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const SkeletonDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(SkeletonDataFiles, NamesAndPathsStayInsideTheAssets) {
    // This file really exists one level above anim, so a load that followed ../secret would
    // succeed and the test would notice.
    write("secret.json", R"({"figure": "s", "animations": []})");
    for (const char* name : {"../secret", "anim/../../secret.json", "/etc/x.json", "a/b", "", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(SkeletonData::load(name), SkeletonDataError);
    }
    EXPECT_THROW(SkeletonData::load("missing"), SkeletonDataError);
    EXPECT_EQ(SkeletonData::load("secret.json")->figure(), "s");  // a path relative to the root is fine
}

TEST(SkeletonDataAssets, TheDemoFigureLoads) {
    auto data = SkeletonData::load("demo_hero");
    EXPECT_TRUE(data->hasSkin("gold"));
    ASSERT_NE(data->findAnimation("attack"), nullptr);
    EXPECT_EQ(data->findAnimation("attack")->events.at(0).name, "hit");
}

}  // namespace
