#include <gtest/gtest.h>

#include "app/Options.h"

using app::parseOptions;

TEST(Options, ParsesEveryFlag) {
    auto o = parseOptions({"--headless", "--autoplay", "--frames", "240", "--seed", "7", "--data-dir", "/tmp/x",
                           "--screenshot", "out.png", "--scene", "EngineDemo", "--save-journal", "/tmp/j"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.frames, 240);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.scene, "EngineDemo");
    EXPECT_EQ(o.saveJournal, "/tmp/j");
    EXPECT_EQ(parseOptions({}).scene, "") << "no --scene: the start-up scene";
}

TEST(Options, RejectsBadCommandLines) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "1x"}, {"--bogus"}, {"--scene"},
             {"--scene", ""}, {"--save-journal"}, {"--save-journal", ""}}) {
        EXPECT_THROW(parseOptions(args), std::invalid_argument) << args[0];
    }
}
